#include "platform/input.h"

#include <SDL.h>

namespace platform {

// SDL turns touches into the left button, so one query covers both.
bool primary_held() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
}

}  // namespace platform
