/*
 * Dims the widget's whole rectangle and centres two lines of text on it; it starts hidden and
 * consumes pointer events.
 */
#include "main/app/rotate_overlay.h"

#include <algorithm>
#include <string>

#include "ui/ui_theme.h"

RotateOverlay::RotateOverlay() {
    free_placement = true;
    mouse_filter = kit::MouseFilter::stop;
    visible = false;
}

bool RotateOverlay::on_pointer(const platform::PointerEvent&) { return true; }

void RotateOverlay::draw(platform::Canvas& canvas) {
    canvas.fill_rect({0, 0, rect.w, rect.h}, platform::with_alpha(UiTheme::BG, 0.86));
    // The title is a fourteenth of the width, kept between 14 and 40. A width of 420 gives 30, and
    // 16.5 for the second line.
    const double size = std::clamp(rect.w / 14, 14.0, 40.0);
    const double small = size * 0.55;
    const platform::Font& title = UiTheme::font(700);
    const platform::Font& body = UiTheme::font(500);
    const double y = rect.h / 2;
    canvas.text(title, size, TITLE, {(rect.w - title.width(TITLE, size)) / 2, y}, UiTheme::GOLD);
    canvas.text(body, small, LINE, {(rect.w - body.width(LINE, small)) / 2, y + size * 1.1}, UiTheme::TEXT_DIM);
}
