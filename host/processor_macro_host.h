// WordPerfect 6.0, 6.1, 5.2 or Ami Pro 3.0 as the program a script's macro
// runs in (tessaline run --in wordperfect60 ...): its frame is the macro's
// window, its active document what Doc.* acts on, and MacroVariable reads
// the program's macro variables, which the WordPerfect bridge of the core
// library sets through SHWIN20.DLL. Each call runs inside the program's task.
#pragma once

#include "host/lua/macro_host.h"

#include <map>
#include <memory>
#include <string>

namespace platform {
class Machine;
}

namespace host {

class LuaHost;
class WordMacroHost;

class ProcessorMacroHost : public MacroHost {
public:
    ProcessorMacroHost(platform::Machine& machine, std::string module) : machine_(machine), module_(std::move(module))
    {}

    HWND window() override;
    std::optional<std::string> text() override;
    std::optional<std::string> selection() override;
    std::string insert(const std::string& text) override;
    std::string paste() override;
    std::string newDocument() override;
    std::string save(const std::optional<std::string>& dosPath) override;
    std::string variable(const std::string& name, std::string& value) override;

private:
    platform::Machine& machine_;
    std::string module_;
};

// One host per program, made when first needed: for `--in`, and for a
// macro that a running program's own Tools > Macro... starts.
class ProcessorMacroHosts {
public:
    explicit ProcessorMacroHosts(platform::Machine& machine) : machine_(machine) {}
    ProcessorMacroHost& of(const std::string& module);
    // The host of the program whose task this is; null for other tasks.
    MacroHost* ofTask(HTASK task);

private:
    platform::Machine& machine_;
    std::map<std::string, std::unique_ptr<ProcessorMacroHost>> hosts_;
};

// Lets each program's own macros act on that program: a macro in Word's
// task on `word`, in a WordPerfect's or Ami Pro's on its host; macros in
// other tasks (users) on the host program of the script.
void routeMacroHosts(LuaHost& lua, platform::Machine& machine, WordMacroHost& word, ProcessorMacroHosts& processors);

}  // namespace host
