// A portrait window's request to be turned sideways: a dimmed layer over the whole
// window with a short message. It takes every pointer event while shown; the game
// runs on beneath it.
#pragma once

#include "kit/widget.h"

class RotateOverlay : public kit::Widget {
public:
    static constexpr const char* TITLE = "Turn your screen sideways";
    static constexpr const char* LINE = "The board needs a wide window.";

    RotateOverlay();
    bool on_pointer(const platform::PointerEvent& e) override;
    void draw(platform::Canvas& canvas) override;
};
