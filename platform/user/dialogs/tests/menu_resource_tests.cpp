// Menus from the module's resources, changed by command and by position.
#include "platform/user/dialogs/tests/dialog_test_support.h"
#include "platform/user/menu_resources.h"

using namespace dialogtest;

namespace {

std::string itemText(HMENU menu, UINT item, UINT flags)
{
    char buffer[64] = {};
    GetMenuString(menu, item, buffer, sizeof buffer, flags);
    return buffer;
}

}  // namespace

TEST_F(DialogTest, AMenuFromTheResourcesIsGrayedAndRelabelledByCommandAndByPosition)
{
    run([&](HINSTANCE module) {
        HMENU bar = LoadMenu(module, MAKEINTRESOURCE(1));
        ASSERT_NE(bar, 0);
        EXPECT_EQ(GetMenuItemCount(bar), 2);
        HMENU file = GetSubMenu(bar, 0);
        HMENU research = GetSubMenu(bar, 1);
        ASSERT_NE(file, 0);
        EXPECT_EQ(itemText(bar, 1, MF_BYPOSITION), "&Research");
        EXPECT_EQ(GetMenuItemCount(file), 4);
        EXPECT_EQ(GetMenuState(file, 11, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED) << "GRAYED in the script";
        EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);

        // By command, found from the menu bar through its popups.
        EXPECT_EQ(EnableMenuItem(bar, 20, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
        EXPECT_EQ(GetMenuState(research, 0, MF_BYPOSITION) & MF_GRAYED, MF_GRAYED);
        EXPECT_TRUE(ModifyMenu(bar, 21, MF_BYCOMMAND | MF_STRING, 21, "Close QU&IRA-MERVA"));
        EXPECT_EQ(itemText(research, 21, MF_BYCOMMAND), "Close QU&IRA-MERVA");

        // By position within a popup.
        EXPECT_EQ(EnableMenuItem(file, 1, MF_BYPOSITION | MF_ENABLED), MF_GRAYED);
        EXPECT_EQ(GetMenuState(file, 11, MF_BYCOMMAND) & MF_GRAYED, 0u);
        EXPECT_TRUE(ModifyMenu(file, 3, MF_BYPOSITION | MF_STRING | MF_GRAYED, 12, "&Quit"));
        EXPECT_EQ(itemText(file, 12, MF_BYCOMMAND), "&Quit");
        EXPECT_EQ(GetMenuState(file, 3, MF_BYPOSITION) & MF_GRAYED, MF_GRAYED);

        EXPECT_EQ(EnableMenuItem(bar, 99, MF_BYCOMMAND | MF_GRAYED), -1) << "no such item";
        EXPECT_EQ(LoadMenu(module, MAKEINTRESOURCE(77)), 0) << "no such menu";
        DestroyMenu(bar);
    });
}

TEST_F(DialogTest, ADialogTemplateNamingAMissingMenuFailsClearly)
{
    // A template whose MENU names nothing the module has.
    DialogTemplate t;
    t.id = ResourceId(uint16_t{900});
    t.style = WS_POPUP | WS_CAPTION;
    t.menu = ResourceId(uint16_t{77});
    int result = 0;
    std::string error;
    run([&](HINSTANCE module) {
        result = platform::user::dialogBoxFromTemplate(module, t, 0, recordingDialogProc, 0, MSGF_DIALOGBOX);
        error = platform::user::lastDialogError();
    });
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(contains(error, "its menu 77 is not in the module's resources")) << error;
}
