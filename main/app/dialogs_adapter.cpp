/*
 * Translates the controller's dialog requests into the interface's own types and opens them under
 * the host widget.
 */
#include "main/app/dialogs_adapter.h"

#include "ui/modal.h"

// Asks Modal alone; _ending is not consulted.
bool DialogsAdapter::is_open() const { return Modal::is_open(); }

void DialogsAdapter::open_modal(const std::string& title, const std::string& body,
                                std::vector<Ports::DialogButton> buttons) {
    std::vector<Modal::ButtonSpec> specs;
    specs.reserve(buttons.size());
    // The list was taken by value, so its callbacks can be moved out.
    for (auto& b : buttons)
        specs.push_back({b.label, b.primary, b.danger, b.gold, std::move(b.callback), b.destructive});
    Modal::open(_host, title, body, std::move(specs));
}

void DialogsAdapter::open_ending(const std::vector<Ports::EndingRow>& rows, bool reduced_motion) {
    std::vector<::Ending::Row> shown;
    shown.reserve(rows.size());
    for (const auto& row : rows) shown.emplace_back(row.caption, row.value);
    _ending = &::Ending::open(_host, shown, reduced_motion);
    // Forgets the screen once it closes, so a later close_ending does nothing.
    _ending->closed = [this] { _ending = nullptr; };
}

void DialogsAdapter::close_ending() {
    if (_ending) _ending->close();
}
