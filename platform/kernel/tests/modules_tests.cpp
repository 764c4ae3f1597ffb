/*
 * Installs module images into a machine through a manifest, then loads and runs them with the
 * Win16 calls. The fixture offers three libraries, of which USERLIB imports BASE; their init and
 * exit callbacks write to one shared trace, which the tests compare with the expected order once
 * the run is over. The other tests build their own image or export to check program start-up,
 * argument conversion and string loading.
 */
#include "platform/kernel/dos.h"
#include "platform/kernel/export_binding.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct Trace {
    std::vector<std::string> log;
};

// Test images keep a pointer to the test's trace in their instance object.
struct CounterState : ModuleInstance {
    // Lives in the module's instance object, so a module that was unloaded and loaded again counts
    // from 0.
    int calls = 0;
};

// The callbacks hold the trace by reference, so it must outlive any machine that may still unload
// the image; the name is captured by copy.
Image counterImage(const std::string& name, Trace& trace, std::vector<Import> imports = {})
{
    Image img;
    img.name = name;
    img.moduleName = name;
    img.kind = ImageKind::Library;
    img.imports = std::move(imports);
    img.makeInstance = [] { return std::make_unique<CounterState>(); };
    img.libMain = [&trace, name](HINSTANCE) {
        trace.log.push_back("init " + name);
        return TRUE;
    };
    img.wep = [&trace, name] { trace.log.push_back("exit " + name); };
    return img;
}

}  // namespace

// The export under test: counts its calls in the library's own instance.
extern "C" int16_t COUNTERCALL()
{
    // COUNTER must be loaded when this runs, and its instance must be the CounterState that
    // counterImage creates. BASE exports the same function, but a call through it would also count
    // in COUNTER's instance.
    Module* self = Machine::current().modules().findByName("COUNTER");
    auto& st = static_cast<CounterState&>(*self->instance);
    return static_cast<int16_t>(++st.calls);
}

class Modules : public ::testing::Test {
protected:
    // Declared before the images and the machine: members are destroyed in reverse order, so exit
    // callbacks run during teardown still find the trace.
    Trace trace;
    Image lib = counterImage("COUNTER", trace);
    Image dep = counterImage("BASE", trace);
    Image user = counterImage("USERLIB", trace, {Import{"BASE.DLL", {"basecall"}, {7}}});
    Machine m;

    void SetUp() override
    {
        // Ordinal 3 is what the test later asks for with MAKEINTRESOURCE(3); the signature "i16:"
        // means an int16_t result and no arguments.
        lib.exports = {{"COUNTERCALL", 3, "i16:", reinterpret_cast<FARPROC>(&COUNTERCALL)}};
        dep.exports = {{"BaseCall", 7, "i16:", reinterpret_cast<FARPROC>(&COUNTERCALL)}};
        Manifest man = kernelManifest();
        man.module("C:\\WINDOWS\\SYSTEM\\COUNTER.DLL", lib)
            .module("C:\\APP\\BASE.DLL", dep)
            .module("C:\\APP\\USERLIB.DLL", user)
            .text("C:\\WINDOWS\\SYSTEM\\JUNK.DLL", "not a module\r\n");
        install(m, man);
    }
};

TEST_F(Modules, ALibraryLoadedAgainStartsAfresh)
{
    m.run("main", [&] {
        HINSTANCE h = LoadLibrary("counter.dll");
        // LoadLibrary reports errors as values below 32, so a real handle is at least 32.
        ASSERT_GE(h, 32);
        auto call = reinterpret_cast<int16_t (*)()>(GetProcAddress(h, "CounterCall"));
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call(), 1);
        EXPECT_EQ(call(), 2);
        EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(h, MAKEINTRESOURCE(3))), reinterpret_cast<void*>(call));
        EXPECT_EQ(LoadLibrary("COUNTER.DLL"), h);
        EXPECT_EQ(GetModuleUsage(h), 2);
        // Usage drops from 2 to 1, so the instance and its count survive and the next call gives
        // 3. The second free unloads it.
        FreeLibrary(h);
        EXPECT_EQ(call(), 3) << "still loaded once";
        FreeLibrary(h);
        EXPECT_EQ(GetModuleHandle("COUNTER"), 0);
        HINSTANCE again = LoadLibrary("COUNTER.DLL");
        auto call2 = reinterpret_cast<int16_t (*)()>(GetProcAddress(again, "COUNTERCALL"));
        EXPECT_EQ(call2(), 1);
        char path[80];
        EXPECT_GT(GetModuleFileName(again, path, sizeof path), 0);
        EXPECT_STREQ(path, "C:\\WINDOWS\\SYSTEM\\COUNTER.DLL");
        FreeLibrary(again);
    });
    // Two real loads give two init/exit pairs; the repeated LoadLibrary of a loaded module adds no
    // entry.
    EXPECT_EQ(trace.log, (std::vector<std::string>{"init COUNTER", "exit COUNTER", "init COUNTER", "exit COUNTER"}));
}

