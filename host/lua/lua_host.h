// The Lua host: plays the word processors' macro languages and the person
// at the keyboard on one machine.
//
// One Lua state per script run; each task that runs Lua (the macro, every
// user, the research client's handlers) has a Lua thread of its own. Only
// one task runs at a time, so the threads never run Lua concurrently; a
// thread blocked in a binding (waiting for a window, say) is simply
// suspended in a C call while another task's thread runs.
//
// The host opens only the safe libraries (base, string, table, math, utf8,
// coroutine) and loads text chunks only.
#pragma once

#include "platform/kernel/machine.h"

extern "C" {
#include <lua.h>
}

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace host {

class MacroHost;

class LuaHost {
public:
    explicit LuaHost(platform::Machine& machine);
    ~LuaHost();
    LuaHost(const LuaHost&) = delete;
    LuaHost& operator=(const LuaHost&) = delete;

    static LuaHost& of(lua_State* L);
    platform::Machine& machine() { return machine_; }
    lua_State* state() { return L_; }

    // Loads `text` as a text chunk and runs it on the calling task, with
    // `args` as `...` and as the global `arg`. Returns false on a script
    // error; the message and traceback are in lastError().
    // A chunk of the script's own; a prelude is one the host runs first, in
    // the same task and state, so the script sees the globals it defines.
    struct Chunk {
        std::string name;
        std::string text;
    };
    bool runMain(const std::string& chunkName, const std::string& text, const std::vector<std::string>& args,
                 const std::vector<Chunk>& preludes = {});
    const std::string& lastError() const { return lastError_; }

    // Starts the function at `index` of L as a user: a task of its own.
    void startUser(lua_State* L, int index);
    bool usersDone() const;
    // The steps the users still wait in (for "the script ended while...").
    std::vector<std::string> waitingUsers() const;

    // The host folder Screenshot and DesktopScreenshot write in (and only
    // in); relative paths are taken there.
    std::filesystem::path outputFolder = ".";

    // Output of Print and ConsoleWrite.
    std::function<void(const std::string&)> write;

    // Options set with Opt().
    double winWaitTimeoutSeconds = 30;
    int winTitleMatchMode = 1;
    // Opt("StepFailure", "raise") or --strict: a step that would answer nil
    // and its reason raises that reason instead.
    bool stepFailureRaises = false;

    // The last step that failed ("ControlClick: no such control 5"), raised
    // or answered, for the reports of a run that ends without finishing.
    std::string lastFailedStep;

    // The name a binding was registered under ("WinWait", "Doc.Save"); for
    // a function made at run time (a Declare'd export), what Lua calls it.
    std::string bindingName(int (*fn)(lua_State*), lua_State* L) const;

    // The program the macro runs in (MacroWindow, Doc.*); null without one.
    MacroHost* macroHost = nullptr;
    // The program whose task this is, when it is a program's: a macro that
    // a program's own menu started acts on that program, whichever one
    // the script's main chunk runs in. Null answers fall back to macroHost.
    std::function<MacroHost*(HTASK)> macroHostOfTask;
    // The program for the calling task's macro calls.
    MacroHost* currentMacroHost();

    // Libraries kept loaded by Declare until the end or FreeLibrary(name).
    std::map<std::string, HINSTANCE> declared;

    // Runs `fn` on a fresh Lua thread with the function at the top of
    // `from`'s stack, in the calling task; false on error (lastError()).
    bool callOnNewThread(lua_State* from, int nargs, int nresults, const std::function<void(lua_State*)>& results);

    // Calls a Lua function on a fresh Lua thread of the calling task (a
    // research client handler in the client's task): `push` pushes the
    // function and its arguments and returns the number of arguments;
    // `results` reads the results while they are on the thread. False on a
    // Lua error, with its message and traceback in `error`.
    bool callInTask(const std::function<int(lua_State*)>& push, int nresults,
                    const std::function<void(lua_State*)>& results, std::string& error);
    // Work done when the script ends, before the Lua state goes (a family
    // takes back what it handed to the machine's stand-ins).
    void atClose(std::function<void()> fn) { atClose_.push_back(std::move(fn)); }

    // The machine stops the calling task: from now on every Lua instruction
    // of L and of the task's own thread raises kTaskStopped, so the Lua
    // stack unwinds whatever the script's pcalls do; the C++ code that
    // started the thread then throws TaskTerminated on.
    void unwindTask(lua_State* L);

private:
    void openSafeLibraries();
    // Records the names of the bindings the families registered.
    void nameBindings();
    std::map<void*, std::string> bindingNames_;
    void recordError(const std::string& message);
    // Runs the function and arguments on top of T as the calling task's Lua
    // code; false on a Lua error (recorded). Throws TaskTerminated when the
    // machine stopped the task meanwhile.
    bool runAsTask(lua_State* T, int nargs, int nresults);

    platform::Machine& machine_;
    lua_State* L_ = nullptr;
    std::string lastError_;
    std::vector<HTASK> users_;
    std::vector<std::function<void()>> atClose_;
    // Each task's outermost Lua thread while it runs Lua.
    std::map<HTASK, lua_State*> taskThreads_;
    int userCount_ = 0;
};

// The families of global functions, one installer each (lua_host.cpp
// installs them all):
// the machine: Sleep, TimerInit, TimerDiff, SetClock, Run, ModuleExists,
// Ini*, File*, DirCreate, Env*, Events, ClearEvents, Resources, Print,
// ConsoleWrite, Opt, User, UserDone;
void installMachineBindings(lua_State* L);
// Declare, Call, PCall and FreeLibrary;
void installDeclareBindings(lua_State* L);
// Win*, Screenshot;
void installWindowBindings(lua_State* L);
// Control*;
void installControlBindings(lua_State* L);
// WinInfo, the window-info step;
void installWindowInfoBindings(lua_State* L);
// Send, MouseClick, MsgBoxAnswer;
void installInputBindings(lua_State* L);
// ClipGet, ClipPut;
void installClipboardBindings(lua_State* L);
// MacroWindow, Doc.*;
void installDocumentBindings(lua_State* L);
// Quira.*, the research client stand-in;
void installQuiraBindings(lua_State* L);
// DdeRequest, DdePoke, DdeExecute;
void installDdeBindings(lua_State* L);
// Folio.*, the Folio VIEWS and Bound VIEWS stand-ins;
void installFolioBindings(lua_State* L);
// WinMenuSelectItem.
void installMenuBindings(lua_State* L);
// Fault.*, the machine's fault injection;
void installFaultBindings(lua_State* L);
// The word processors' macro language (standins/common/macro_language.h):
// macros their menus run play on this state, in the program's task.
void installMacroLanguage(LuaHost& host);

}  // namespace host
