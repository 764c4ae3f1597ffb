// The extension libraries a Folio program loads at its start: each value
// of its configuration file's [Extensions] section names one library
// (found by the usual search order). The program calls the library's
// extension procedure to attach it (handing it the frame window, a menu
// base and its configuration file name), puts the menu the extension hands
// back into its menu bar with the item ids moved up by the menu base,
// routes that menu's commands and its WM_INITMENUPOPUP to the extension,
// tells every extension when a query ran, and detaches and frees them all
// when it ends. A library that is missing or has no extension procedure is
// noted and left out.
#pragma once

#include "standins/folio/extension_interface.h"

#include "platform/kernel/types.h"

#include <functional>
#include <string>
#include <vector>

namespace standin::folio {

struct FolioEvent;

class ExtensionHost {
public:
    using Recorder = std::function<void(FolioEvent)>;
    explicit ExtensionHost(Recorder record) : record_(std::move(record)) {}
    ~ExtensionHost();
    ExtensionHost(const ExtensionHost&) = delete;
    ExtensionHost& operator=(const ExtensionHost&) = delete;

    // Loads and attaches the libraries the configuration file names.
    void attachAll(HWND frame, const char* iniFile);
    // Calls every extension's detach; the libraries stay loaded until
    // freeAll (the frame's menus, theirs among them, go with the frame).
    void detachAll();
    void freeAll();

    // True when the command belonged to an extension's menu.
    bool command(WPARAM id);
    void menuShown(HMENU popup);
    void queryRan();

    size_t attached() const { return extensions_.size(); }

private:
    struct Extension {
        std::string file;
        HINSTANCE library = 0;
        ExtensionProc proc = nullptr;
        void* instance = nullptr;
        uint16_t menuBase = 0;
        HMENU menu = 0;
        bool detached = false;
    };
    void attach(HWND frame, const char* iniFile, const std::string& file, uint16_t menuBase);
    static void moveMenuIds(HMENU menu, uint16_t base);

    Recorder record_;
    std::vector<Extension> extensions_;
};

inline constexpr uint16_t kFirstMenuBase = 1000;
inline constexpr uint16_t kMenuBaseStep = 100;

}  // namespace standin::folio
