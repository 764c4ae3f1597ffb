// WordPerfect 6.0, 6.1, 5.2 or Ami Pro 3.0 as the program a script's macro
// runs in (tessaline run --in wordperfect60 ...): its frame is the macro's
// window, its active document what Doc.* acts on, and MacroVariable reads
// the program's macro variables, which the WordPerfect bridge of the core
// library sets through SHWIN20.DLL. Each call runs inside the program's task.
#pragma once

#include "host/lua/macro_host.h"

#include <string>

namespace platform {
class Machine;
}

namespace host {

class ProcessorMacroHost : public MacroHost {
public:
    ProcessorMacroHost(platform::Machine& machine, std::string module) : machine_(machine), module_(std::move(module)) {}

    // The running program's task; 0 once it has ended.
    HTASK task() const;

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

}  // namespace host
