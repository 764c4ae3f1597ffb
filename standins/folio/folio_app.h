// One running Folio VIEWS or Bound VIEWS: its frame window (class
// "FolioFrame", menu File / Edit / Window plus the menus of its
// extensions), the MDI client (id 1), and one MDI child per open infobase
// holding the infobase's text view (class "FolioFwnd"). The frame answers
// the extension interface (extension_interface.h) about the active
// infobase, and records every message and command it takes in the
// machine's FolioControl.
#pragma once

#include "standins/folio/extension_host.h"
#include "standins/folio/infobase.h"
#include "standins/folio/folio_program.h"

#include "platform/kernel/types.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace standin::folio {

class FolioControl;
struct FolioEvent;

struct OpenInfobase {
    Infobase data;
    HWND window = 0;           // the MDI child: the infobase's handle in the extension interface
    HWND view = 0;             // its text view
    bool controlDown = false;  // Ctrl as the view last heard it
};

class FolioApplication {
public:
    FolioApplication(const ProductProfile& profile, HINSTANCE instance, FolioControl& control);
    ~FolioApplication();
    FolioApplication(const FolioApplication&) = delete;
    FolioApplication& operator=(const FolioApplication&) = delete;

    // Makes the frame and its client; false when a window could not be made.
    bool createWindows();
    void attachExtensions();
    void show(int how);

    const ProductProfile& profile() const { return profile_; }
    HINSTANCE instance() const { return instance_; }
    HWND frame() const { return frame_; }
    HWND client() const { return client_; }
    ExtensionHost& extensions() { return extensions_; }

    // Opens an infobase file in a new window and makes it active; "" or
    // why it could not be opened (the reason is also recorded).
    std::string open(const std::string& dosPath);
    // Makes an empty writable infobase with that title, its file at the
    // path (derived from the title when empty), and opens it.
    std::variant<HWND, std::string> create(const std::string& title, const std::string& fileName);
    OpenInfobase* active();
    OpenInfobase* find(HWND window);
    const std::vector<std::unique_ptr<OpenInfobase>>& infobases() const { return infobases_; }
    void activate(HWND window);

    // A query the user ran in the active infobase: it becomes the current
    // query and every extension hears of it. False without an infobase.
    bool runQuery(const std::string& query);
    // Selects part of the active infobase's text.
    bool select(size_t start, size_t length);
    // Whether the File menu's first command (New Infobase) is offered.
    void allowNewInfobase(bool allowed) { newInfobaseAllowed_ = allowed; }

    void record(FolioEvent event);

    // The window procedures' work.
    LRESULT frameMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void infobaseWindowGone(HWND window);
    void viewChanged(OpenInfobase& infobase);

private:
    LRESULT extensionMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void newInfobaseCommand(WPARAM id);
    void copySelection();
    HWND openWindow(std::unique_ptr<OpenInfobase> infobase);
    std::string derivedFileName(const std::string& title) const;

    const ProductProfile& profile_;
    HINSTANCE instance_;
    FolioControl& control_;
    HWND frame_ = 0;
    HWND client_ = 0;
    ExtensionHost extensions_;
    std::vector<std::unique_ptr<OpenInfobase>> infobases_;
    bool newInfobaseAllowed_ = true;
};

// The window classes of a program instance.
bool registerFolioClasses(HINSTANCE instance);

// The application of a frame, an infobase window or a text view; null
// before the window knows it.
FolioApplication* applicationOf(HWND window);

}  // namespace standin::folio
