// The program a script's macro runs inside (by default the Word 6.0
// stand-in): its window, which a macro hands the system as the caller
// window, and its active document, which Doc.* acts on.
#pragma once

#include "platform/kernel/types.h"

#include <optional>
#include <string>

namespace host {

class MacroHost {
public:
    virtual ~MacroHost() = default;

    // The program's main window; 0 once the program has ended.
    virtual HWND window() = 0;
    // The active document's text, or nothing once the program has ended.
    virtual std::optional<std::string> text() = 0;
    // The selected text ("" when nothing is selected), or nothing once the
    // program has ended: what the research functions take as their request.
    virtual std::optional<std::string> selection() = 0;
    // Each returns "" on success, else why it failed.
    virtual std::string insert(const std::string& text) = 0;
    virtual std::string paste() = 0;
    virtual std::string newDocument() = 0;
    // To a DOS path; without one, the program's own File Save (a new
    // document asks for its name in the Save As dialog).
    virtual std::string save(const std::optional<std::string>& dosPath) = 0;
    // A macro variable of the program (WordPerfect's, which SHWIN20.DLL
    // sets): "" with the value in `value`, or why there is none.
    virtual std::string variable(const std::string& name, std::string& value)
    {
        return "this program has no macro variables";
    }
};

}  // namespace host
