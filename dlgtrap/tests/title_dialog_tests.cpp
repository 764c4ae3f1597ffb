// DHSETINFOBASETITLE against a program that opens its infobase title dialog
// the way Folio VIEWS does (frame command 112, title field 100, OK).
#include "dlgtrap/tests/dlgtrap_test_machine.h"
#include "dlgtrap/tests/title_dialog_program.h"

#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/user/leftovers.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

using namespace dlgtrap::tests;

namespace {

class InfobaseTitle : public ::testing::Test {
protected:
    void SetUp() override { platform::install(m.machine, titleProgramManifest()); }
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(m.machine), ""); }
    DlgtrapMachine m;
};

TEST_F(InfobaseTitle, TheFrameOpensItsDialogWhichIsFilledAndConfirmedOnce)
{
    m.run([&](const Library& lib) {
        // WinExec reports success with a value above 31; smaller values are error codes.
        ASSERT_GE(WinExec(kTitleProgramPath, SW_SHOWNORMAL), 32u);
        HWND frame = FindWindow(kTitleFrameClass, nullptr);
        ASSERT_NE(frame, 0);
        std::string title = "Ardenian Cases 1994";
        // The dialog has already closed when this returns, so the handle serves only for
        // comparison with the recorded one.
        HWND dialog = lib.setInfobaseTitle(frame, title.c_str());
        // This is a reference to the machine's own record, so the checks after the second call see
        // the new entry without fetching it again.
        TitleDialogRecord& record = m.machine.service<TitleDialogRecord>();
        EXPECT_NE(dialog, 0);
        EXPECT_EQ(dialog, record.dialog) << "the program's dialog was the one caught";
        EXPECT_EQ(record.titles, std::vector<std::string>{"Ardenian Cases 1994"});
        EXPECT_EQ(record.cancelled, 0);
        EXPECT_FALSE(IsWindow(dialog)) << "confirmed while the frame's command ran";
        // The catch must take its hook away again, or it would also see windows that open later.
        EXPECT_EQ(m.live("hook"), 0);

        // A second catch fills the next dialog with the new title.
        dialog = lib.setInfobaseTitle(frame, "Northvale Statutes");
        // Titles add up in the record: two entries after two calls show that each dialog was
        // confirmed exactly once.
        EXPECT_EQ(record.titles, (std::vector<std::string>{"Ardenian Cases 1994", "Northvale Statutes"}));
        m.closeProgram(kTitleFrameClass, kTitleProgramModule);
    });
}

}  // namespace
