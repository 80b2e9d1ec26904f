// The left part of the window: the board view drawn over the background colour of
// the whole area, with the HUD over both.
#pragma once

#include "kit/widget.h"
#include "render/board_view.h"

class BoardArea : public kit::Widget {
public:
    explicit BoardArea(BoardView& view);
    void draw(platform::Canvas& canvas) override;

private:
    BoardView& _view;
};
