/*
 * Runs Lua scripts against a simulated machine and checks what they print or the error they end
 * with. Most tests go through one helper that builds a new machine, installs a small sample
 * library, runs the script as a task and hands back success, output and last error, so runs share
 * nothing but the constant library image. The test that counts task records builds its own
 * machine, since it must look at the scheduler while the script runs. Waits pass in virtual time,
 * so expected times are compared exactly.
 */
#include "host/lua/lua_host.h"

#include "platform/kernel/export_binding.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace platform;

namespace {

// The answer points into a buffer of the function's own, so it holds only until the next call on
// the same thread. Texts longer than 63 characters are cut.
extern "C" const char* SAMPLEUPPER(const char* text)
{
    static thread_local char out[64];  // the sample's own result buffer
    std::strncpy(out, text, sizeof out - 1);
    out[sizeof out - 1] = '\0';
    AnsiUpper(out);
    return out;
}

// Gives the marshalling tests an output buffer and a result in one call. With size 4 the copy
// writes "fill", then the last byte becomes the terminator, which leaves "fil".
extern "C" int16_t SAMPLEFILL(char* buffer, int16_t size)
{
    std::strncpy(buffer, "filled", static_cast<size_t>(size));
    // A size of 0 has no last byte to terminate.
    if (size > 0)
        buffer[size - 1] = '\0';
    return 7;
}

// Built on first use and kept until the program ends, so it outlives each machine it is installed
// on.
const Image& sampleImage()
{
    static const Image image = [] {
        Image img;
        img.name = "SAMPLE";
        img.moduleName = "SAMPLE";
        img.exports = {exportOf<&SAMPLEUPPER>("SampleUpper", 1), exportOf<&SAMPLEFILL>("SampleFill", 2)};
        return img;
    }();
    return image;
}

struct ScriptRun {
    bool ok = false;
    std::string error;
    std::string output;
};

// Runs the text as test.lua with the single argument "a1". A failed script is an ordinary result
// here: the caller looks at ok and error.
ScriptRun runScript(const std::string& text)
{
    Machine m;
    // The library has to be on the machine before the script runs, or Declare and Call could not
    // load it.
    install(m, kernelManifest().module("C:\\WINDOWS\\SYSTEM\\SAMPLE.DLL", sampleImage()));
    // Declared after the machine, so it is destroyed first; the host's closing steps still use the
    // machine.
    host::LuaHost lua(m);
    ScriptRun r;
    lua.write = [&](const std::string& s) { r.output += s; };
    // The script runs inside a task because its waits hand control to the scheduler.
    m.run("macro", [&] { r.ok = lua.runMain("test.lua", text, {"a1"}); });
    r.error = lua.lastError();
    return r;
}

}  // namespace

TEST(LuaHost, DeclaredExportsMarshalTextsResultsAndBuffers)
{
    ScriptRun r = runScript(R"(
        local up = Declare("SAMPLE.DLL", "sampleupper")
        Print(up("abc \xe9"))
        Print(Call("SAMPLE.DLL", "SampleFill", 4, 4))
        Print(PCall("SAMPLE.DLL", "SampleFill", "x", 4))
        Print(select('#', ...), ..., arg[1])
    )");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.output,
              "ABC \xC9\n"  // ANSI é upper-cases to É
              "7\tfil\n"
              "nil\ttest.lua:5: SampleFill: argument 1 must be an integer, got string\n"
              "1\ta1\ta1\n");
}

TEST(LuaHost, MisuseFailsWithTheScriptsLine)
{
    struct Row {
        const char* script;
        const char* message;
    };
    for (Row row : {Row{"Declare('SAMPLE.DLL', 'Nope')", "test.lua:1: library SAMPLE.DLL has no export Nope"},
                    Row{"\nDeclare('MISSING.DLL', 'X')", "test.lua:2: cannot load library MISSING.DLL (error 2)"},
                    Row{"Call('SAMPLE.DLL', 'SampleFill')", "test.lua:1: SampleFill takes 2 arguments, got 0"},
                    Row{"error('boom')", "test.lua:1: boom"}, Row{"x = = 1", "test.lua:1:"}}) {
        ScriptRun r = runScript(row.script);
        EXPECT_FALSE(r.ok) << row.script;
        EXPECT_NE(r.error.find(row.message), std::string::npos) << row.script << " gave " << r.error;
    }
}

