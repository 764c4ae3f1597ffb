// The pieces of the script language, one table each: string literals,
// numbers and style expressions, the control statements' default styles,
// dialog statements, menus, and the preprocessor.
#include <gtest/gtest.h>

#include "platform/resources/resource_script_parser.h"
#include "platform/resources/style_constants.h"
#include "platform/resources/tests/test_helpers.h"

namespace {

ResourceScript parse(const std::string& text) { return parseResourceScript(text, "t.rc"); }

// The text string 1 gets from the given literal.
std::string decodedLiteral(const std::string& literal)
{
    // The literal goes into the script as it stands, so a row must bring its own quotes.
    ResourceScript script = parse("STRINGTABLE\nBEGIN\n 1, " + literal + "\nEND\n");
    const std::string* text = script.strings.find(1);
    // The marker keeps a string that was not stored apart from one stored empty, which the row
    // with the empty literal expects.
    return text ? *text : "<missing>";
}

TEST(StringLiterals, DecodeEscapesAndDoubledQuotes)
{
    // The expected text is a std::string because one row has a NUL inside; a plain C string would
    // end there and compare as "nul".
    struct Row {
        const char* literal;
        std::string expected;
    };
    // Raw literals show the escapes as a script writes them. In "\1012" the digits 101 are octal
    // for 65, 'A', and the 2 is left as text. The joined row is an ordinary literal because it
    // needs a real newline after its backslash.
    const Row rows[] = {
        {R"("plain text")", "plain text"},
        {R"("say ""hi""")", "say \"hi\""},
        {R"("""")", "\""},
        {R"("a\tb\nc\r")", "a\tb\nc\r"},
        {R"("back\\slash")", "back\\slash"},
        {R"("q\"q")", "q\"q"},
        {R"("\101\102C")", "ABC"},
        {R"("\1012")", "A2"},  // at most three octal digits
        {R"("\x41\x4a")", "AJ"},
        {R"("C:\WINDOWS\SYSTEM")", "C:\\WINDOWS\\SYSTEM"},  // unknown escapes stay as written
        {R"("nul\0in")", std::string("nul\0in", 6)},
        {"\"joined \\\nline\"", "joined line"},  // backslash-newline joins lines
        {R"("")", ""},
        {R"("// not a comment /* either")", "// not a comment /* either"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.expected, decodedLiteral(row.literal)) << "literal " << row.literal;
}

// The style a dialog gets from "STYLE <expression>" (no caption, no font, so
// nothing is added to it).
DWORD dialogStyle(const std::string& preamble, const std::string& expression)
{
    // The preamble comes first so that its macros are defined before the STYLE line uses them.
    // BEGIN and END enclose no controls, as only the style matters.
    ResourceScript script = parse(preamble + "1 DIALOG 0, 0, 10, 10\nSTYLE " + expression + "\nBEGIN\nEND\n");
    // Here at() throws when no dialog was stored, so the test fails instead of reading past the
    // end.
    return script.dialogs.at(0).style;
}

TEST(Expressions, NumbersOperatorsAndNot)
{
    struct Row {
        const char* preamble;
        const char* expression;
        DWORD expected;
    };
    // The rows fix precedence and rounding: 1 << 4 | 0x0F & ~1 is 16 | 14 = 0x1E, 7 % 4 + 1 + 1 +
    // 0 is 5, and -7 / 2 rounds toward zero to -3. NOT clears bits gathered to its left, so
    // WS_VISIBLE survives when it is written after NOT WS_VISIBLE and is lost when written before
    // it. The parentheses in NEXT make NEXT * 2 equal 0x101 * 2 = 0x202.
    const Row rows[] = {
        {"", "16", 16},
        {"", "0x10L", 0x10},
        {"", "0X1f", 0x1F},
        {"", "16l", 16},
        {"", "010", 10},  // a leading 0 is still decimal
        {"", "4294967295", 0xFFFFFFFF},
        {"", "-1", 0xFFFFFFFF},
        {"", "(1 + 2) * 4 - 1", 11},
        {"", "1 << 4 | 0x0F & ~1", 0x1E},
        {"", "-7 / 2", static_cast<DWORD>(-3)},
        {"", "7 % 4 + (3 > 2) + (2 == 2) + (1 != 1)", 5},
        {"", "WS_POPUP | WS_CAPTION", WS_POPUP | WS_CAPTION},
        {"", "WS_OVERLAPPEDWINDOW | NOT WS_THICKFRAME", WS_OVERLAPPEDWINDOW & ~WS_THICKFRAME},
        {"", "NOT WS_VISIBLE | WS_VISIBLE", WS_VISIBLE},
        {"", "WS_POPUP | WS_VISIBLE | NOT WS_VISIBLE", WS_POPUP},
        {"#define MY_STYLE WS_POPUP | DS_MODALFRAME\n", "MY_STYLE | WS_SYSMENU", WS_POPUP | DS_MODALFRAME | WS_SYSMENU},
        {"#define BASE 0x100\n#define NEXT (BASE + 1)\n", "NEXT * 2", 0x202},
        {"#define SPREAD WS_CHILD | \\\n   WS_BORDER\n", "SPREAD", WS_CHILD | WS_BORDER},
    };
    for (const Row& row : rows)
        EXPECT_EQ(hex(row.expected), hex(dialogStyle(row.preamble, row.expression)))
            << row.preamble << "STYLE " << row.expression;
}

// Wraps one statement in a dialog and returns its control by value, since the parsed script is
// gone once the function returns.
DialogControl onlyControl(const std::string& statement)
{
    ResourceScript script = parse("1 DIALOG 0, 0, 100, 100\nBEGIN\n    " + statement + "\nEND\n");
    return script.dialogs.at(0).controls.at(0);
}

TEST(ControlStatements, DefaultStylesAndWrittenStyles)
{
    // The bits shared by the rows; the CONTROL row with NOT WS_VISIBLE spells out WS_CHILD alone,
    // because there the visible bit is taken away.
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    struct Row {
        const char* statement;
        const char* className;
        const char* text;
        DWORD style;
        DWORD exStyle;
    };
    // Every statement uses id 9 and the rectangle 1, 2, 3, 4, which the loop checks for all rows
    // at once. ICON puts its image first, so the 7 becomes the text "#7" and the 9 the id. Combo
    // kinds are a number, not separate bits: CBS_SIMPLE (1) or'ed with CBS_DROPDOWN (2) would give
    // 3, CBS_DROPDOWNLIST, which is why a written kind has to replace the default. CONTROL gets
    // only the child and visible bits, and known class names come out in capitals.
    const Row rows[] = {
        {R"(LTEXT "t", 9, 1, 2, 3, 4)", "STATIC", "t", kChild | SS_LEFT | WS_GROUP, 0},
        {R"(RTEXT "t", 9, 1, 2, 3, 4)", "STATIC", "t", kChild | SS_RIGHT | WS_GROUP, 0},
        {R"(CTEXT "t", 9, 1, 2, 3, 4)", "STATIC", "t", kChild | SS_CENTER | WS_GROUP, 0},
        {R"(PUSHBUTTON "t", 9, 1, 2, 3, 4)", "BUTTON", "t", kChild | BS_PUSHBUTTON | WS_TABSTOP, 0},
        {R"(DEFPUSHBUTTON "t", 9, 1, 2, 3, 4)", "BUTTON", "t", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
        {R"(CHECKBOX "t", 9, 1, 2, 3, 4)", "BUTTON", "t", kChild | BS_CHECKBOX | WS_TABSTOP, 0},
        {R"(AUTOCHECKBOX "t", 9, 1, 2, 3, 4)", "BUTTON", "t", kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 0},
        {R"(RADIOBUTTON "t", 9, 1, 2, 3, 4)", "BUTTON", "t", kChild | BS_RADIOBUTTON | WS_TABSTOP, 0},
        {R"(AUTORADIOBUTTON "t", 9, 1, 2, 3, 4)", "BUTTON", "t", kChild | BS_AUTORADIOBUTTON | WS_TABSTOP, 0},
        {R"(GROUPBOX "t", 9, 1, 2, 3, 4)", "BUTTON", "t", kChild | BS_GROUPBOX, 0},
        {R"(EDITTEXT 9, 1, 2, 3, 4)", "EDIT", "", kChild | ES_LEFT | WS_BORDER | WS_TABSTOP, 0},
        {R"(LISTBOX 9, 1, 2, 3, 4)", "LISTBOX", "", kChild | LBS_NOTIFY | WS_BORDER, 0},
        {R"(COMBOBOX 9, 1, 2, 3, 4)", "COMBOBOX", "", kChild | CBS_SIMPLE | WS_TABSTOP, 0},
        {R"(SCROLLBAR 9, 1, 2, 3, 4)", "SCROLLBAR", "", kChild | SBS_HORZ, 0},
        {R"(ICON 7, 9, 1, 2, 3, 4)", "STATIC", "#7", kChild | SS_ICON, 0},
        {R"(CONTROL "t", 9, "static", SS_GRAYRECT, 1, 2, 3, 4)", "STATIC", "t", kChild | SS_GRAYRECT, 0},
        {R"(CONTROL "t", 9, "TSWCTRL", 0, 1, 2, 3, 4)", "TSWCTRL", "t", kChild, 0},
        // A written style adds to the default; NOT takes default bits away.
        {R"(PUSHBUTTON "t", 9, 1, 2, 3, 4, NOT WS_TABSTOP | WS_DISABLED)", "BUTTON", "t",
         kChild | BS_PUSHBUTTON | WS_DISABLED, 0},
        {R"(LTEXT "t", 9, 1, 2, 3, 4, SS_NOPREFIX | NOT WS_GROUP)", "STATIC", "t", kChild | SS_NOPREFIX, 0},
        {R"(SCROLLBAR 9, 1, 2, 3, 4, SBS_VERT)", "SCROLLBAR", "", kChild | SBS_VERT, 0},
        // A written combo kind replaces the default simple one.
        {R"(COMBOBOX 9, 1, 2, 3, 4, CBS_DROPDOWN | WS_VSCROLL)", "COMBOBOX", "",
         kChild | CBS_DROPDOWN | WS_TABSTOP | WS_VSCROLL, 0},
        {R"(COMBOBOX 9, 1, 2, 3, 4, CBS_SORT)", "COMBOBOX", "", kChild | CBS_SIMPLE | CBS_SORT | WS_TABSTOP, 0},
        {R"(EDITTEXT 9, 1, 2, 3, 4, ES_READONLY, WS_EX_NOPARENTNOTIFY)", "EDIT", "",
         kChild | WS_BORDER | WS_TABSTOP | ES_READONLY, WS_EX_NOPARENTNOTIFY},
        {R"(CONTROL "t", 9, edit, ES_MULTILINE | NOT WS_VISIBLE, 1, 2, 3, 4, WS_EX_TRANSPARENT)", "EDIT", "t",
         WS_CHILD | ES_MULTILINE, WS_EX_TRANSPARENT},
        // Keywords in any case.
        {R"(pushbutton "t", 9, 1, 2, 3, 4, not WS_TABSTOP)", "BUTTON", "t", kChild | BS_PUSHBUTTON, 0},
        {R"(Control "t", 9, ListBox, LBS_SORT, 1, 2, 3, 4)", "LISTBOX", "t", kChild | LBS_SORT, 0},
    };
    for (const Row& row : rows) {
        // Adds the statement to every failure message below, as the checks themselves do not name
        // their row.
        SCOPED_TRACE(row.statement);
        DialogControl control = onlyControl(row.statement);
        EXPECT_EQ(row.className, control.className);
        EXPECT_EQ(row.text, control.text);
        EXPECT_EQ(9, control.id);
        EXPECT_EQ(hex(row.style), hex(control.style));
        EXPECT_EQ(hex(row.exStyle), hex(control.exStyle));
        // The outer parentheses are needed: the preprocessor does not group by braces and would
        // take the commas as separating macro arguments.
        EXPECT_EQ((DialogRect{1, 2, 3, 4}), control.rect);
    }
}

TEST(ControlStatements, IconTakesOptionalSizeAndIdsWrapToSixteenBits)
{
    // The quoted name and the bare one below must give the same text. The id -1 keeps its low
    // sixteen bits, 0xFFFF, the same id that 65535 gives.
    DialogControl icon = onlyControl("icon \"Quira\", -1, 5, 6");
    EXPECT_EQ("Quira", icon.text);
    EXPECT_EQ(0xFFFF, icon.id);
    // A size left out is stored as 0 by 0.
    EXPECT_EQ((DialogRect{5, 6, 0, 0}), icon.rect);

    DialogControl sized = onlyControl("ICON Quira, 65535, -5, 6, 32, 32, SS_NOPREFIX");
    EXPECT_EQ("Quira", sized.text);
    EXPECT_EQ(0xFFFF, sized.id);
    EXPECT_EQ((DialogRect{-5, 6, 32, 32}), sized.rect);
    // The written SS_NOPREFIX joins the default SS_ICON instead of replacing it.
    EXPECT_EQ(hex(WS_CHILD | WS_VISIBLE | SS_ICON | SS_NOPREFIX), hex(sized.style));
}

TEST(DialogStatements, OptionsAndImpliedStyleBits)
{
    // The first dialog uses all the option statements, with load options, a negative position and
    // a hex height; the second has neither STYLE nor CAPTION nor FONT, so it shows the defaults.
    ResourceScript script = parse(R"(
#define IDM_MAIN 3
AboutBox DIALOG PRELOAD DISCARDABLE -10, 20, 200, 0x40
EXSTYLE WS_EX_DLGMODALFRAME | WS_EX_TOPMOST
CLASS "QuiraFrame"
MENU MainMenu
STYLE WS_POPUP | DS_MODALFRAME
FONT 10, "MS Dialog"
CAPTION "About"
BEGIN
END
2 DIALOG 0, 0, 1, 1
MENU IDM_MAIN
CLASS 32770
BEGIN
END
)");
    // The lookup is in capitals while the script writes AboutBox; the check after it shows that
    // the stored name keeps the script's spelling.
    const DialogTemplate* about = script.findDialog("ABOUTBOX");
    ASSERT_NE(nullptr, about);
    EXPECT_EQ("AboutBox", about->id.name());
    EXPECT_EQ((DialogRect{-10, 20, 200, 64}), about->rect);
    EXPECT_EQ(hex(WS_EX_DLGMODALFRAME | WS_EX_TOPMOST), hex(about->exStyle));
    // STYLE names only the first two bits. WS_CAPTION comes from the CAPTION statement and
    // DS_SETFONT from FONT; both stand after STYLE here and must add to its value.
    EXPECT_EQ(hex(WS_POPUP | DS_MODALFRAME | WS_CAPTION | DS_SETFONT), hex(about->style));
    EXPECT_EQ("QuiraFrame", about->className);
    // Asserted, not just expected, because the next check dereferences the optional.
    ASSERT_TRUE(about->menu.has_value());
    EXPECT_EQ(ResourceId("mainmenu"), *about->menu);
    EXPECT_EQ("MS Dialog", about->font->face);
    EXPECT_EQ(10, about->font->pointSize);
    EXPECT_TRUE(about->controls.empty());

    const DialogTemplate* second = script.findDialog(2);
    ASSERT_NE(nullptr, second);
    // IDM_MAIN is expanded before the menu id is read, so the menu is the number 3 and not a name.
    EXPECT_EQ(ResourceId(3), *second->menu);
    // A class given by number is kept as text with a '#' in front.
    EXPECT_EQ("#32770", second->className);
    // This is the style of a dialog without a STYLE statement; its MENU and CLASS lines add no
    // bits.
    EXPECT_EQ(hex(WS_POPUP | WS_BORDER | WS_SYSMENU), hex(second->style));
}

TEST(MenuStatements, OptionsBySpaceOrCommaAndBraces)
{
    // In this raw string \t is a backslash and a letter, so the parser has to decode it; the
    // expected text below holds a real tab. The second item's options are separated by spaces, the
    // first one's by commas.
    ResourceScript script = parse(R"(
"Main" MENU DISCARDABLE
{
    POPUP "&File", GRAYED
    {
        MENUITEM "&Open\tCtrl+O", 0x100, CHECKED, MENUBARBREAK
        MENUITEM "E&xit", 0x101 INACTIVE GRAYED
    }
}
)");
    const Menu* menu = script.findMenu("MAIN");
    ASSERT_NE(nullptr, menu);
    // The sizes are asserted because the lines after them index the items; going on with an empty
    // list would be undefined.
    ASSERT_EQ(1u, menu->items.size());
    EXPECT_EQ(MF_GRAYED, menu->items[0].options);
    // This refers into the script's own menu, so the script must outlive it.
    const std::vector<MenuItem>& items = menu->items[0].items;
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ("&Open\tCtrl+O", items[0].text);
    EXPECT_EQ(0x100, items[0].id);
    EXPECT_EQ(MF_CHECKED | MF_MENUBARBREAK, items[0].options);
    // INACTIVE gives MF_DISABLED and GRAYED gives MF_GRAYED; both written together are kept.
    EXPECT_EQ(MF_DISABLED | MF_GRAYED, items[1].options);
}

// Which of strings 1..9 exist after the script shows which branches the
// preprocessor took.
std::string presentStrings(const std::string& text)
{
    std::string present;
    // The temporary script lives through the loop because entries is reached through data members
    // alone. The ids are joined without a separator, so "12" means strings 1 and 2, and rows must
    // use single-digit ids.
    for (const auto& [id, value] : parse(text).strings.entries)
        present += std::to_string(id);
    return present;
}

TEST(Preprocessor, DefinesAndConditionals)
{
    struct Row {
        const char* name;
        const char* script;
        const char* present;
    };
    // A skipped branch must still count its nested conditionals: in the nested row the inner #else
    // would otherwise switch string 2 on, but only 3 may appear. Other text in it is not read, so
    // an open quote or comment there does no harm. In the #elif chain two conditions are true and
    // just the first is taken. A comment opened on an #endif line may close on the next, and the
    // table after it is still read.
    const Row rows[] = {
        {"define as id", "#define IDS_A 4\nSTRINGTABLE BEGIN IDS_A \"a\" END", "4"},
        {"define as text", "#define TEXT \"a\"\nSTRINGTABLE BEGIN 1 TEXT END", "1"},
        {"empty define and ifdef",
         "#define ON\n#ifdef ON\nSTRINGTABLE BEGIN 1 \"a\" END\n#else\nSTRINGTABLE BEGIN 2 \"b\" END\n#endif", "1"},
        {"ifndef", "#ifndef OFF\nSTRINGTABLE BEGIN 1 \"a\" END\n#endif", "1"},
        {"undef", "#define X\n#undef X\n#ifdef X\nSTRINGTABLE BEGIN 1 \"a\" END\n#endif", ""},
        {"predefined names count as defined", "#ifdef WS_CHILD\nSTRINGTABLE BEGIN 1 \"a\" END\n#endif", "1"},
        {"if with defined and values",
         "#define V 3\n#if defined(V) && V > 2 && !defined NOPE\nSTRINGTABLE BEGIN 1 \"a\" END\n#endif", "1"},
        {"elif chain takes the first true branch",
         "#if 0\nSTRINGTABLE BEGIN 1 \"a\" END\n#elif 1\nSTRINGTABLE BEGIN 2 \"b\" END\n"
         "#elif 1\nSTRINGTABLE BEGIN 3 \"c\" END\n#else\nSTRINGTABLE BEGIN 4 \"d\" END\n#endif",
         "2"},
        {"unknown names in #if are 0", "#if UNKNOWN\nSTRINGTABLE BEGIN 1 \"a\" END\n#endif", ""},
        {"nested conditionals inside a false branch",
         "#if 0\n#ifdef WS_CHILD\nSTRINGTABLE BEGIN 1 \"a\" END\n#else\nSTRINGTABLE BEGIN 2 \"b\" END\n#endif\n"
         "#else\nSTRINGTABLE BEGIN 3 \"c\" END\n#endif",
         "3"},
        {"false branch may hold anything",
         "#if 0\n don't \"unterminated /* unclosed\n#error not reached\n#endif\nSTRINGTABLE BEGIN 1 \"a\" END", "1"},
        {"a define inside a false branch is not made",
         "#ifdef NOPE\n#define Y\n#endif\n#ifdef Y\nSTRINGTABLE BEGIN 1 \"a\" END\n#endif", ""},
        {"include, pragma and comments on directive lines",
         "#include <windows.h>\n#include \"ids.h\" // ids\n#pragma code_page(1252)\n"
         "  #  define IDS_B 5 /* five */\nSTRINGTABLE BEGIN IDS_B \"a\" END",
         "5"},
        {"a comment may span the end of an #endif line",
         "#ifdef WS_CHILD\nSTRINGTABLE BEGIN 1 \"a\" END\n#endif /* runs\n on */\nSTRINGTABLE BEGIN 2 \"b\" END", "12"},
        {"redefinition replaces", "#define N 1\n#define N 2\nSTRINGTABLE BEGIN N \"a\" END", "2"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.present, presentStrings(row.script)) << row.name;
}

TEST(ResourceIds, NamesIgnoreCaseNumbersDoNotMatchNames)
{
    EXPECT_EQ(ResourceId("AboutBox"), ResourceId("ABOUTBOX"));
    // A ResourceId built from text stays a name, even when the text looks like a number; turning
    // "#100" into a number is left to fromApiName.
    EXPECT_FALSE(ResourceId("#100") == ResourceId(100));
    EXPECT_FALSE(ResourceId("A") == ResourceId("B"));
    EXPECT_EQ("100", ResourceId(100).toString());
}

TEST(ResourceIds, FromTheNamesProgramsPass)
{
    // The name is either a real string or a number packed into a pointer by MAKEINTRESOURCE, so it
    // must not be read as text before that is known.
    struct Row {
        LPCSTR name;
        ResourceId expected;
    };
    // "#2000" becomes a number since digits alone follow the '#'. 65536 is one more than sixteen
    // bits hold, so it stays a name, as do "#12a" and a bare "#".
    const Row rows[] = {
        {MAKEINTRESOURCE(100), ResourceId(100)},
        {"#2000", ResourceId(2000)},
        {"#65536", ResourceId("#65536")},
        {"#12a", ResourceId("#12a")},
        {"#", ResourceId("#")},
        {"AboutU", ResourceId("ABOUTU")},
    };
    for (const Row& row : rows) {
        ResourceId got = ResourceId::fromApiName(row.name);
        // The message prints the expected id and not row.name, which for the MAKEINTRESOURCE row
        // points at no string.
        EXPECT_EQ(row.expected, got) << "expected " << row.expected.toString() << ", got " << got.toString()
                                     << (got.isNumber() ? " (number)" : " (name)");
    }
}

}  // namespace
