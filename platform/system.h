// Clocks, the unseeded random source, the clipboard and the error output.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Wall clock, milliseconds since the Unix epoch.
std::int64_t wall_ms();
// Monotonic milliseconds since an arbitrary start.
std::int64_t tick_ms();
// Uniform in [0, 1), seeded from the system: presentation effects and the seed of a
// brand-new game only, never the simulation.
double random_unit();

// What the system clipboard gave as text.
struct ClipboardText {
    std::optional<std::string> text;  // none when it is empty, there is none, or:
    // The clipboard holds text the system did not hand over whole: with X11, a text
    // of about a megabyte or more, which comes in pieces that SDL waits for in vain.
    bool too_large = false;
    // The browser would not let the page read the clipboard: the player said no, or
    // it lets a page read only what the player pastes with the keys or its menu.
    bool refused = false;
};
// (platform/clipboard.cpp)
ClipboardText clipboard_text();
// Reads the system clipboard for a paste the player asked for with a press, and
// hands what it gave to `done`: at once on the desktop; in the browser once it
// answers, which it may do only after asking the player. A second read asked for
// before the first's answer takes its place.
void read_clipboard(std::function<void(ClipboardText)> done);
// False when there is no clipboard to write to.
bool set_clipboard_text(const std::string& text);

// One line on the error output (a newline is added).
void error_line(std::string_view message);
// A message the player must read before the game ends: a line on the error output
// and, with `dialog` where a window can open, a message box with an OK button
// (waits until it is closed).
void tell_player(const std::string& title, const std::string& message, bool dialog);

}  // namespace platform
