// What a broken script reports: the file, the line, and what is wrong.
#include <gtest/gtest.h>

#include "platform/resources/resource_script_parser.h"

namespace {

// The message parsing gives, or "<parsed>" when it succeeds.
std::string errorOf(const std::string& text)
{
    // Turns either outcome into a string, so that a table row needs just one comparison. Only
    // ResourceError is caught; any other exception leaves the function and fails the calling test.
    try {
        parseResourceScript(text, "quira-vk.rc");
    } catch (const ResourceError& error) {
        return error.what();
    }
    // Cannot be mistaken for a message, since the expected ones all start with the file name. A
    // script that unexpectedly parses therefore fails its row visibly.
    return "<parsed>";
}

TEST(ResourceErrors, NameFileAndLine)
{
    // The script is a std::string because one row contains a zero byte, which a plain C string
    // would end at. That row gives its length explicitly: 11 letters, the newline and the zero
    // make 13.
    struct Row {
        std::string script;
        const char* expected;
    };
    const Row rows[] = {
        // Statements
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n    FOO \"x\", 1, 0, 0, 1, 1\nEND\n",
         "quira-vk.rc:3: unknown control statement FOO"},
        {"1 DIALOG 0, 0, 10, 10\nCOLOR 3\nBEGIN\nEND\n", "quira-vk.rc:2: unknown dialog statement COLOR"},
        {"1 ACCELERATORS\nBEGIN\nEND\n", "quira-vk.rc:1: unknown resource type ACCELERATORS"},
        {"1 MENU\nBEGIN\n  ITEM \"x\", 1\nEND\n", "quira-vk.rc:3: unknown menu statement ITEM"},
        {"1 MENU\nBEGIN\n  MENUITEM \"x\", 1, BOLD\nEND\n", "quira-vk.rc:3: expected a menu option but found BOLD"},
        {"END\n", "quira-vk.rc:1: unexpected END"},
        {"1 DIALOG 0 0 10 10\nBEGIN\nEND\n", "quira-vk.rc:1: expected a comma after DIALOG 1 x but found 0"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT 5, 1, 0, 0, 1, 1\nEND\n",
         "quira-vk.rc:3: expected the text of LTEXT but found 5"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  CONTROL \"\", 1, WIDGET, 0, 0, 0, 1, 1\nEND\n",
         "quira-vk.rc:3: unknown control class WIDGET"},
        {"STRINGTABLE\nBEGIN\n  1 2\nEND\n", "quira-vk.rc:3: expected the text of string 1 but found 2"},
        {"200 BITMAP\n", "quira-vk.rc:2: expected the file name of BITMAP 200 but found end of file"},
        // Missing ends
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 1, 0, 0, 1, 1\n",
         "quira-vk.rc:4: missing END of DIALOG 1 (BEGIN at line 2)"},
        {"1 MENU\nBEGIN\n POPUP \"&File\"\n BEGIN\n  MENUITEM \"x\", 1\nEND\n",
         "quira-vk.rc:7: missing END of MENU 1 (BEGIN at line 2)"},
        {"1 DIALOG 0, 0, 10, 10\nCAPTION \"x\"\n", "quira-vk.rc:3: expected BEGIN of DIALOG 1 but found end of file"},
        // Duplicates
        {"STRINGTABLE\nBEGIN\n  7, \"a\"\n  7, \"b\"\nEND\n", "quira-vk.rc:4: duplicate string id 7 (first at line 3)"},
        {"STRINGTABLE { 7 \"a\" }\nSTRINGTABLE\n{\n 0x7 \"b\" }\n",
         "quira-vk.rc:4: duplicate string id 7 (first at line 1)"},
        {"1 DIALOG 0, 0, 1, 1\nBEGIN\nEND\n1 DIALOG 0, 0, 1, 1\nBEGIN\nEND\n", "quira-vk.rc:4: duplicate DIALOG 1"},
        {"about MENU\nBEGIN\nEND\nABOUT MENU\nBEGIN\nEND\n", "quira-vk.rc:4: duplicate MENU ABOUT"},
        {"200 BITMAP a.bmp\n200 BITMAP b.bmp\n", "quira-vk.rc:2: duplicate BITMAP 200"},
        // Lexical
        {"STRINGTABLE\nBEGIN\n  1, \"open\nEND\n", "quira-vk.rc:3: unterminated string"},
        {"STRINGTABLE\nBEGIN\n  1, \"open\\", "quira-vk.rc:3: unterminated string"},
        {"STRINGTABLE\n/* never\nclosed\n", "quira-vk.rc:2: unterminated comment"},
        {"STRINGTABLE\nBEGIN\n  99999999999 \"x\"\nEND\n", "quira-vk.rc:3: number too large: 99999999999"},
        {"STRINGTABLE\nBEGIN\n  0x \"x\"\nEND\n", "quira-vk.rc:3: bad number 0x"},
        {"STRINGTABLE\nBEGIN\n  12ab \"x\"\nEND\n", "quira-vk.rc:3: bad number 12ab"},
        {std::string("STRINGTABLE\n\0", 13), "quira-vk.rc:2: unexpected character 0x00"},
        {"STRINGTABLE\nBEGIN\n  1 'a'\nEND\n", "quira-vk.rc:3: unexpected character '''"},
        // Values
        {"STRINGTABLE\nBEGIN\n  IDS_MISSING, \"x\"\nEND\n", "quira-vk.rc:3: unknown name IDS_MISSING"},
        {"1 DIALOG 0, 0, 1, 1\nSTYLE ws_popup\nBEGIN\nEND\n", "quira-vk.rc:2: unknown name ws_popup"},
        {"STRINGTABLE\nBEGIN\n  NOT 1, \"x\"\nEND\n", "quira-vk.rc:3: NOT is only allowed between the | of a style"},
        {"STRINGTABLE\nBEGIN\n  70000, \"x\"\nEND\n", "quira-vk.rc:3: string id out of range: 70000"},
        {"1 DIALOG 0, 0, 40000, 1\nBEGIN\nEND\n", "quira-vk.rc:1: coordinate out of range: 40000"},
        {"1 DIALOG 0, 0, 1, 1\nSTYLE 1 / (2 - 2)\nBEGIN\nEND\n", "quira-vk.rc:2: division by zero"},
        {"1 DIALOG 0, 0, 1, 1\nSTYLE (1 | 2\nBEGIN\nEND\n", "quira-vk.rc:3: expected ) but found BEGIN"},
        {"1 DIALOG 0, 0, 1, 1\nBEGIN\n  LTEXT \"x\", 1, 0, 0, 1, 1, WS_GROUP,\nEND\n",
         "quira-vk.rc:4: expected a number but found END"},
        // Preprocessor
        {"#define A B\n#define B A\nSTRINGTABLE\nBEGIN\n A \"x\"\nEND\n",
         "quira-vk.rc:5: #define A expands into itself"},
        {"#define F(x) x\nSTRINGTABLE\nBEGIN\n F(1) \"x\"\nEND\n",
         "quira-vk.rc:4: function-like #define F is not supported"},
        {"STRINGTABLE\nBEGIN\nEND\n#endif\n", "quira-vk.rc:4: #endif without #if"},
        {"#else\n", "quira-vk.rc:1: #else without #if"},
        {"#if 1\n#else\n#else\n#endif\n", "quira-vk.rc:3: #else after #else"},
        {"\n#ifdef WS_CHILD\nSTRINGTABLE\nBEGIN\nEND\n", "quira-vk.rc:2: #if without #endif"},
        {"#if 0\n", "quira-vk.rc:1: #if without #endif"},
        {"#error resources need the new ids\n", "quira-vk.rc:1: #error resources need the new ids"},
        {"#frobnicate now\n", "quira-vk.rc:1: unknown directive #frobnicate"},
        {"#define\n", "quira-vk.rc:1: #define needs a name"},
        {"#if\n#endif\n", "quira-vk.rc:1: #if needs a condition"},
        {"#if 1 2\n#endif\n", "quira-vk.rc:1: unexpected 2 in #if"},
    };
    // EXPECT keeps the loop going, so one run lists every wrong message together with its script.
    for (const Row& row : rows)
        EXPECT_EQ(row.expected, errorOf(row.script)) << "script:\n" << row.script;
}

TEST(ResourceErrors, CarryTheirPartsSeparately)
{
    // The table above checks only the joined text of what(); here the file, the line and the
    // detail are read one by one.
    try {
        parseResourceScript("\n\n1 DIALOG 0, 0, 1, 1\nBEGIN\n  FOO\nEND\n", "dlg.rc");
        // Without this a parse that succeeds would skip the handler and the test would pass having
        // checked nothing.
        FAIL() << "no error raised";
    } catch (const ResourceError& error) {
        EXPECT_EQ("dlg.rc", error.fileName());
        EXPECT_EQ(5, error.line());
        EXPECT_EQ("unknown control statement FOO", error.detail());
    }
}

TEST(ResourceErrors, LinesCountPhysicalLinesAcrossContinuations)
{
    EXPECT_EQ(
        "quira-vk.rc:4: unknown name NOPE",
        errorOf("#define LONG WS_CHILD | \\\n   WS_BORDER\n1 DIALOG 0, 0, 1, 1\nSTYLE LONG | NOPE\nBEGIN\nEND\n"));
    EXPECT_EQ("quira-vk.rc:3: unknown name NOPE", errorOf("\r\n\r\nSTRINGTABLE { NOPE \"x\" }\r\n"));
}

}  // namespace
