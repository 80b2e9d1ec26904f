// A canvas that draws into an in-memory picture through SDL's software renderer:
// no display, no window. Tests, the benchmark and screenshots draw with it.
#pragma once

#include <memory>

#include "platform/canvas.h"
#include "platform/image.h"

namespace platform {

class OffscreenCanvas {
public:
    OffscreenCanvas(int width, int height);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    Canvas& canvas();
    int width() const;
    int height() const;
    // The pixels drawn so far (call after canvas().end_frame()).
    Image read() const;

private:
    struct Surface;
    std::unique_ptr<Surface> _surface;
};

}  // namespace platform
