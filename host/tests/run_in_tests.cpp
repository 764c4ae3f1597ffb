// `tessaline run --in PROGRAM`: the macro runs inside the program named,
// with that program's window as MacroWindow and its document as Doc.
#include "host/run_command.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace host;

// Inserts text, then prints the window class, whether the module is loaded and the document's
// text, so one line of output covers the window, the program and the document.
TEST(RunIn, TheMacroRunsInsideTheProgramNamed)
{
    struct Row {
        const char* in;
        const char* windowClass;
        const char* module;
    };
    // The class alone does not identify the program: word6 and word2 share OpusApp, and the three
    // WordPerfect rows share theirs. The module name tells them apart.
    const Row rows[] = {
        {"word6", "OpusApp", "WINWORD"},
        {"word2", "OpusApp", "MSWORD"},
        {"wordperfect60", "WordPerfect", "WPWIN60"},
        {"wordperfect61", "WordPerfect", "WPWIN61"},
        {"wordperfect52", "WordPerfect", "WPWINFIL"},
        {"amipro", "AmiProWndA", "AMIPROUI"},
    };
    // In the raw string \n reaches Lua as an escape, and Lua makes the line feed. The document
    // gives it back as CR LF, and the last line feed of the expected output comes from Print.
    const std::string script = R"(
local module = ...
Doc.Insert("typed\nby the macro")
Print(WinGetClass(MacroWindow()) .. "|" .. tostring(ModuleExists(module)) .. "|" .. Doc.Text())
)";
    for (const Row& row : rows) {
        RunOptions options;
        options.in = row.in;
        options.args = {row.module};
        std::ostringstream out, err;
        EXPECT_EQ(runScriptText(options, "in.lua", script, out, err), kRunOk) << row.in << ": " << err.str();
        EXPECT_EQ(out.str(), std::string(row.windowClass) + "|true|typed\r\nby the macro\n") << row.in;
    }
}

// The empty output proves that the name is refused before the script's Print runs.
TEST(RunIn, AProgramItDoesNotKnowIsAUsageError)
{
    RunOptions options;
    options.in = "wordstar";
    std::ostringstream out, err;
    EXPECT_EQ(runScriptText(options, "in.lua", "Print('ran')", out, err), kRunUsage);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("--in names no program the macro can run in: wordstar"), std::string::npos) << err.str();
}
