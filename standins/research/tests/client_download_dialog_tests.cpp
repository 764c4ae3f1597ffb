// The research client's "Download to File" dialog, opened by its menu
// command or Ctrl+D, filled by a user and confirmed with its command 769.
#include "standins/research/control.h"
#include "standins/research/dde_server.h"
#include "standins/research/download_dialog.h"
#include "standins/research/frame_window.h"
#include "standins/research/research_program.h"

#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/leftovers.h"
#include "platform/user/scripted_user.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <functional>

using namespace standin::research;
using platform::Machine;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

const WindowQuery kDialog = WindowQuery::parse("[CLASS:#32770; TITLE:Download to File]");

class DownloadDialog : public ::testing::Test {
protected:
    Machine m;

    void SetUp() override
    {
        platform::Manifest manifest = platform::kernelManifest();
        manifest.append(researchClientManifest());
        platform::install(m, manifest);
    }
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(m), ""); }

    // Starts the client, lets `open` make it open its dialog while `user`
    // answers it, then closes the client.
    void run(const std::function<void(HWND frame)>& open, const std::function<void(ScriptedUser&, DialogSteps&)>& user)
    {
        m.run("system", [&] {
            ASSERT_GE(WinExec(kProgramPath, SW_SHOWNORMAL), 32u);
            HWND frame = FindWindow(kFrameClass, kFrameTitle);
            ASSERT_NE(frame, 0);
            platform::Task& person = platform::user::startUser(m, [&](ScriptedUser& u) {
                DialogSteps steps(u);
                user(u, steps);
            });
            open(frame);
            platform::user::pumpUntilEnded({person.handle()});
            ResearchClientControl::of(m).close();
            m.scheduler().wait(platform::TaskState::Event, "QUIRA ends", [] { return GetModuleHandle("QUIRA") == 0; });
        });
    }

    std::string screenText()
    {
        std::string text;
        for (const std::string& line : ResearchClientControl::of(m).screen())
            text += line + "\r\n";
        return text;
    }

    std::string fileText(const std::string& dosPath)
    {
        std::string text;
        m.run("reader", [&] {
            OFSTRUCT of{};
            HFILE f = OpenFile(dosPath.c_str(), &of, OF_READ);
            ASSERT_NE(f, HFILE_ERROR) << dosPath;
            char buffer[4096];
            for (UINT n; (n = _lread(f, buffer, sizeof buffer)) > 0 && n != HFILE_ERROR;)
                text.append(buffer, n);
            _lclose(f);
        });
        return text;
    }
};

void post(HWND frame) { PostMessage(frame, WM_COMMAND, kDownloadToFileCommand, 0); }

TEST_F(DownloadDialog, ItsCommandSavesTheScreenUnderTheNameTyped)
{
    run(post, [](ScriptedUser& u, DialogSteps& steps) {
        HWND dialog = u.waitWindow(kDialog);
        steps.typeInto(dialog, kDownloadFileNameField, "CITES.TXT");
        steps.check(dialog, kDownloadReplaceBox, true);
        steps.check(dialog, kDownloadAllScreensBox, true);
        steps.click(dialog, kDownloadConfirmCommand);
        u.waitClose(kDialog);
    });
    const auto& downloads = ResearchClientControl::of(m).downloads();
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].fileName, "CITES.TXT");
    EXPECT_EQ(downloads[0].path, std::string(kDownloadDirectory) + "\\CITES.TXT") << "a bare name: the download folder";
    EXPECT_FALSE(downloads[0].append);
    EXPECT_TRUE(downloads[0].replace);
    EXPECT_FALSE(downloads[0].currentScreenOnly);
    EXPECT_TRUE(downloads[0].allScreens);
    EXPECT_EQ(fileText(downloads[0].path), screenText());
}

TEST_F(DownloadDialog, CtrlDOpensItAndAppendKeepsWhatTheFileHeld)
{
    m.run("setup", [] {
        HFILE f = _lcreat("C:\\TEMP\\OLD.TXT", 0);
        _lwrite(f, "EARLIER\r\n", 9);
        _lclose(f);
    });
    run([](HWND frame) { SetActiveWindow(frame); },
        [](ScriptedUser& u, DialogSteps& steps) {
            u.send("^d");
            HWND dialog = u.waitWindow(kDialog);
            steps.typeInto(dialog, kDownloadFileNameField, "C:\\TEMP\\OLD.TXT");
            steps.check(dialog, kDownloadAppendBox, true);
            steps.click(dialog, kDownloadConfirmCommand);
            u.waitClose(kDialog);
        });
    ASSERT_EQ(ResearchClientControl::of(m).downloads().size(), 1u);
    EXPECT_TRUE(ResearchClientControl::of(m).downloads()[0].append);
    EXPECT_EQ(fileText("C:\\TEMP\\OLD.TXT"), "EARLIER\r\n" + screenText());
}

TEST_F(DownloadDialog, WithoutANameItBeepsAndStaysOpenAndCancelSavesNothing)
{
    run(post, [this](ScriptedUser& u, DialogSteps& steps) {
        HWND dialog = u.waitWindow(kDialog);
        steps.click(dialog, kDownloadConfirmCommand);
        EXPECT_TRUE(u.exists(kDialog)) << "no name, no download";
        EXPECT_EQ(m.events().ofKind("beep").size(), 1u);
        steps.typeInto(dialog, kDownloadFileNameField, "NEVER.TXT");
        steps.click(dialog, IDCANCEL);
        u.waitClose(kDialog);
    });
    EXPECT_TRUE(ResearchClientControl::of(m).downloads().empty());
}

}  // namespace
