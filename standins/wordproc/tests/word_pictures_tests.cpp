// Pictures of the word processors as a person sees them, compared with
// golden images that someone has looked at: Word with a research client
// screen pasted in the fixed-pitch face and its QUIRA-MERVA menu open, and
// WordPerfect with a document.
#include "standins/wordproc/macro_processors.h"
#include "standins/wordproc/processor_windows.h"
#include "standins/wordproc/word_control.h"
#include "standins/wordproc/word_processor.h"
#include "standins/wordproc/wordproc_program.h"

#include "platform/gdi/golden_image.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/paint_api.h"
#include "platform/user/scripted_user.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

using namespace standin::wordproc;

namespace {

// A screen of the research client as the citation check pastes it: its
// columns line up only in a fixed-pitch face.
constexpr const char* kPastedScreen = "QUIRASEE             214 ARD 771                          Page  1 of  3\n"
                                      "\n"
                                      "        Orsolan Freight Ltd. v. Harbour Board of Tessaly\n"
                                      "\n"
                                      "Court:    Court of Appeal              Decided:  12 March 1979\n"
                                      "Judges:   Orlen J.A., Vasquez J.A.     Docket:   CA-1978-0441\n"
                                      "\n"
                                      "  1  Contract - carriage of goods - limitation clause\n"
                                      "  2  Negligence - duty of the harbour master\n"
                                      "  3  Costs - follow the event\n";

// Takes a picture of the window as it is at the moment of the call, so the caller must first bring
// it into the wanted state. The expected image is read from the source tree by file name, and a
// mismatch is reported with the comparison's own message.
void expectLooksAsBefore(HWND window, const char* golden)
{
    auto shot = platform::user::snapshotWindow(window);
    // Ends the helper before the null snapshot would be dereferenced; the calling test itself goes
    // on.
    ASSERT_NE(shot, nullptr);
    auto result = platform::gdi::compareWithGolden(
        *shot, platform::gdi::sourceTreePath(std::string("standins/wordproc/tests/golden/") + golden));
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace

// The picture needs a menu that is open while it is taken, so a separate user task opens it, takes
// the picture and closes it again.
TEST(WordPictures, APastedScreenInTheFixedFaceWithTheQuiraMervaMenuOpen)
{
    platform::Machine m;
    platform::install(m, platform::kernelManifest().append(wordManifest()));
    m.run("main", [&] {
        auto& control = WordControl::of(m);
        ASSERT_EQ(control.start(SW_SHOWNORMAL), "");
        HWND word = control.window();
        control.inWord(
            [](WordProcessor& w) {
                // Goes through the same command the menu item sends, inside Word's task, so the
                // pasted text is shown in the fixed-pitch face with its columns in line.
                w.onCommand(301);  // Format > Fixed-Pitch Font
                w.insert(kPastedScreen);
            },
            "paste");
        HTASK user = platform::user::startUser(m, [&](platform::user::ScriptedUser& u) {
                         // Keys go to the active window, so Word has to be made active before the
                         // Alt key is sent.
                         SetActiveWindow(word);
                         // "%" stands for Alt; the M is the mnemonic in "QUIRA-&MERVA".
                         u.send("%m");
                         expectLooksAsBefore(word, "word-menu-open-fixed-face.png");
                         // The menu is closed only after the picture, and before the test posts
                         // WM_CLOSE to Word.
                         u.send("{ESC}");
                     }).handle();
        // The user's steps refer to word by reference, and the close below may come only when they
        // are done.
        platform::user::pumpUntilEnded({user});
        PostMessage(word, WM_CLOSE, 0, 0);
        m.scheduler().wait(platform::TaskState::Event, "Word ends", [&] { return !control.running(); });
    });
}

TEST(WordPictures, WordPerfectWithADocument)
{
    platform::Machine m;
    platform::install(m, platform::kernelManifest().append(macroProcessorsManifest()));
    m.run("main", [&] {
        ASSERT_GT(WinExec(wordPerfect60().programPath, SW_SHOWNORMAL), 31u);
        auto& programs = MacroProcessors::of(m);
        // Fails if the text could not be inserted because the program was not reached. An ASSERT,
        // since a picture of an empty window would only give a confusing mismatch.
        ASSERT_TRUE(programs.inProgram(
            "WPWIN60",
            [](ProcessorWindows& w) {
                w.insert("Memorandum\n\nThe court in Orsolan Freight Ltd. v. Harbour Board of Tessaly, 214 ARD 771,"
                         "\nheld the limitation clause valid.");
            },
            "type"));
        HWND frame = FindWindow(wordPerfect60().windowClass, nullptr);
        // Paints at once whatever the insert has left invalid, so the snapshot shows the new text
        // and not the window before it.
        UpdateWindow(frame);
        expectLooksAsBefore(frame, "wordperfect-document.png");
        PostMessage(frame, WM_CLOSE, 0, 0);
        // The end is recognized by the module: its handle becomes 0 once the program is unloaded.
        m.scheduler().wait(platform::TaskState::Event, "WordPerfect ends",
                           [] { return GetModuleHandle("WPWIN60") == 0; });
    });
}
