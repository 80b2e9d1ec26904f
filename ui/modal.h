// The one dialog of the game: a dimmed backdrop and a centred box with a title, a
// body in bracket-tag markup and a row of buttons. Pressing a button closes the
// dialog and then runs its callback; the backdrop and "ui_cancel" close it without.
// While open it takes every key, so none reaches the board behind it. Tab, Shift+Tab
// and the left and right arrows move the focus along the buttons; Enter presses the
// focused one, Space only the button of a one-button dialog (Space is the fire key).
// A dialog with a destructive button focuses none at first: a player who meant to
// shoot cannot confirm it by accident.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/button.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/rich_text.h"
#include "ui/backdrop.h"

class Modal : public kit::Widget {
public:
    struct ButtonSpec {
        std::string label = "OK";
        bool primary = false;
        bool danger = false;
        bool gold = false;
        std::function<void()> callback;
        // Confirms what cannot be undone.
        bool destructive = false;
    };

    // Creates the dialog as a child of `host` (the window's root) and returns it.
    static Modal& open(kit::Widget& host, const std::string& title, const std::string& body,
                       std::vector<ButtonSpec> buttons);
    // Whether any dialog or ending screen is open.
    static bool is_open();

    Modal();
    ~Modal() override;
    void setup(const std::string& title, const std::string& body, std::vector<ButtonSpec> buttons);
    // Starts closing; a second call does nothing.
    void close();
    bool closing() const { return _closing; }
    std::function<void()> closed;

    void layout() override;
    void update(double dt) override;
    bool on_key(const platform::KeyEvent& e) override;

    kit::Panel& box() { return *_box; }
    kit::RichText& body() { return *_body; }
    std::vector<kit::Button*>& buttons() { return _buttons; }
    // The button that takes the focus when the dialog shows; none when a button is
    // destructive, and the dialog itself holds the focus instead.
    kit::Button* primary() const { return _primary; }

private:
    void _move_focus(int step);

    Backdrop* _backdrop = nullptr;
    kit::Panel* _box = nullptr;
    kit::Label* _title = nullptr;
    kit::RichText* _body = nullptr;
    kit::Widget* _row = nullptr;
    std::vector<kit::Button*> _buttons;
    kit::Button* _primary = nullptr;
    bool _closing = false;
    bool _focus_pending = true;
};
