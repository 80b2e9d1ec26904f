/*
 * Draws a Canvas into an SDL surface in memory and copies the pixels out as an Image. Surface owns
 * the pixels, the renderer and the canvas, each built on the one before, so they are torn down in
 * reverse. When the pixels cannot be created, the size reads as 0 by 0 and read gives an empty
 * image.
 */
#include "platform/offscreen.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace platform {

struct OffscreenCanvas::Surface {
    SDL_Surface* pixels = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Canvas> canvas;

    ~Surface() {
        canvas.reset();  // its textures belong to the renderer
        if (renderer) SDL_DestroyRenderer(renderer);
        if (pixels) SDL_FreeSurface(pixels);
    }
};

OffscreenCanvas::OffscreenCanvas(int width, int height) : _surface(std::make_unique<Surface>()) {
    // RGBA32 keeps its bytes in the order r, g, b, a on any machine, as Image does, so read can
    // copy rows unchanged.
    _surface->pixels =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface->pixels) _surface->renderer = SDL_CreateSoftwareRenderer(_surface->pixels);
    _surface->canvas = std::make_unique<Canvas>(_surface->renderer);
}

OffscreenCanvas::~OffscreenCanvas() = default;

Canvas& OffscreenCanvas::canvas() { return *_surface->canvas; }
int OffscreenCanvas::width() const { return _surface->pixels ? _surface->pixels->w : 0; }
int OffscreenCanvas::height() const { return _surface->pixels ? _surface->pixels->h : 0; }

Image OffscreenCanvas::read() const {
    SDL_Surface* s = _surface->pixels;
    if (!s) return {};
    Image image(s->w, s->h);
    SDL_LockSurface(s);
    // Copied row by row because the surface's pitch may be larger than width * 4.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(image.at(0, y),
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    return image;
}

}  // namespace platform
