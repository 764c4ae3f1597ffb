// The other word processors the download delivery opens files in, as far
// as the system reaches them: WordPerfect 6.0, 6.1 and 5.2 and Ami Pro
// 3.0, each a program at the path of its application table row, with its
// module name, main window class and DDE service, taking the one command
// the delivery sends:
//
//   WordPerfect 6.0, 6.1  "WPWin60_Macros" / "Commands"
//                         FileOpen(Filename:"C:\A.WPD";Format:ANSIText_Windows!)
//   WordPerfect 5.2       "WordPerfect" / "Commands"
//                         FileOpen(Filename:"C:\A.WPD";AutoDetect:Yes!)
//   Ami Pro 3.0           "AMIPRO" / "System"
//                         [FileOpen("C:\A.SAM",5,"ASCII")]
//
// Opening reads the file into a new document, which the program's window
// shows (processor_windows.h: a frame and a document window that takes
// typing and paste). Every execute is recorded, with the virtual time it
// arrived, in the machine's MacroProcessors record, which outlives the
// programs so tests can read it afterwards. A macro runs inside a running
// program through inProgram, as the Lua host runs `tessaline run --in`.
// Their menu bar: File Exit, Edit Copy and Paste, Tools Macro... (the
// macros of the program's macro folder, run in its task as Word runs its
// own). Not there: several document windows, saving from a menu.
#pragma once

#include "standins/wordproc/document.h"

#include "platform/kernel/image.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/types.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {
class Machine;
}

namespace standin::wordproc {

class MacroProcessorServer;
class ProcessorWindows;

enum class CommandForm { Bracketed, WordPerfect };

struct MacroProcessorKind {
    const char* imageName;
    const char* moduleName;
    const char* folder;
    const char* programPath;
    const char* windowClass;
    const char* title;
    const char* service;
    const char* topic;
    CommandForm form;
};

const MacroProcessorKind& wordPerfect60();
const MacroProcessorKind& wordPerfect61();
const MacroProcessorKind& wordPerfect52();
const MacroProcessorKind& amiPro();

// A program's macro folder ("C:\WPWIN60\MACROS"): one "<NAME>.LUA" per
// macro, which Tools > Macro... lists and runs.
std::string macroFolderOf(const MacroProcessorKind& kind);

// The four programs' files for the default installation.
platform::Manifest macroProcessorsManifest();

// One statement of these programs' macro languages, as received.
struct MacroStatement {
    std::string command;   // "FileOpen"
    std::string fileName;  // FileOpen's file
};

// The statements of an execute in the program's form; false (with `why`)
// when the text is not such a list.
bool parseMacroStatements(CommandForm form, const std::string& text, std::vector<MacroStatement>& statements,
                          std::string& why);

struct MacroExecute {
    std::string program;  // the module name
    std::string text;
    std::string outcome;  // "" when carried out, else why not
    uint64_t at = 0;      // virtual ms
};

struct MacroProcessorRun {
    std::string module;
    uint64_t startedAt = 0;
    HWND window = 0;
    HTASK task = 0;
    bool running = false;
    std::vector<Document> documents;  // the files opened, in order
};

// What the programs did on one machine.
class MacroProcessors {
public:
    explicit MacroProcessors(platform::Machine& machine) : machine_(machine) {}
    static MacroProcessors& of(platform::Machine& machine);

    const std::vector<MacroExecute>& executes() const { return executes_; }
    // The last run of a program, or null when it never ran.
    const MacroProcessorRun* lastRun(const std::string& module) const;
    MacroProcessorRun* lastRun(const std::string& module);

    // Runs `fn` on the running program's stack with its windows, as a
    // macro runs inside the program (at once from its own task, else while
    // the caller waits). False when the program does not run or ended
    // before `fn` could run.
    bool inProgram(const std::string& module, const std::function<void(ProcessorWindows&)>& fn,
                   const std::string& what);

    // For the programs.
    MacroProcessorRun& startRun(const std::string& module, uint64_t at);
    void record(MacroExecute e) { executes_.push_back(std::move(e)); }
    void attach(HTASK task, MacroProcessorServer* server, ProcessorWindows* windows)
    {
        servers_[task] = server;
        windows_[task] = windows;
    }
    void detach(HTASK task)
    {
        servers_.erase(task);
        windows_.erase(task);
    }
    MacroProcessorServer* serverOf(HTASK task) const;
    ProcessorWindows* windowsOf(HTASK task) const;

private:
    platform::Machine& machine_;
    std::vector<MacroExecute> executes_;
    // A deque, so a run's record stays where it is while others start.
    std::deque<MacroProcessorRun> runs_;
    std::map<HTASK, MacroProcessorServer*> servers_;
    std::map<HTASK, ProcessorWindows*> windows_;
};

}  // namespace standin::wordproc
