// The macro language of the word processors' stand-ins, one per machine.
// A program runs a macro as its macro language would: the program reads
// the macro's text from its own macro folder on the drive and hands it
// here, in its own task, so the macro runs on the program's stack while
// the program's windows keep answering (the Lua host plays the language
// and sets the runner; a machine without one cannot run macros).
//
// Macro folders hold one file per macro, "<NAME>.LUA"; the program shows
// the names without the extension.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Machine;
}

namespace standin {

// Runs the text as the macro `name` with `args` as its arguments; "" when
// it ran to its end, else why not (its error).
using MacroRunner =
    std::function<std::string(const std::string& name, const std::string& text, const std::vector<std::string>& args)>;

class MacroLanguage {
public:
    explicit MacroLanguage(platform::Machine&) {}
    static MacroLanguage& of(platform::Machine& machine);

    void setRunner(MacroRunner runner) { runner_ = std::move(runner); }
    bool available() const { return static_cast<bool>(runner_); }

    // Reads "<folder>\<name>.LUA" and runs it in the calling task; "" when
    // it ran, else why not.
    std::string runFromFolder(const std::string& folder, const std::string& name, const std::vector<std::string>& args);

private:
    MacroRunner runner_;
};

// The macros in a macro folder: their names, upper-cased and sorted.
std::vector<std::string> macrosInFolder(const std::string& folder);

}  // namespace standin
