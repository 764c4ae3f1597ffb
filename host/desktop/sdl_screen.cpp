#include "host/desktop/sdl_screen.h"

#include "platform/gdi/surface.h"
#include "platform/user/geometry.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace host {

std::unique_ptr<SdlScreen> SdlScreen::open(int scale, std::string& error)
{
    // Only a display the person can see will do: without one SDL would
    // fall back to drawing nowhere (an off-screen or console driver).
    const char* forced = std::getenv("SDL_VIDEODRIVER");
    if (!forced || !*forced) {
        auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
        if (set("DISPLAY"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        else if (set("WAYLAND_DISPLAY"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
        else {
            error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
            return nullptr;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlScreen> screen(new SdlScreen);
    const int width = platform::user::kScreenWidth, height = platform::user::kScreenHeight;
    screen->window_ =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width * scale, height * scale, 0);
    if (screen->window_)
        screen->renderer_ = SDL_CreateRenderer(screen->window_, -1, 0);
    if (screen->renderer_) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        SDL_RenderSetLogicalSize(screen->renderer_, width, height);
        // The surface keeps a pixel as 0x00bbggrr, red in the lowest byte.
        screen->texture_ =
            SDL_CreateTexture(screen->renderer_, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    }
    if (!screen->texture_) {
        error = SDL_GetError();
        return nullptr;
    }
    // The platform draws its own cursor into the screen; keys are read as
    // keys, and the platform's keyboard makes the characters.
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StopTextInput();
    return screen;
}

SdlScreen::~SdlScreen()
{
    if (texture_)
        SDL_DestroyTexture(texture_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlScreen::present(const platform::gdi::Surface& screen)
{
    SDL_UpdateTexture(texture_, nullptr, screen.row(0), screen.width() * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace host
