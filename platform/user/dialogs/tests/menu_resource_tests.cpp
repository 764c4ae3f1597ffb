// Menus from the module's resources, changed by command and by position.
#include "platform/user/dialogs/tests/dialog_test_support.h"
#include "platform/gdi/objects_api.h"
#include "platform/user/dialogs/menu_steps.h"
#include "platform/user/menu_resources.h"
#include "platform/user/module_images.h"

using namespace dialogtest;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

std::string itemText(HMENU menu, UINT item, UINT flags)
{
    // The buffer starts zeroed, so an item that is not found gives "" and not stray bytes. Labels
    // longer than 63 characters would be cut.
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
        // Popups are fetched by their place in the bar, counted from 0. They stay the bar's
        // property and are not destroyed on their own.
        HMENU file = GetSubMenu(bar, 0);
        HMENU research = GetSubMenu(bar, 1);
        ASSERT_NE(file, 0);
        EXPECT_EQ(itemText(bar, 1, MF_BYPOSITION), "&Research");
        // The separator counts as an item, so it stands at position 2 and Exit at position 3.
        EXPECT_EQ(GetMenuItemCount(file), 4);
        EXPECT_EQ(GetMenuState(file, 11, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED) << "GRAYED in the script";
        EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);

        // By command, found from the menu bar through its popups.
        EXPECT_EQ(EnableMenuItem(bar, 20, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
        // The change was made through the bar but is read from the popup, by position, which shows
        // that the search by command reached the real item and not a copy.
        EXPECT_EQ(GetMenuState(research, 0, MF_BYPOSITION) & MF_GRAYED, MF_GRAYED);
        // ModifyMenu replaces the id along with the text, so 21 is passed again to keep the item
        // findable by command.
        EXPECT_TRUE(ModifyMenu(bar, 21, MF_BYCOMMAND | MF_STRING, 21, "Close QU&IRA-MERVA"));
        EXPECT_EQ(itemText(research, 21, MF_BYCOMMAND), "Close QU&IRA-MERVA");

        // By position within a popup.
        EXPECT_EQ(EnableMenuItem(file, 1, MF_BYPOSITION | MF_ENABLED), MF_GRAYED);
        // EnableMenuItem answers with the state before the change, hence MF_GRAYED above; the new
        // state has to be read separately. Position 1 and command 11 are the same item, Save.
        EXPECT_EQ(GetMenuState(file, 11, MF_BYCOMMAND) & MF_GRAYED, 0u);
        EXPECT_TRUE(ModifyMenu(file, 3, MF_BYPOSITION | MF_STRING | MF_GRAYED, 12, "&Quit"));
        EXPECT_EQ(itemText(file, 12, MF_BYCOMMAND), "&Quit");
        EXPECT_EQ(GetMenuState(file, 3, MF_BYPOSITION) & MF_GRAYED, MF_GRAYED);

        // -1 tells a missing item apart from one that was enabled before, for which the answer is
        // MF_ENABLED, that is 0.
        EXPECT_EQ(EnableMenuItem(bar, 99, MF_BYCOMMAND | MF_GRAYED), -1) << "no such item";
        EXPECT_EQ(LoadMenu(module, MAKEINTRESOURCE(77)), 0) << "no such menu";
        // This bar was not given to a window, so nothing else would destroy it. Its two popups go
        // with it.
        DestroyMenu(bar);
    });
}

TEST_F(DialogTest, ADialogTemplateNamingAMissingMenuFailsClearly)
{
    // A template whose MENU names nothing the module has.
    DialogTemplate t;
    // The template is built in memory and handed over directly, so 900 need not exist in the
    // script. Menu 77 does not exist there either, and that is the failure wanted.
    t.id = ResourceId(uint16_t{900});
    t.style = WS_POPUP | WS_CAPTION;
    t.menu = ResourceId(uint16_t{77});
    // Starts at 0 so that the -1 expected below can come from the call alone.
    int result = 0;
    std::string error;
    run([&](HINSTANCE module) {
        result = platform::user::dialogBoxFromTemplate(module, t, 0, recordingDialogProc, 0, MSGF_DIALOGBOX);
        error = platform::user::lastDialogError();
    });
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(contains(error, "its menu 77 is not in the module's resources")) << error;
}

