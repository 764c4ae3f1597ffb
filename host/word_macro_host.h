// The Word 6.0 stand-in as the program a script's macro runs in: its main
// window is the macro's window, its active document what Doc.* acts on.
// Each call runs inside Word's task.
#pragma once

#include "host/lua/macro_host.h"

namespace platform {
class Machine;
}

namespace host {

class WordMacroHost : public MacroHost {
public:
    explicit WordMacroHost(platform::Machine& machine) : machine_(machine) {}

    HWND window() override;
    std::optional<std::string> text() override;
    std::optional<std::string> selection() override;
    std::string insert(const std::string& text) override;
    std::string paste() override;
    std::string newDocument() override;
    std::string save(const std::optional<std::string>& dosPath) override;

private:
    platform::Machine& machine_;
};

}  // namespace host
