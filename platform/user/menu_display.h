// What a person sees of menus: the menu bar drawn in a frame's non-client
// area, and the popups a menu loop holds open, each on a surface of its own
// that lies above every window on the screen (the screen image draws them
// last). The menu loop (menu_tracking.cpp) opens, highlights and closes
// them; the layout answers which item lies under the mouse.
//
// A menu bar is one row: items wider than the window are cut at its edge.
#pragma once

#include "platform/user/user_types.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Machine;
}
namespace platform::gdi {
class Surface;
}

namespace platform::user {

bool isMenuSeparator(HMENU menu, int position);

// The menu bar's rectangle on the screen (empty when the window has none).
RECT menuBarRect(HWND window);
// Each item of the window's menu bar, on the screen.
std::vector<RECT> menuBarItems(HWND window);
// Draws the menu bar into a DC of the whole window (DefWindowProc's
// WM_NCPAINT); `highlight` is the position shown selected, -1 for none.
void drawMenuBar(HWND window, HDC windowDc, int highlight);

struct PopupLayout {
    SIZE size{};
    std::vector<RECT> items;  // by position, in the popup's own coordinates
};
PopupLayout layoutPopup(HMENU menu);

class MenuDisplay {
public:
    explicit MenuDisplay(Machine&) {}

    struct Open {
        HMENU menu = 0;
        HWND owner = 0;
        RECT rect{};  // on the screen
        int highlight = -1;
        PopupLayout layout;
        std::shared_ptr<gdi::Surface> surface;
    };

    static MenuDisplay& of(Machine& machine);

    // Opens a popup with its top-left at `at` (moved to stay on the
    // screen); it becomes the topmost open one.
    void open(HWND owner, HMENU menu, POINT at);
    // Closes the popups from `level` up.
    void closeFrom(size_t level);
    void highlight(size_t level, int position);
    const std::vector<Open>& popups() const { return popups_; }

    // The menu bar item shown selected while a loop runs on the window.
    void setBarHighlight(HWND window, int position);
    int barHighlight(HWND window) const { return window == barWindow_ ? barHighlight_ : -1; }

    struct Hit {
        size_t level;
        int position;  // -1: inside the popup but on no item
    };
    // The topmost open popup under a screen point.
    std::optional<Hit> hit(POINT screen) const;
    // The menu loops: one runs between begin and end; each has a serial.
    void beginLoop() { ++loops_, looping_ = true; }
    void endLoop() { looping_ = false; }
    bool looping() const { return looping_; }
    uint64_t loops() const { return loops_; }
    // The last command chosen from a menu bar, by its path of item texts
    // (shortcuts left out), with the serial of its loop: what a recording
    // of the person writes as the menu step.
    struct Choice {
        HWND owner = 0;
        std::vector<std::string> path;
        uint64_t loop = 0;
    };
    void chosen(Choice choice) { lastChoice_ = std::move(choice); }
    const std::optional<Choice>& lastChoice() const { return lastChoice_; }

    // Changes whenever what the open menus show changes (for a screen that
    // draws only when something moved).
    uint64_t generation() const { return generation_; }

private:
    void draw(Open& popup);

    std::vector<Open> popups_;
    HWND barWindow_ = 0;
    int barHighlight_ = -1;
    uint64_t generation_ = 0;
    uint64_t loops_ = 0;
    bool looping_ = false;
    std::optional<Choice> lastChoice_;
};

}  // namespace platform::user
