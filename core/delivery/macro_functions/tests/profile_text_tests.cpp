// DGETINITEXT and DSETINITEXT as a macro calls them.
#include "core/delivery/macro_functions/tests/macro_library.h"

#include "platform/kernel/kernel.h"

#include <gtest/gtest.h>

#include <string>

using namespace core::tests;
using namespace core::macro::tests;

namespace {

constexpr const char kFile[] = "C:\\WORK\\MACRO.INI";

// Makes the directory on every call and ignores the result, because it may exist already. _lcreat
// empties an existing file, so the text is the whole content afterwards.
void writeIni(const char* text)
{
    crt::_mkdir("C:\\WORK");
    const HFILE file = _lcreat(kFile, 0);
    ASSERT_NE(file, HFILE_ERROR);
    _lwrite(file, text, static_cast<UINT>(std::string(text).size()));
    _lclose(file);
}

}  // namespace

TEST(IniText, ReadsAValueOrTheKeyNamesOfASection)
{
    // More than an answer can hold: 320 characters go into the file and the row for it expects 299
    // back.
    const std::string longValue(320, 'v');
    const std::string ini =
        ("[Paths]\r\nA=C:\\DOCS\r\nB=two words\r\nQuoted=\"in quotes\"\r\nEmpty=\r\n[Long]\r\nValue=" + longValue +
         "\r\n");
    struct Row {
        const char* section;
        const char* key;
        const char* file;
        std::string value;
    };
    // Section and key are matched without regard to case, the quotes around a value are dropped,
    // and whatever is missing answers an empty text. A null key lists the key names in file order,
    // even Empty, which has no value. QUIRA-VK.INI is not written by this test.
    const Row rows[] = {
        {"Paths", "A", kFile, "C:\\DOCS"},
        {"paths", "b", kFile, "two words"},
        {"Paths", "Quoted", kFile, "in quotes"},
        {"Paths", "Empty", kFile, ""},
        {"Paths", "Missing", kFile, ""},
        {"Nowhere", "A", kFile, ""},
        {"Paths", "A", "C:\\WORK\\NONE.INI", ""},
        {"Paths", nullptr, kFile, "A|B|Quoted|Empty|"},
        {"Nowhere", nullptr, kFile, ""},
        {"Long", "Value", kFile, std::string(299, 'v')},
        {"Options", "SaveSearchMode", "QUIRA-VK.INI", "1"},
        {nullptr, "A", kFile, ""},
        {"Paths", "A", nullptr, ""},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        writeIni(ini.c_str());
        for (const auto& row : rows)
            EXPECT_EQ(macro.iniText(row.section, row.key, row.file), row.value)
                << "[" << textOf(row.section) << "] " << textOf(row.key) << " in " << textOf(row.file);
    });
}

TEST(IniText, CutsALongKeyListAfterItsLastWholeBar)
{
    std::string many = "[Many]\r\n";
    // Counting from 100 keeps every name at six characters, seven with its bar, for the 40 keys
    // here and the 20 added later.
    for (int i = 0; i < 40; ++i)
        many += "Key" + std::to_string(100 + i) + "=1\r\n";
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        writeIni(many.c_str());
        // 40 names of 6 characters and their bars are 280 characters: all fit.
        std::string all;
        for (int i = 0; i < 40; ++i)
            all += "Key" + std::to_string(100 + i) + "|";
        EXPECT_EQ(macro.iniText("Many", nullptr, kFile), all);
        // With 60 keys the list would need 60 * 7 = 420 characters. At most 299 fit, which leaves
        // room for 42 whole names and their bars, or 294 characters.
        for (int i = 40; i < 60; ++i)
            macro.setIniText("Many", ("Key" + std::to_string(100 + i)).c_str(), kFile, "1");
        const std::string cut = macro.iniText("Many", nullptr, kFile);
        EXPECT_LE(cut.size(), 299u);
        EXPECT_EQ(cut.back(), '|') << cut;
        EXPECT_EQ(cut.substr(0, all.size()), all);
        EXPECT_EQ(cut.find('\0'), std::string::npos);
    });
}

TEST(IniText, WritesValuesAndDeletesKeysAndSections)
{
    struct Row {
        const char* name;
        const char* section;
        const char* key;
        const char* file;
        const char* value;
        int16_t result;  // 0 failure, 1 success
        const char* readKey;
        const char* afterwards;  // DGETINITEXT of section / readKey afterwards
    };
    // The rows build on one another and must keep their order: Mode is added by the second and
    // deleted by the fourth, and the fifth removes the section. LAST changes the existing Last,
    // whose spelling the fourth row still reads back.
    const Row rows[] = {
        {"a new key", "Macro", "Last", kFile, "C:\\DOCS\\A.TXT", 1, "Last", "C:\\DOCS\\A.TXT"},
        {"a second key", "Macro", "Mode", kFile, "2", 1, nullptr, "Last|Mode|"},
        {"a changed value", "macro", "LAST", kFile, "B.TXT", 1, "Last", "B.TXT"},
        {"a null value deletes the key", "Macro", "Mode", kFile, nullptr, 1, nullptr, "Last|"},
        {"a null key deletes the section", "Macro", nullptr, kFile, nullptr, 1, "Last", ""},
        {"a bare name is in the Windows directory", "Macro", "Key", "MACRO.INI", "w", 1, nullptr, "Key|"},
        {"no section", nullptr, "Key", kFile, "x", 0, nullptr, ""},
        {"no file", "Macro", "Key", nullptr, "x", 0, nullptr, ""},
        {"a missing directory", "Macro", "Key", "C:\\NOWHERE\\X.INI", "x", 0, "Key", ""},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        // Only the directory is made; the first row's write creates the file. Without the
        // directory the write would fail, as the last row shows.
        crt::_mkdir("C:\\WORK");
        for (const auto& row : rows) {
            EXPECT_EQ(macro.setIniText(row.section, row.key, row.file, row.value) != 0, row.result != 0) << row.name;
            // A row that passes a null section or file is read back from Macro in kFile, which is
            // empty since the section was deleted, so a stray write there would show.
            EXPECT_EQ(macro.iniText(row.section ? row.section : "Macro", row.readKey, row.file ? row.file : kFile),
                      row.afterwards)
                << row.name;
        }
        EXPECT_EQ(macro.iniText("Macro", "Key", "C:\\WINDOWS\\MACRO.INI"), "w");
    });
}

TEST(IniText, AnswersZeroWhenTheFileCannotBeWritten)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        writeIni("[Paths]\r\nA=old\r\n");
        m.machine.faults().makeUnwritable("C:\\WORK\\MACRO.INI");
        EXPECT_EQ(macro.setIniText("Paths", "A", kFile, "new"), 0);
        // The fault is lifted first, so that the read shows what the refused write left behind.
        m.machine.faults().makeWritable("C:\\WORK\\MACRO.INI");
        EXPECT_EQ(macro.iniText("Paths", "A", kFile), "old") << "the file lost nothing";
    });
}