TEST_F(Modules, ALoadTimeImportIsLoadedFirstAndFreedWithItsUser)
{
    m.run("main", [&] {
        HINSTANCE h = LoadLibrary("C:\\APP\\USERLIB.DLL");
        ASSERT_GE(h, 32);
        EXPECT_NE(GetModuleHandle("BASE"), 0);
        FreeLibrary(h);
        EXPECT_EQ(GetModuleHandle("BASE"), 0);
        EXPECT_EQ(GetModuleHandle("USERLIB"), 0);
    });
    // BASE must be ready before USERLIB's own init runs, and the exits go in the reverse order.
    EXPECT_EQ(trace.log, (std::vector<std::string>{"init BASE", "init USERLIB", "exit USERLIB", "exit BASE"}));
}

TEST_F(Modules, FailuresGiveThePlatformsCodes)
{
    m.run("main", [&] {
        struct Row {
            const char* file;
            UINT code;
        };
        // The rows are a missing file, a missing directory, and a file that exists but holds plain
        // text. LoadLibrary and WinExec must answer alike for each.
        for (Row r : {Row{"MISSING.DLL", kLoadFileNotFound}, Row{"C:\\NOWHERE\\X.DLL", kLoadPathNotFound},
                      Row{"JUNK.DLL", kLoadBadFormat}}) {
            EXPECT_EQ(LoadLibrary(r.file), r.code) << r.file;
            EXPECT_EQ(WinExec(r.file, SW_SHOW), r.code) << r.file;
        }
    });
}

TEST_F(Modules, AMissingImportFailsTheLoadAndLeavesNothingLoaded)
{
    m.run("main", [&] {
        // Deleting the host file after installation makes only the import missing. USERLIB.DLL
        // itself is still there, so the code reports the import's failure, and the empty list
        // shows USERLIB was not left half loaded.
        std::filesystem::remove(*m.dos().hostPath("C:\\APP\\BASE.DLL"));
        EXPECT_EQ(LoadLibrary("C:\\APP\\USERLIB.DLL"), kLoadFileNotFound);
        EXPECT_TRUE(m.modules().loaded().empty());
    });
}

TEST_F(Modules, LibrariesLoadedByATaskGoWhenItEnds)
{
    m.run("main", [&] {
        bool loaded = false;
        // The task ends without calling FreeLibrary, so its reference has to be released by the
        // task's end.
        m.startTask("program", [&] { loaded = LoadLibrary("COUNTER.DLL") >= 32; });
        m.scheduler().wait(TaskState::Message, "program", [&] { return loaded; });
        Yield();
        EXPECT_EQ(GetModuleHandle("COUNTER"), 0);
    });
}

namespace {

struct ProgramState : ModuleInstance {
    int started = 0;
};

}  // namespace