namespace {

// What a window with a menu bar heard while the user worked its menus.
struct MenuLog {
    std::vector<std::string> lines;
    HINSTANCE module = 0;
};

// Logs the menu traffic of the frame window into its task's MenuLog and changes the popups as they
// open. The system menu arrives through the same WM_INITMENUPOPUP, so the high word of lParam,
// nonzero for that menu, must be tested before an index is trusted to mean File or Research.
LRESULT menuWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& log = platform::Task::current()->data<MenuLog>();
    switch (message) {
    case WM_INITMENUPOPUP: {
        HMENU popup = static_cast<HMENU>(wParam);
        // The low word is the popup's place in the bar: File gives "popup(0,0)", Research
        // "popup(1,0)" and the system menu "popup(0,1)".
        log.lines.push_back("popup(" + std::to_string(LOWORD(lParam)) + "," + std::to_string(HIWORD(lParam)) + ")");
        // The program updates the popup before it shows, as a Folio menu update does.
        if (LOWORD(lParam) == 0 && !HIWORD(lParam))
            EnableMenuItem(popup, 10, MF_BYCOMMAND | MF_GRAYED);
        // Runs at each opening of Research. Repeating it is harmless, because the item is replaced
        // at the same position with the same id and text.
        if (LOWORD(lParam) == 1 && !HIWORD(lParam))
            ModifyMenu(popup, 1, MF_BYPOSITION | MF_STRING, 21, "Close QU&IRA-MERVA");
        return 0;
    }
    case WM_COMMAND: log.lines.push_back("command(" + std::to_string(wParam) + ")"); return 0;
    case WM_SYSCOMMAND:
        // The low four bits of wParam are used by the system in WM_SYSCOMMAND and must be masked
        // off before comparing.
        if ((wParam & 0xFFF0) == SC_MINIMIZE)
            log.lines.push_back("syscommand(minimize)");
        // Passed on after logging, since the default procedure does the real work, both minimizing
        // and opening menus from the keyboard.
        return DefWindowProc(hwnd, message, wParam, lParam);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

TEST_F(DialogTest, TheKeyboardOpensAPopupThatIsUpdatedFirstAndChoosesItsItems)
{
    std::vector<std::string> lines;
    std::string relabelled;
    run([&](HINSTANCE module) {
        WNDCLASS wc{};
        wc.lpfnWndProc = menuWindowProc;
        wc.lpszClassName = "MenuFrame";
        wc.hInstance = module;
        RegisterClass(&wc);
        // The loaded menu becomes the window's own and is destroyed with it, so the test has no
        // DestroyMenu call.
        HWND frame = CreateWindow("MenuFrame", "Folio", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500, 300, 0,
                                  LoadMenu(module, MAKEINTRESOURCE(1)), module, nullptr);
        user([](ScriptedUser& u, DialogSteps&) {
            // Keys go to the active window, so the user waits for the frame before typing.
            u.waitActive(WindowQuery::parse("[CLASS:MenuFrame]"));
            u.send("%fo");        // Open is grayed by the update: nothing
            u.send("%fx");        // Exit
            u.send("%r{DOWN}~");  // the relabelled second item, by the arrows
            u.send("%z");         // no such menu: a beep
            u.send("%{SPACE}n");  // the system menu's Minimize
        });
        // Called here and not left to run(), because the label and the log are read below and the
        // frame is destroyed before the body returns.
        finishUsers();
        relabelled = [&] {
            char buffer[64] = {};
            GetMenuString(GetMenu(frame), 21, buffer, sizeof buffer, MF_BYCOMMAND);
            return std::string(buffer);
        }();
        // Commands chosen from a menu are posted, so what is still queued is dispatched before the
        // log is copied. PM_NOYIELD keeps other tasks from running in between.
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD))
            DispatchMessage(&msg);
        lines = platform::Task::current()->data<MenuLog>().lines;
        // The window goes first, because a class cannot be unregistered while a window of it
        // exists.
        DestroyWindow(frame);
        UnregisterClass("MenuFrame", module);
    });
    // The first "popup(0,0)" has no command after it: Open was grayed while the popup opened. The
    // second belongs to Exit, command 12. In Research, one step down from the first item reaches
    // command 21.
    EXPECT_EQ(joined(lines),
              "popup(0,0) popup(0,0) command(12) popup(1,0) command(21) popup(0,1) syscommand(minimize)");
    EXPECT_EQ(relabelled, "Close QU&IRA-MERVA");
    EXPECT_EQ(machine.events().ofKind("beep").size(), 1u) << "Alt+Z has no menu";
}

