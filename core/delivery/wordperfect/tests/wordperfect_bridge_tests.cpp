// The WordPerfect variants as a WordPerfect macro calls them: load the
// link, call, read the texts back from the macro variables "WPTmpVar1" to
// "WPTmpVar5", free the link.
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/kernel/export_binding.h"
#include "platform/user/menu_api.h"
#include "standins/shwin20/shwin20.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace core;
using namespace core::tests;

namespace {

using NoArgs = int16_t (*)();
using IniTextProc = const char* (*)(const char*, const char*, const char*);
using LobsterProc = const char* (*)(const char*, int16_t);
using LastCharProc = int16_t (*)(const char*, const char*);
using FilesProc = int16_t (*)(const char*);
using MenuStringProc = int16_t (*)(HMENU, uint16_t, char*, int16_t, uint16_t);
using WpDialogProc = int16_t (*)(HWND, const char*, const char*, const char*, const char*, int16_t, const char*);
using VariableProc = const char* (*)(const char*);

// The word processor's side: it has SHWIN20.DLL loaded itself and reads
// its macro variables.
class WordPerfectSide {
public:
    WordPerfectSide() : module_(LoadLibrary(standin::shwin20::kLibraryPath)) {}
    ~WordPerfectSide()
    {
        // LoadLibrary answers a value below 32 as an error code, so only a real module handle is
        // given back.
        if (module_ >= 32)
            FreeLibrary(module_);
    }
    // An empty optional means the library had no text for the name, which is different from a
    // variable stored as an empty text. It also comes back when the reading export cannot be
    // found.
    std::optional<std::string> variable(const char* name) const
    {
        auto read = reinterpret_cast<VariableProc>(GetProcAddress(module_, "WmacVariableText"));
        const char* text = read ? read(name) : nullptr;
        return text ? std::optional<std::string>(text) : std::nullopt;
    }

private:
    HINSTANCE module_;
};

class BridgeMachine : public QuiraVkMachine {
public:
    // With false the machine starts without the library, so that a test can load against nothing
    // or install an image of its own.
    explicit BridgeMachine(bool withShwin20 = true)
    {
        if (withShwin20)
            platform::install(machine, standin::shwin20::shwin20Manifest());
    }
};

}  // namespace

TEST(WordPerfectBridge, WrappersStoreTheirTextArgumentsAfterTheCall)
{
    BridgeMachine m;
    m.run([&](const LoadedLibrary& lib) {
        WordPerfectSide wp;
        // The link has to be made before the calls below, because the wrappers store nothing
        // without it.
        ASSERT_EQ(lib.proc<NoArgs>("WPQUIRALOADDLL")(), 1);
        WritePrivateProfileString("Briefs", "Folder", "C:\\BRIEFS", "TEST.INI");

        EXPECT_STREQ(lib.proc<IniTextProc>("WPDGETINITEXT")("Briefs", "Folder", "TEST.INI"), "C:\\BRIEFS");
        EXPECT_EQ(wp.variable("WPTmpVar1"), "Briefs");
        EXPECT_EQ(wp.variable("WPTmpVar2"), "TEST.INI");  // the key is not stored, the value only answered

        // The answer is the position of the last match counted from 1: the second backslash of
        // C:\WIN\X.INI is its 7th character.
        EXPECT_EQ(lib.proc<LastCharProc>("WPDLASTCHAR")("C:\\WIN\\X.INI", "\\"), 7);
        EXPECT_EQ(wp.variable("WPTmpVar1"), "C:\\WIN\\X.INI");

        const std::string lobster = lib.proc<LobsterProc>("WPDLOBSTER")("A&B", 3);
        EXPECT_EQ(lobster, "A&&B");
        EXPECT_EQ(wp.variable("WPTmpVar1"), "A&B");  // the argument, not the result

        // A pattern that finds no files answers 0, and its text is stored all the same.
        EXPECT_EQ(lib.proc<FilesProc>("WPDGETFILES")("C:\\NOSUCH\\*.*"), 0);
        EXPECT_EQ(wp.variable("WPTmpVar1"), "C:\\NOSUCH\\*.*");

        HMENU menu = CreatePopupMenu();
        AppendMenu(menu, MF_STRING, 7, "&Research...");
        char buffer[40] = {};
        // The count includes the ampersand: one for it, eight for "Research" and three for the
        // dots make 12. The buffer is filled by the call itself, so the variable can hold the
        // item's text only if the store comes afterwards.
        EXPECT_EQ(lib.proc<MenuStringProc>("WPGETMENUSTRING")(menu, 7, buffer, sizeof buffer, MF_BYCOMMAND), 12);
        EXPECT_EQ(wp.variable("WPTmpVar1"), "&Research...");
        DestroyMenu(menu);

        EXPECT_EQ(lib.proc<NoArgs>("WPQUIRAFREEDLL")(), 1);
        EXPECT_EQ(lib.proc<NoArgs>("WPQUIRAFREEDLL")(), 1);  // a second free does nothing more
    });
    // Counted after the run: a global block left behind by one of the stores above would show up
    // here.
    EXPECT_EQ(m.resources()["global"], 0);
}

