// The dialog and the ending screen as the controller sees them; both open over
// everything else in the window's root.
#pragma once

#include "kit/widget.h"
#include "main/core/presentation.h"
#include "ui/ending.h"

class DialogsAdapter : public Ports::DialogsPort {
public:
    explicit DialogsAdapter(kit::Widget& host) : _host(host) {}
    bool is_open() const override;
    void open_modal(const std::string& title, const std::string& body,
                    std::vector<Ports::DialogButton> buttons) override;
    void open_ending(const std::vector<Ports::EndingRow>& rows, bool reduced_motion) override;
    void close_ending() override;

private:
    kit::Widget& _host;
    ::Ending* _ending = nullptr;  // while it is open
};
