// The effects layer as the controller sees it: board points and "#RRGGBB" colours.
#pragma once

#include "main/core/presentation.h"
#include "render/fx.h"

// Stands between the controller's interface and the effects layer, which share the name Fx: inside
// this class plain Fx means the inherited one, so the real layer is written ::Fx.
class FxPort : public Ports::Fx {
public:
    // Holds a reference only, so the effects layer must live longer than the port.
    explicit FxPort(::Fx& fx) : _fx(fx) {}
    void float_text(Point pos, const std::string& text, const Ports::Color& color,
                    double scale) override;
    void burst(Point pos, const Ports::Color& color, int count) override;
    void puff(Point pos, const Ports::Color& color, int count) override;
    void ring(Point pos, const Ports::Color& color) override;
    void shockwave(Point pos, double radius, const Ports::Color& color) override;
    void lightning(Point from, const std::vector<Point>& to) override;
    void portal_flash(Point from, Point to) override;
    void banner(const std::string& text, const Ports::Color& color, double scale) override;
    void streak(Point from, Point to) override;
    // Carries no point or colour, so there is nothing to convert.
    void shake(double amount) override { _fx.shake(amount); }
    void clear() override { _fx.clear(); }

private:
    ::Fx& _fx;
};
