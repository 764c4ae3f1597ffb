// A fresh machine with the Folio VIEWS and Bound VIEWS stand-ins carrying
// QUIRAFVX, a core library (the real one, a recording one or none), and
// optionally DLGTRAP with the research client and the toolbar; a main task
// that works the programs and calls the extension's exports by name.
#pragma once

#include "folioext/tests/core_double.h"

#include "standins/folio/folio_app.h"
#include "standins/folio/folio_control.h"
#include "standins/folio/folio_program.h"

#include "platform/kernel/machine.h"
#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/scripted_user.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace folioext::tests {

using standin::folio::Product;

enum class Core { Real, Recording, Missing };

struct MachineSetup {
    Core core = Core::Recording;
    int missingEntryPoint = -1;  // for Core::Recording
    bool dialogHookLibrary = false;
};

inline constexpr char kCases[] = "C:\\FOLIO\\CASES.NFO";
inline constexpr char kStatutes[] = "C:\\FOLIO\\STATUTES.NFO";
inline constexpr char kDownload[] = "C:\\TEMP\\DOWNLOAD.TXT";
inline constexpr char kDownloadText[] = "DOWNLOADED DOCUMENT\r\n";
inline constexpr char kCasesTitle[] = "Cases of 1994";
inline constexpr char kStatutesTitle[] = "Northvale Statutes";

using ImportProc = int16_t (*)(int16_t, const char*, const char*, const char*);
using StateProc = int16_t (*)(int16_t, int16_t);
using FlagsProc = int16_t (*)(int16_t, int16_t*, int16_t*, int16_t*, int16_t*);

class FolioextMachine {
public:
    explicit FolioextMachine(MachineSetup setup = {});
    ~FolioextMachine();

    // Runs body in the main task with QUIRAFVX loaded there as the core
    // library loads it; users finish and the Folio programs close after.
    void run(const std::function<void()>& body);

    // The exports, as the core library finds them.
    int16_t import(int16_t type, const char* temporaryPath, const char* targetPath = "", const char* name = "");
    int16_t state(int16_t type, int16_t show);
    // GETNEWAPPENDFLAGS with its four variables preset to a marker, so a
    // variable it leaves alone shows as "=".
    static constexpr int16_t kUntouched = 9;
    struct Flags {
        int16_t result = 0;
        int16_t newEnabled = kUntouched, newChecked = kUntouched, appendEnabled = kUntouched,
                appendChecked = kUntouched;
        std::string text() const;  // "new +x append -o"
    };
    Flags flags(int16_t type);

    // The programs.
    standin::folio::FolioControl& folio() { return standin::folio::FolioControl::of(machine); }
    void start(Product product, const std::string& arguments);
    void close(Product product);
    HWND frame(Product product = Product::Views) { return folio().window(product); }
    standin::folio::Infobase infobase(const std::string& title, Product product = Product::Views);
    HWND windowOf(const std::string& title, Product product = Product::Views);
    void inFolio(Product product, const std::function<void(standin::folio::FolioApplication&)>& fn);
    std::vector<std::string> events(const std::string& what, Product product = Product::Views);

    // Users acting while the main task's calls run.
    void user(std::function<void(platform::user::ScriptedUser&, platform::user::DialogSteps&)> fn);
    // Answers the next `count` message boxes with OK, keeping what each
    // showed and its owner window.
    void answerBoxes(int count);
    std::vector<HWND> boxOwners;
    void finishUsers();
    std::vector<platform::user::MessageBoxSeen> seenBoxes;

    CoreDoubleLog& core() { return CoreDoubleLog::of(machine); }
    std::string fileText(const char* path);

    platform::Machine machine;

private:
    HINSTANCE extension_ = 0;
    std::vector<HTASK> users_;
};

}  // namespace folioext::tests