TEST(LuaHost, TheSandboxHasNoIoOsRequireOrBinaryChunks)
{
    // The load of dumped bytecode answers nil and a reason instead of raising, so the script goes
    // on to show that source text still loads.
    ScriptRun r = runScript(R"(
        Print(io, os, require, dofile, loadfile, package, debug)
        Print(load(string.dump(function() end)))
        Print(load("return 1 + 1")())
    )");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.output.substr(0, r.output.find('\n')), "nil\tnil\tnil\tnil\tnil\tnil\tnil");
    EXPECT_NE(r.output.find("attempt to load a binary chunk"), std::string::npos) << r.output;
    // The line breaks on both sides make the 2 match a whole printed line, not a digit within
    // another one.
    EXPECT_NE(r.output.find("\n2\n"), std::string::npos) << r.output;
}

TEST(LuaHost, UsersRunWhileTheMacroWaitsAndTimeIsVirtual)
{
    ScriptRun r = runScript(R"(
        local t = TimerInit()
        User(function() Sleep(60000); Print("user at", TimerDiff(t)) end)
        Sleep(61000)
        Print("macro at", TimerDiff(t), UserDone())
    )");
    ASSERT_TRUE(r.ok) << r.error;
    // The user wakes at 60000 and the macro at 61000, so the user prints first and is done by the
    // time the macro asks.
    EXPECT_EQ(r.output, "user at\t60000\nmacro at\t61000\ttrue\n");
}

TEST(LuaHost, ManyUserSessionsLeaveNoTasksBehind)
{
    Machine m;
    host::LuaHost lua(m);
    std::vector<size_t> records;
    // Each Print takes a sample of the scheduler's task records; the text itself is ignored.
    lua.write = [&](const std::string&) { records.push_back(m.scheduler().taskRecords()); };
    bool ok = false;
    m.run("macro", [&] {
        ok = lua.runMain("test.lua", R"(
            for session = 1, 500 do
                User(function() Sleep(10) end)
                while not UserDone() do Sleep(1) end
                if session % 100 == 0 then Print(session) end
            end
        )",
                         {});
    });
    ASSERT_TRUE(ok) << lua.lastError();
    // 500 sessions with a Print at every hundredth give five samples.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_LE(records.back(), 2u) << "the macro, and at most the user that just ended";
    // One record left behind per session would make the last sample 400 higher than the first.
    EXPECT_EQ(records.front(), records.back());
}

TEST(LuaHost, CoroutinesWaitInsideTheirTasks)
{
    // A coroutine that waits hands the baton away from deep inside the
    // interpreter; the macro's and a user's coroutines interleave by their
    // virtual times and each resumes where it waited.
    ScriptRun r = runScript(R"(
        local log, start = {}, TimerInit()
        local function ticker(name, ms)
            return coroutine.wrap(function()
                for i = 1, 3 do Sleep(ms); coroutine.yield(name .. i .. "@" .. TimerDiff(start)) end
            end)
        end
        -- Each entry is taken before its place in the log is chosen: the
        -- other task may add one while this one waits.
        local function take(co) local entry = co(); log[#log + 1] = entry end
        User(function()
            local co = ticker("u", 10)
            for _ = 1, 3 do take(co) end
        end)
        local co = ticker("m", 14)
        for _ = 1, 3 do take(co) end
        while not UserDone() do Sleep(1) end
        Print(table.concat(log, " "))
    )");
    ASSERT_TRUE(r.ok) << r.error;
    // The user's entries fall at 10, 20 and 30 and the macro's at 14, 28 and 42; merged by time
    // they give this order.
    EXPECT_EQ(r.output, "u1@10 m1@14 u2@20 m2@28 u3@30 m3@42\n");
}

TEST(LuaHost, AScriptEndingWhileAUserWaitsFails)
{
    // The macro ends at 1000 ms with 4000 ms of the user's sleep still to go.
    ScriptRun r = runScript("User(function() Sleep(5000) end) Sleep(1000)");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("the script ended while a user still waits: user1 in Sleep"), std::string::npos) << r.error;
}

