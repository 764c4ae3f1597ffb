// QUIRADOWNLOADTOAPP into WordPerfect 6.0, 6.1 and 5.2 and Ami Pro 3.0:
// each started from its application table row, given its time to take DDE
// (WordPerfect), and sent its own FileOpen for the file the user named.
#include "core/delivery/download/delivery_results.h"
#include "core/delivery/download/tests/download_session.h"

using namespace core;
using namespace core::tests;
using standin::wordproc::MacroProcessors;

namespace {

// A row gives the name chosen in the research dialog and what the delivery should do with it. The
// module name finds the started run and shows when the program has ended; the window class finds
// its window, first to check that it is maximised and later to close it.
struct ProcessorRow {
    const char* target;  // the research dialog's entry
    const char* module;
    const char* windowClass;
    std::string command;
    // With 4 the command may come no sooner than (4 + 1) * 250 = 1250 after the start, with 2 no
    // sooner than 750. With -1 it has to come in under 250.
    int pauseQuarters;  // -1: no pause before the conversation
};

class DownloadToProcessor : public DownloadSession, public ::testing::WithParamInterface<ProcessorRow> {};

// GoogleTest accepts only letters, digits and underscores in a parameter's name and wants each
// name to differ, so "WordPerfect 6.0" becomes "WordPerfect60". The digits have to stay, since
// they alone tell the WordPerfect rows apart.
std::string rowName(const ::testing::TestParamInfo<ProcessorRow>& info)
{
    std::string name;
    for (const char* p = info.param.target; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)))
            name += *p;
    return name;
}

// The expected commands in the rows below spell this path out again, so a change here has to be
// made in all four of them.
constexpr const char kTarget[] = "C:\\TEMP\\CASE.WPD";

}  // namespace

TEST_P(DownloadToProcessor, StartsTheProgramWaitsAsItNeedsAndSendsItsFileOpen)
{
    const ProcessorRow& row = GetParam();
    m.run([&](const LoadedLibrary& lib) {
        const auto before = m.resources();
        caller = makeCallerWindow("QUIRA-MERVA Office");
        ASSERT_EQ(research(lib, {.target = row.target}), 4);
        answerSaveAs(kTarget);
        EXPECT_EQ(download(lib), delivery::kDelivered);
        m.finishUsers();
        EXPECT_FALSE(lib.state().session.exists());
        const MacroProcessors& programs = MacroProcessors::of(m.machine);
        const auto* run = programs.lastRun(row.module);
        ASSERT_NE(run, nullptr) << row.module << " was not started";
        EXPECT_TRUE(IsZoomed(FindWindow(row.windowClass, nullptr)));
        // The program is a task of its own and may not have taken the command when download()
        // returns. Reading executes() without this wait could find it empty.
        m.machine.scheduler().wait(platform::TaskState::Event, "the program takes its command",
                                   [&] { return !programs.executes().empty(); });
        ASSERT_EQ(programs.executes().size(), 1u);
        const auto& sent = programs.executes()[0];
        EXPECT_EQ(sent.program, row.module);
        EXPECT_EQ(sent.text, row.command);
        EXPECT_EQ(sent.outcome, "");
        // Measured from the program's start to the arrival of the command, so the program's own
        // starting time counts as well. That is why the paused rows check only a lower bound.
        const uint64_t waited = sent.at - run->startedAt;
        if (row.pauseQuarters >= 0)
            EXPECT_GE(waited, static_cast<uint64_t>(row.pauseQuarters + 1) * 250) << "dhPause before connecting";
        else
            EXPECT_LT(waited, 250u) << "no pause";
        const std::string delivered = fileText(kTarget);
        // rfind with position 0 can match only at the very start, so this tests a prefix: the
        // document has to begin the file.
        EXPECT_EQ(delivered.rfind("     223 ARD 14, 9 NVR 20\r\n", 0), 0u) << delivered.substr(0, 100);
        ASSERT_EQ(run->documents.size(), 1u);
        EXPECT_EQ(run->documents[0].text(), delivered);
        EXPECT_EQ(GetModuleHandle("DLGTRAP"), 0) << "the dialog hook library is freed after its pause";

        // The program was started after "before" was taken, so it has to be gone before finish()
        // is given that snapshot.
        PostMessage(FindWindow(row.windowClass, nullptr), WM_CLOSE, 0, 0);
        m.machine.scheduler().wait(platform::TaskState::Event, "the program ends",
                                   [&] { return GetModuleHandle(row.module) == 0; });
        finish(lib, before);
    });
}

// The commands are written out in full and not built from the delivery's templates, so a changed
// quote, separator or format word in a template fails here.
INSTANTIATE_TEST_SUITE_P(
    Rows, DownloadToProcessor,
    ::testing::Values(ProcessorRow{"WordPerfect 6.0", "WPWIN60", "WordPerfect",
                                   "FileOpen(Filename:\"C:\\TEMP\\CASE.WPD\";Format:ANSIText_Windows!)", 4},
                      ProcessorRow{"WordPerfect 6.1", "WPWIN61", "WordPerfect",
                                   "FileOpen(Filename:\"C:\\TEMP\\CASE.WPD\";Format:ANSIText_Windows!)", 4},
                      ProcessorRow{"WordPerfect 5.2", "WPWINFIL", "WordPerfect",
                                   "FileOpen(Filename:\"C:\\TEMP\\CASE.WPD\";AutoDetect:Yes!)", 2},
                      ProcessorRow{"Ami Pro 3.0", "AMIPROUI", "AmiProWndA",
                                   "[FileOpen(\"C:\\TEMP\\CASE.WPD\",5,\"ASCII\")]", -1}),
    rowName);

// The template adds 24 characters around the path, so this 47-character path would make a command
// of 71. The delivery has to refuse it before it creates the target, and report it with the
// message used for a file that cannot be opened.
TEST_F(DownloadSession, AmiProIsNotSentAPathLongerThanItsCommandHolds)
{
    m.run([&](const LoadedLibrary& lib) {
        const auto before = m.resources();
        std::string path = "C:\\TEMP";
        for (int i = 0; i < 3; ++i) {
            // _mkdir makes only the last directory of a path, so each level is made before the
            // next is added. The length goes from 7 to 16, 25 and 34, and the file name adds 13.
            path += "\\ABCDEFGH";
            crt::_mkdir(path.c_str());
        }
        const std::string target = path + "\\ABCDEFGH.SAM";  // 47 characters
        caller = makeCallerWindow("QUIRA-MERVA Office");
        ASSERT_EQ(research(lib, {.target = "Ami Pro 3.0"}), 4);
        std::vector<platform::user::MessageBoxSeen> boxes;
        m.user([&](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
            saveAsStep(u, steps, target);
            boxes.push_back(deliveryMessageStep(u, steps));
        });
        EXPECT_EQ(download(lib), delivery::kTargetFileFailed);
        m.finishUsers();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Unable to open " + target + ".\n");
        EXPECT_FALSE(fileExists(target)) << "nothing is written for a file the program cannot be told";
        // Gives the other tasks a turn, so that a command sent by mistake could arrive before the
        // list is checked.
        Yield();
        EXPECT_TRUE(MacroProcessors::of(m.machine).executes().empty());
        // The refusal comes after the program was started, so Ami Pro is running here and has to
        // be closed like in the successful case.
        PostMessage(FindWindow("AmiProWndA", nullptr), WM_CLOSE, 0, 0);
        m.machine.scheduler().wait(platform::TaskState::Event, "Ami Pro ends",
                                   [&] { return GetModuleHandle("AMIPROUI") == 0; });
        finish(lib, before);
    });
}