TEST_F(DialogTest, BitmapsAndIconsComeFromTheModulesResourceFiles)
{
    // Handles expected to be 0 start at 1, and those expected to be valid start at 0, so a call
    // that did not run cannot pass.
    HBITMAP about = 0, missing = 1, broken = 1, unknown = 1;
    BITMAP info{};
    HICON icon = 0, again = 0, noIcon = 1, shown = 0, notShown = 1;
    run([&](HINSTANCE module) {
        about = LoadBitmap(module, "aboutu");
        // The size has to be read before the bitmap is deleted below; after that the handle serves
        // just for the comparison with 0.
        GetObject(about, sizeof info, &info);
        missing = LoadBitmap(module, MAKEINTRESOURCE(201));
        broken = LoadBitmap(module, MAKEINTRESOURCE(202));
        unknown = LoadBitmap(module, MAKEINTRESOURCE(999));
        DeleteObject(about);
        icon = LoadIcon(module, "QuiraIcon");
        // Resource names are matched without regard to case, so this is the same icon. Icons from
        // LoadIcon are shared, and the test does not destroy them.
        again = LoadIcon(module, "QUIRAICON");
        noIcon = LoadIcon(module, "NoSuchIcon");
        // CreateDialogParam makes a modeless dialog and returns at once, so the test can question
        // its controls and must destroy the window itself.
        HWND d = CreateDialogParam(module, MAKEINTRESOURCE(IDD_PICTURES), 0, recordingDialogProc, 0);
        shown = static_cast<HICON>(SendDlgItemMessage(d, 901, STM_GETICON, 0, 0));
        notShown = static_cast<HICON>(SendDlgItemMessage(d, 902, STM_GETICON, 0, 0));
        DestroyWindow(d);
    });
    EXPECT_NE(about, 0);
    EXPECT_EQ(info.bmWidth, 2);
    EXPECT_EQ(info.bmHeight, 1);
    EXPECT_EQ(missing, 0) << "its file is not on the drive";
    EXPECT_EQ(broken, 0) << "its file is no bitmap";
    EXPECT_EQ(unknown, 0);
    EXPECT_NE(icon, 0);
    EXPECT_EQ(again, icon) << "one handle per module and icon";
    EXPECT_EQ(noIcon, 0);
    EXPECT_EQ(shown, icon) << "an icon static shows the icon its text names";
    EXPECT_EQ(notShown, 0);
}

TEST_F(DialogTest, TheMenuStepFindsItemsByTheirTextsAndNamesWhatItCannotFind)
{
    run([&](HINSTANCE) {
        HMENU bar = CreateMenu();
        HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 101, "&Open...");
        AppendMenu(file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(file, MF_STRING, 102, "Save &As...\tF12");
        // With MF_POPUP the id argument carries the popup's handle. From here on the bar owns
        // file, and destroying the bar is enough.
        AppendMenu(bar, MF_POPUP | MF_STRING, file, "&File");
        AppendMenu(bar, MF_STRING, 200, "&Help");
        platform::user::ScriptedUser u(platform::Machine::current());
        struct Row {
            std::vector<std::string> path;
            std::vector<int> positions;  // empty: the step fails
            const char* failure;
        };
        // Positions count from 0 and include the separator, so Save As is {0, 2}. "Save As"
        // without its dots fails, as the whole label must match, and "F&ile" fails because a
        // written "&" has to stand at the item's own place.
        const Row rows[] = {
            {{"&File", "Save &As..."}, {0, 2}, ""},
            {{"&file", "save &as...\tShift+F12"}, {0, 2}, ""},  // no regard to case or the shortcut shown
            {{"File", "Save As..."}, {0, 2}, ""},               // without "&" it matches the item without its "&"
            {{"&File", "Save As"}, {}, "no menu item \"Save As\" in \"&File\""},
            {{"F&ile"}, {}, "no menu item \"F&ile\" in the menu bar"},
            {{"&Help", "Index"}, {}, "\"&Help\" opens no menu"},
        };
        for (const Row& row : rows) {
            std::string failure;
            std::vector<int> found;
            // When the step throws, found stays empty, which is what the failing rows list as
            // positions.
            try {
                found = platform::user::findMenuPath(u, bar, row.path);
            } catch (const platform::user::UserStepError& e) {
                failure = e.what();
            }
            EXPECT_EQ(found, row.positions) << row.path.back();
            // An empty text is found in any string, so for the rows that succeed it is the
            // comparison of positions that decides.
            EXPECT_NE(failure.find(row.failure), std::string::npos) << failure;
        }
        DestroyMenu(bar);
    });
}
