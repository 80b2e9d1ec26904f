// The dimmed layer behind a dialog or the ending screen; a press on it is reported.
#pragma once

#include <functional>

#include "kit/widget.h"

class Backdrop : public kit::Widget {
public:
    explicit Backdrop(platform::Color color) : _color(color) { mouse_filter = kit::MouseFilter::stop; }
    std::function<void()> on_press;
    void draw(platform::Canvas& canvas) override { canvas.fill_rect({0, 0, rect.w, rect.h}, _color); }
    bool on_pointer(const platform::PointerEvent& e) override {
        if (e.kind == platform::PointerKind::press && on_press) on_press();
        return true;
    }

private:
    platform::Color _color;
};
