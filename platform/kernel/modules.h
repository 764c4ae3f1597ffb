// The module table: loaded libraries and programs, usage counts, instances,
// load-time imports and the Win16 search order; and the API on it
// (LoadLibrary, FreeLibrary, GetModuleHandle, GetProcAddress, WinExec...).
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/types.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Machine;
class Task;

struct Module {
    HMODULE handle = 0;
    const Image* image = nullptr;
    std::string path;  // full DOS path of its file
    int usage = 0;
    std::unique_ptr<ModuleInstance> instance;  // a library's state
    std::vector<HMODULE> imports;              // freed with this module
    std::shared_ptr<void> resources;           // parsed resource script, on first use
};

struct ProgramInstance {
    HINSTANCE handle = 0;
    HMODULE module = 0;
    HTASK task = 0;
    std::unique_ptr<ModuleInstance> instance;
};

class ModuleTable {
public:
    explicit ModuleTable(Machine& machine) : machine_(machine) {}
    ~ModuleTable();

    // Loads a library by file name (search order) or finds it loaded; the
    // result is a handle or an error code below 32.
    HINSTANCE loadLibrary(const std::string& file);
    bool freeLibrary(HINSTANCE h);
    UINT winExec(const std::string& commandLine, int show);

    Module* find(HMODULE h);
    Module* findByName(const std::string& name);
    Module* findByImage(const Image* image);
    ProgramInstance* program(HINSTANCE h);
    ProgramInstance* programOfTask(HTASK task, const Image* image);
    // The module of an instance or module handle.
    Module* moduleOf(HANDLE h);
    FARPROC procAddress(HMODULE h, LPCSTR name);

    // The file a name resolves to, by the Win16 search order: the path as
    // given when it has a directory; else the current directory, the
    // Windows directory, the system directory, the current program's
    // directory and PATH. Empty with an error code when not found.
    std::optional<std::string> search(const std::string& file, UINT& error);

    // Libraries loaded by a task are freed when it ends, and its program
    // instance goes.
    void taskEnded(Task& task);

    std::vector<const Module*> loaded() const;

private:
    HMODULE load(const std::string& fullPath, ImageKind expected, UINT& error);
    void release(HMODULE h);

    Machine& machine_;
    std::map<HMODULE, Module> modules_;
    std::map<HINSTANCE, ProgramInstance> programs_;
    std::map<HTASK, std::map<HMODULE, int>> loadedBy_;
    int depth_ = 0;
};

// The instance object of `image` as seen from the running code: a library's
// one instance, or the current task's instance of a program. Throws when the
// image is not loaded.
ModuleInstance& instanceOf(const Image& image);
template <typename T>
T& stateOf(const Image& image)
{
    return static_cast<T&>(instanceOf(image));
}
// The instance handle of `image` for the running code (0 if not loaded).
HINSTANCE instanceHandleOf(const Image& image);

}  // namespace platform

// Win16 error codes below 32 from LoadLibrary and WinExec.
constexpr UINT kLoadOutOfMemory = 0;
constexpr UINT kLoadFileNotFound = 2;
constexpr UINT kLoadPathNotFound = 3;
constexpr UINT kLoadBadFormat = 11;
constexpr UINT kLoadInitFailed = 20;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

HINSTANCE LoadLibrary(LPCSTR file);
void FreeLibrary(HINSTANCE h);
HMODULE GetModuleHandle(LPCSTR name);
int GetModuleUsage(HINSTANCE h);
int GetModuleFileName(HINSTANCE h, LPSTR buffer, int size);
// A name (matched without regard to case) or an ordinal via MAKEINTRESOURCE.
FARPROC GetProcAddress(HINSTANCE h, LPCSTR name);
FARPROC MakeProcInstance(FARPROC proc, HINSTANCE h);
void FreeProcInstance(FARPROC proc);
UINT WinExec(LPCSTR commandLine, UINT show);
