// The real window that shows the emulated screen, made with SDL2: one
// texture of the 1024x768 screen, drawn `scale` times larger. Mouse
// positions come back in the emulated screen's pixels.
#pragma once

#include <SDL2/SDL_events.h>

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform::gdi {
class Surface;
}

namespace host {

class SdlScreen {
public:
    // The window, or null with the reason in `error` (no display).
    static std::unique_ptr<SdlScreen> open(int scale, std::string& error);
    ~SdlScreen();
    SdlScreen(const SdlScreen&) = delete;
    SdlScreen& operator=(const SdlScreen&) = delete;

    void present(const platform::gdi::Surface& screen);
    bool poll(SDL_Event& event) { return SDL_PollEvent(&event) != 0; }

    static constexpr const char* kTitle = "Tessaline desktop";

private:
    SdlScreen() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace host
