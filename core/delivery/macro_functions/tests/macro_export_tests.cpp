// The macro functions in the library's export table: the numbers the
// shipped macros declare them by, and the signatures the macro bridge
// marshals from.
#include "core/delivery/macro_functions/tests/macro_library.h"
#include "core/session/export_table.h"

#include <gtest/gtest.h>

using namespace core::tests;

// Checks each function three ways: its entry in the export table, its address by name and its
// address by number. Adding or renumbering a macro function means changing the table below as
// well.
TEST(MacroExports, StandUnderTheirNumbersWithTheirSignatures)
{
    struct Row {
        const char* name;
        uint16_t ordinal;
        const char* signature;
    };
    // In a signature the answer's type stands before the colon and the arguments after it, in
    // order. DCOMMDLGBROWSE has "buf" where the function writes into the macro's memory, unlike
    // the "str" arguments it reads.
    const Row rows[] = {
        {"DWINDIR", 101, "str:i16"},
        {"DDLLVERSION", 102, "str:"},
        {"DGETAPPWINDOW", 103, "str:str"},
        {"CHECKWINDOWNAME", 104, "i16:u16,lp"},
        {"DGETINITEXT", 105, "str:str,str,str"},
        {"DSETINITEXT", 106, "i16:str,str,str,str"},
        {"DGETAPPFILE", 107, "str:str"},
        {"DCHARTYPE", 108, "i16:str"},
        {"DLOBSTER", 109, "str:str,i16"},
        {"DGETFILES", 123, "i16:str"},
        {"DGETFILENAMES", 124, "str:i16"},
        {"DCOMMDLGBROWSE", 128, "i16:str,i16,str,buf,i16"},
        {"DCHAR", 137, "str:i16"},
        {"DLASTCHAR", 138, "i16:str,str"},
        {"DINSTR", 139, "i16:i16,str,str"},
    };
    const auto exports = core::quiraVkExports();
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        for (const auto& row : rows) {
            const platform::Export* found = nullptr;
            for (const auto& e : exports)
                if (e.name == row.name)
                    found = &e;
            // Must be an ASSERT: it leaves the lambda before the lines below would use a null
            // entry.
            ASSERT_NE(found, nullptr) << row.name << " is not exported";
            EXPECT_EQ(found->ordinal, row.ordinal) << row.name;
            EXPECT_EQ(found->signature, row.signature) << row.name;
            const FARPROC byName = GetProcAddress(lib.handle, row.name);
            EXPECT_NE(byName, nullptr) << row.name;
            // Name and number have to lead to the same address, so a macro may declare the
            // function either way.
            EXPECT_EQ(GetProcAddress(lib.handle, MAKEINTRESOURCE(row.ordinal)), byName) << row.name;
        }
        EXPECT_NE(GetProcAddress(lib.handle, "dGetFiles"), nullptr) << "names are found without regard to case";
    });
}
