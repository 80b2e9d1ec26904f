/*
 * Positions the HUD widget and refreshes its frame values.
 */
#include "main/app/hud_adapter.h"

void HudAdapter::place(Point offset, double scale) {
    _hud.rect.x = offset.x;
    _hud.rect.y = offset.y;
    _hud.scale = scale;
    _hud.pivot = {0, 0};
    _hud.layout_buttons(scale);
}

// The cast limits the assignment to the HudFrame part, leaving the widget's other state alone.
void HudAdapter::update(const HudFrame& frame) { static_cast<HudFrame&>(_hud) = frame; }