// The first half calls a wrapper before any link was made, the second after the link was freed. In
// both the ordinary answer must still come back.
TEST(WordPerfectBridge, WithoutTheLinkTheCallIsMadeAndNothingStored)
{
    BridgeMachine m;
    m.run([&](const LoadedLibrary& lib) {
        // This side holds its own load of the library, so the variables stay readable while the
        // bridge has no link, and outlive the bridge's free further down.
        WordPerfectSide wp;
        WritePrivateProfileString("Briefs", "Folder", "C:\\BRIEFS", "TEST.INI");
        EXPECT_STREQ(lib.proc<IniTextProc>("WPDGETINITEXT")("Briefs", "Folder", "TEST.INI"), "C:\\BRIEFS");
        EXPECT_EQ(wp.variable("WPTmpVar1"), std::nullopt);
        // Freed, the link stores nothing again.
        ASSERT_EQ(lib.proc<NoArgs>("WPQUIRALOADDLL")(), 1);
        lib.proc<LastCharProc>("WPDLASTCHAR")("one", "e");
        lib.proc<NoArgs>("WPQUIRAFREEDLL")();
        lib.proc<LastCharProc>("WPDLASTCHAR")("two", "o");
        // "one" was stored while the link stood. Had the call after the free stored anything,
        // "two" would be here.
        EXPECT_EQ(wp.variable("WPTmpVar1"), "one");
    });
}

TEST(WordPerfectBridge, LoadingFailsWithoutTheLibraryOrOneOfItsCalls)
{
    {
        BridgeMachine m(false);
        m.run([&](const LoadedLibrary& lib) { EXPECT_EQ(lib.proc<NoArgs>("WPQUIRALOADDLL")(), 0); });
    }
    {
        BridgeMachine m(false);
        platform::Image partial = standin::shwin20::shwin20Image();
        // Only ordinals 1, 2 and 4 are exported. The library itself loads, but one of the four
        // lookups fails, which must make the whole load answer 0.
        partial.exports = {platform::exportOf<&W6azTowz>("W6azTowz", 1),
                           platform::exportOf<&WmacSymbolGet>("WmacSymbolGet", 2),
                           platform::exportOf<&WmacSymbolUnlock>("WmacSymbolUnlock", 4)};
        platform::Manifest manifest;
        manifest.module(standin::shwin20::kLibraryPath, partial);
        platform::install(m.machine, manifest);
        m.run([&](const LoadedLibrary& lib) {
            EXPECT_EQ(lib.proc<NoArgs>("WPQUIRALOADDLL")(), 0);
            // The library without all four calls is not kept loaded.
            EXPECT_EQ(GetModuleHandle(standin::shwin20::kModuleName), 0);
        });
    }
}

TEST(WordPerfectBridge, AStoreWithoutMemoryLeavesTheVariableAsItWas)
{
    BridgeMachine m;
    m.run([&](const LoadedLibrary& lib) {
        WordPerfectSide wp;
        ASSERT_EQ(lib.proc<NoArgs>("WPQUIRALOADDLL")(), 1);
        // Gives the variable a known text first, so that a failed store can be told from one that
        // emptied or replaced it.
        lib.proc<LastCharProc>("WPDLASTCHAR")("kept", "k");
        // With 1 the first allocation of the store fails, with 2 the first succeeds and the second
        // fails, so both ways out of the store are taken.
        for (int failing : {1, 2}) {  // the name's block, then the text's
            m.machine.faults().failGlobalAllocation(failing);
            // The failed store does not touch the answer: "t" is still found at position 4 of
            // "lost".
            EXPECT_EQ(lib.proc<LastCharProc>("WPDLASTCHAR")("lost", "t"), 4);
            EXPECT_EQ(wp.variable("WPTmpVar1"), "kept") << failing;
        }
        lib.proc<NoArgs>("WPQUIRAFREEDLL")();
    });
    // In the second round one block was already allocated when the other failed. A count of 0
    // shows that the early way out releases it too.
    EXPECT_EQ(m.resources()["global"], 0);
}

TEST(WordPerfectBridge, WpQuiraDialogStoresAllFiveTextsWithAnEmptyClient)
{
    BridgeMachine m;
    int16_t result = -99;
    m.run([&](const LoadedLibrary& lib) {
        WordPerfectSide wp;
        ASSERT_EQ(lib.proc<NoArgs>("WPQUIRALOADDLL")(), 1);
        const HWND caller = makeCallerWindow("WordPerfect - [Document1]");
        // The cancelling user is set up before the call, because the dialog runs its modal loop
        // inside the call and would otherwise have nobody to close it.
        m.cancelResearchDialog();
        result =
            lib.proc<WpDialogProc>("WPQUIRADIALOG")(caller, "123 NVR 456", "", "WordPerfect", "6.1", 0, "extra words");
        m.finishUsers();
        EXPECT_EQ(wp.variable("WPTmpVar1"), "123 NVR 456");
        // An empty client counts as a text to store: a variable never written would read as no
        // value and fail this comparison.
        EXPECT_EQ(wp.variable("WPTmpVar2"), "");
        EXPECT_EQ(wp.variable("WPTmpVar3"), "WordPerfect");
        EXPECT_EQ(wp.variable("WPTmpVar4"), "6.1");
        EXPECT_EQ(wp.variable("WPTmpVar5"), "extra words");
        lib.endSession();
        lib.proc<NoArgs>("WPQUIRAFREEDLL")();
        DestroyWindow(caller);
    });
    // The same request goes through the ordinary entry on a second machine, also cancelled, so
    // that nothing left by the first session can influence the answer it is compared with.
    const int16_t direct = [&] {
        QuiraVkMachine plain;
        int16_t r = -99;
        plain.run([&](const LoadedLibrary& lib) {
            const HWND caller = makeCallerWindow("WordPerfect - [Document1]");
            plain.cancelResearchDialog();
            r = lib.dialog(caller, "123 NVR 456", "", "WordPerfect", 0);
            plain.finishUsers();
            lib.endSession();
            DestroyWindow(caller);
        });
        return r;
    }();
    EXPECT_EQ(result, direct);  // QUIRADIALOG's answer, unchanged
}
