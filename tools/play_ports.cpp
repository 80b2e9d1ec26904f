#include "tools/play_ports.h"

#include <utility>

namespace Play {

void BotDialogs::open_modal(const std::string& title, const std::string&, std::vector<Ports::DialogButton> buttons) {
    _open = true;
    _title = title;
    _buttons = std::move(buttons);
}

bool BotDialogs::press(const std::string& label) {
    if (!_open) return false;
    for (Ports::DialogButton& button : _buttons) {
        if (button.label != label) continue;
        // The dialog is closing before its action runs, as on screen.
        std::function<void()> action = std::move(button.callback);
        _open = false;
        _buttons.clear();
        if (action) action();
        return true;
    }
    return false;
}

}  // namespace Play