TEST(LuaHost, MachineFunctionsReachFilesProfilesAndTheEnvironment)
{
    ScriptRun r = runScript(R"(
        assert(IniWrite("QUIRA-VK.INI", "OPTIONS", "Timeout", "30"))
        Print(IniRead("QUIRA-VK.INI", "options", "timeout"), IniRead("QUIRA-VK.INI", "OPTIONS", "x", "d"))
        local rows = IniReadSection("C:\\WINDOWS\\QUIRA-VK.INI", "OPTIONS")
        Print(#rows, rows[1].key, rows[1][2])
        assert(FileWrite("C:\\TEMP\\A.TXT", "line\r\n"))
        Print(FileExists("C:\\TEMP\\A.TXT"), #FileRead("C:\\TEMP\\A.TXT"), FileRead("C:\\NONE.TXT"))
        EnvSet("QUIRA", "x"); Print(EnvGet("quira"))
        Print(Resources().file, Resources().global)
        SetClock("2026-01-02 03:04:05")
    )");
    ASSERT_TRUE(r.ok) << r.error;
    // The profile answers for other letter case and for its full path under C:\WINDOWS, and a
    // missing key gives the default "d". The file's 6 bytes are "line" with CR and LF. Reading a
    // missing file gives nil and a reason instead of ending the script.
    EXPECT_EQ(r.output, "30\td\n1\tTimeout\t30\ntrue\t6\tnil\tcannot open C:\\NONE.TXT\nx\n0\t0\n");
}

TEST(LuaHost, AnUnknownNameSuggestsTheNearestKnownOne)
{
    struct Case {
        const char* script;
        const char* expected;
    };
    // The cases cover a slip in a global, wrong letter case, fields of two tables and an option
    // name. Frobnicate and Colour resemble nothing known, so they get a pointer or the list of
    // options instead of a suggestion.
    const Case cases[] = {
        {"ControlClik(1, 1)", "(global 'ControlClik'); did you mean ControlClick?"},
        {"winwait('x')", "(global 'winwait'); did you mean WinWait?"},
        {"Doc.Savee('C:\\\\X.DOC')", "(field 'Savee'); did you mean Doc.Save?"},
        {"Quira.Trasncript()", "(field 'Trasncript'); did you mean Quira.Transcript?"},
        {"Frobnicate()", "(global 'Frobnicate'); no function of that name (host/API.md lists them)"},
        {"Opt('WinWaitTimeuot', 5)", "unknown option WinWaitTimeuot; did you mean WinWaitTimeout?"},
        {"Opt('Colour')", "unknown option Colour (the options are"},
    };
    for (const Case& c : cases) {
        ScriptRun r = runScript(c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.script << " gave: " << r.error;
    }
}

TEST(LuaHost, AFailedStepAnswersNilAndItsReasonOrRaisesWhenAsked)
{
    ScriptRun r = runScript(R"(
        Print(FreeLibrary("NOSUCH.DLL"))
        Print(Opt("StepFailure", "raise"))
        Print(pcall(FreeLibrary, "NOSUCH.DLL"))
        Print(Opt("StepFailure", "answer"))
        Print(pcall(Opt, "StepFailure", "sometimes"))
    )");
    ASSERT_TRUE(r.ok) << r.error;
    // Opt answers the value it replaces, so switching to "raise" prints "answer" and switching
    // back prints "raise". Only the raised form of the failure carries the script's line and the
    // function's name.
    EXPECT_EQ(r.output, "nil\tlibrary NOSUCH.DLL was not declared\n"
                        "answer\n"
                        "false\ttest.lua:4: FreeLibrary: library NOSUCH.DLL was not declared\n"
                        "raise\n"
                        "false\ttest.lua:6: Opt: StepFailure is \"raise\" or \"answer\"\n");
}
