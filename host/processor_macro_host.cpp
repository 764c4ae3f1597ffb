/*
 * Carries out a script's document calls on a running word processor by passing a lambda to
 * MacroProcessors::inProgram under the host's module name. Results come back through captured
 * locals, which keep their starting value if the lambda does not run; that is how an ended program
 * is reported. window() differs in that it just reads the record of the last run.
 * ProcessorMacroHosts keeps one host per module and finds the one for a task, and routeMacroHosts
 * gives the Lua host a lookup that tries Word first and then these.
 */
#include "host/processor_macro_host.h"

#include "host/lua/lua_host.h"
#include "host/word_macro_host.h"

#include "standins/wordproc/macro_processors.h"
#include "standins/wordproc/processor_windows.h"
#include "standins/wordproc/word_control.h"

#include "platform/kernel/kernel.h"
#include "platform/user/window_api.h"

namespace host {

namespace {

using standin::wordproc::MacroProcessors;
using standin::wordproc::ProcessorWindows;

constexpr const char* kProgramEnded = "the program has ended";
// The shared library's answer to "what does this variable hold", as ANSI.
using VariableText = const char* (*)(const char*);

}  // namespace

// The record of a run can remain after the program has ended or its window has gone, so both are
// checked before the handle is given out; otherwise the answer is the null handle.
HWND ProcessorMacroHost::window()
{
    const auto* run = MacroProcessors::of(machine_).lastRun(module_);
    return run && run->running && IsWindow(run->window) ? run->window : HWND{0};
}

std::optional<std::string> ProcessorMacroHost::text()
{
    // Stays without a value if the program cannot be entered, which keeps that case apart from a
    // document whose text is empty.
    std::optional<std::string> text;
    MacroProcessors::of(machine_).inProgram(
        module_, [&](ProcessorWindows& w) { text = w.active().text(); }, "Doc.Text");
    return text;
}

std::optional<std::string> ProcessorMacroHost::selection()
{
    std::optional<std::string> text;
    MacroProcessors::of(machine_).inProgram(
        module_, [&](ProcessorWindows& w) { text = w.active().selectedText(); }, "Doc.Selection");
    return text;
}

std::string ProcessorMacroHost::insert(const std::string& text)
{
    // An empty string means success here and in the methods below; anything else is the reason for
    // the failure.
    bool ran = MacroProcessors::of(machine_).inProgram(
        module_, [&](ProcessorWindows& w) { w.insert(text); }, "Doc.Insert");
    return ran ? std::string() : kProgramEnded;
}

std::string ProcessorMacroHost::paste()
{
    // Starts as the failure for a program that is gone; once the lambda runs, paste's own answer
    // replaces it.
    std::string failure = kProgramEnded;
    MacroProcessors::of(machine_).inProgram(
        module_, [&](ProcessorWindows& w) { failure = w.paste(); }, "Doc.Paste");
    return failure;
}

std::string ProcessorMacroHost::newDocument()
{
    bool ran = MacroProcessors::of(machine_).inProgram(
        module_, [](ProcessorWindows& w) { w.newDocument(); }, "Doc.New");
    return ran ? std::string() : kProgramEnded;
}

std::string ProcessorMacroHost::save(const std::optional<std::string>& dosPath)
{
    std::string failure = kProgramEnded;
    MacroProcessors::of(machine_).inProgram(
        module_,
        [&](ProcessorWindows& w) {
            // A path from the caller wins over the document's own. If the one chosen is empty,
            // nothing is saved and the message asks for a name.
            const std::string& path = dosPath ? *dosPath : w.active().path();
            failure = path.empty() ? "the document has no file yet: name one" : w.save(path);
        },
        "Doc.Save");
    return failure;
}

// Sets `value` on success alone; on failure the caller's string is left as it was.
std::string ProcessorMacroHost::variable(const std::string& name, std::string& value)
{
    std::string failure = kProgramEnded;
    MacroProcessors::of(machine_).inProgram(
        module_,
        [&](ProcessorWindows&) {
            // The variables live in the shared library while the bridge
            // holds it; the program reads them through its export.
            HMODULE shared = GetModuleHandle("SHWIN20");
            if (!shared) {
                failure = "SHWIN20.DLL is not loaded, so the program holds no macro variables";
                return;
            }
            auto read = reinterpret_cast<VariableText>(GetProcAddress(shared, "WmacVariableText"));
            if (!read) {
                failure = "SHWIN20.DLL has no WmacVariableText";
                return;
            }
            // The pointer comes from the shared library, so the text is copied into `value` while
            // still inside the program's task. Null means there is no such variable, which differs
            // from one that holds an empty text.
            const char* text = read(name.c_str());
            if (!text) {
                failure = "no macro variable " + name;
                return;
            }
            value = text;
            failure.clear();
        },
        "MacroVariable");
    return failure;
}

ProcessorMacroHost& ProcessorMacroHosts::of(const std::string& module)
{
    // Indexing the map makes an empty slot for a new module, filled just below. The hosts are held
    // by pointer, so a reference given out earlier stays good as the map grows.
    auto& host = hosts_[module];
    if (!host)
        host = std::make_unique<ProcessorMacroHost>(machine_, module);
    return *host;
}

MacroHost* ProcessorMacroHosts::ofTask(HTASK task)
{
    using namespace standin::wordproc;
    // Compares the task with the last run of each kind. A run that has ended is passed over, even
    // if its recorded task handle is the same.
    for (const MacroProcessorKind* kind : {&wordPerfect60(), &wordPerfect61(), &wordPerfect52(), &amiPro()}) {
        const auto* run = MacroProcessors::of(machine_).lastRun(kind->moduleName);
        if (run && run->running && run->task == task)
            return &of(kind->moduleName);
    }
    return nullptr;
}

void routeMacroHosts(LuaHost& lua, platform::Machine& machine, WordMacroHost& word, ProcessorMacroHosts& processors)
{
    // The lookup holds references, so the machine, the Word host and the processor hosts must live
    // as long as `lua` may call it.
    lua.macroHostOfTask = [&machine, &word, &processors](HTASK task) -> MacroHost* {
        if (platform::Task* w = standin::wordproc::WordControl::of(machine).task(); w && w->handle() == task)
            return &word;
        return processors.ofTask(task);
    };
}

}  // namespace host
