#include "main/app/board_area.h"

#include "ui/ui_theme.h"

BoardArea::BoardArea(BoardView& view) : _view(view) {
    free_placement = true;
    // The board takes its pointer input from what the widgets leave.
    mouse_filter = kit::MouseFilter::ignore;
}

void BoardArea::draw(platform::Canvas& canvas) {
    canvas.fill_rect({0, 0, rect.w, rect.h}, UiTheme::BG);
    canvas.push();
    _view.draw(canvas);
    canvas.pop();
}