TEST(Programs, WinExecReturnsWhileTheProgramBlocksDeepInItsStartUp)
{
    Machine m;
    Trace trace;
    bool closeDialog = false;
    Image prog;
    prog.name = "SLOWAPP";
    prog.moduleName = "SLOWAPP";
    prog.kind = ImageKind::Program;
    prog.makeInstance = [] { return std::make_unique<ProgramState>(); };
    prog.winMain = [&](HINSTANCE, HINSTANCE, LPSTR args, int) {
        trace.log.push_back(std::string("start ") + args);
        // A modal loop inside the start-up, before the main loop.
        m.scheduler().wait(TaskState::Message, "modal dialog", [&] { return closeDialog; });
        trace.log.push_back("dialog closed");
        return 0;
    };
    install(m, kernelManifest().module("C:\\SLOW\\SLOWAPP.EXE", prog));
    m.run("main", [&] {
        // The command line omits .EXE, and the part after the space reaches winMain as "/d".
        // WinExec returns when the program first blocks, here in the modal wait, so "start /d" is
        // logged before "WinExec returned".
        UINT r = WinExec("C:\\SLOW\\SLOWAPP /d", SW_SHOW);
        EXPECT_GE(r, 32u);
        trace.log.push_back("WinExec returned");
        EXPECT_NE(GetModuleHandle("SLOWAPP"), 0);
        // The flag satisfies the program's wait, and one Yield is enough for it to log, return
        // from winMain and take its module along.
        closeDialog = true;
        Yield();
        EXPECT_EQ(GetModuleHandle("SLOWAPP"), 0) << "the module goes with its last task";
    });
    EXPECT_EQ(trace.log, (std::vector<std::string>{"start /d", "WinExec returned", "dialog closed"}));
    auto execs = m.events().ofKind("exec");
    // An ASSERT, because execs[0] is read next and must exist.
    ASSERT_EQ(execs.size(), 1u);
    EXPECT_EQ(execs[0].get("commandline"), "C:\\SLOW\\SLOWAPP /d");
}

namespace {
// Moves each character up by one and stops at size - 1 to leave room for the terminator, so size
// must be at least 1. The result mixes the count with hwnd, so every parameter affects what the
// test sees: 3 characters and hwnd 100 give 103.
extern "C" int16_t SAMPLEEXPORT(uint16_t hwnd, const char* text, char* out, int16_t size)
{
    int n = 0;
    for (; text[n] && n < size - 1; ++n)
        out[n] = static_cast<char>(text[n] + 1);
    out[n] = '\0';
    return static_cast<int16_t>(n + hwnd);
}
}  // namespace

TEST(ExportBinding, TheSignatureAndInvokerComeFromTheFunction)
{
    Export e = exportOf<&SAMPLEEXPORT>("SampleExport", 12);
    // The result type comes first, then one code per parameter: uint16_t is u16, const char* is
    // str, a writable char* is buf, int16_t is i16.
    EXPECT_EQ(e.signature, "i16:u16,str,buf,i16");
    char out[8];
    // Arguments travel as pointer-sized integers in parameter order; the invoker turns each back
    // into its real type.
    intptr_t args[] = {100, reinterpret_cast<intptr_t>("HAL"), reinterpret_cast<intptr_t>(out), 8};
    EXPECT_EQ(e.invoke(args), 103);
    EXPECT_STREQ(out, "IBM");
}

TEST(ModuleResources, LoadStringReadsTheModulesScriptAndCutsToTheBuffer)
{
    static const char kScript[] = "STRINGTABLE\nBEGIN\n  1006 \"QUIRA-MERVA is not responding. Restart it?\"\nEND\n";
    Image img;
    img.name = "STRINGS";
    img.moduleName = "STRINGS";
    img.resourceScript = kScript;
    img.resourceFile = "strings.rc";
    Machine m;
    install(m, kernelManifest().module("C:\\WINDOWS\\SYSTEM\\STRINGS.DLL", img));
    m.run("main", [&] {
        HINSTANCE h = LoadLibrary("STRINGS.DLL");
        char buf[12];
        // Filling the buffer first means a missing terminator would show up in the comparison.
        std::memset(buf, 'x', sizeof buf);
        // Twelve bytes hold 11 characters and the terminator, which cuts the text right after
        // "QUIRA-MERVA".
        EXPECT_EQ(LoadString(h, 1006, buf, sizeof buf), 11);
        EXPECT_STREQ(buf, "QUIRA-MERVA");
        // An id absent from the table gives 0 and also wipes the text left by the previous call.
        EXPECT_EQ(LoadString(h, 1007, buf, sizeof buf), 0);
        EXPECT_STREQ(buf, "");
        FreeLibrary(h);
    });
}
