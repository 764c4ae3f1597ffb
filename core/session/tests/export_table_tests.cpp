// QUIRA-VK's export table: every export under its planned ordinal, the
// numbers callers import by, and names found without regard to case.
#include "core/session/export_ordinals.h"
#include "core/session/export_table.h"
#include "core/session/tests/quira_vk_test_machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

using namespace core;
using namespace core::tests;

// Checks the plan by itself, without loading the library: no number or name twice, own numbers
// apart from the others, and the imported numbers unchanged.
TEST(ExportPlan, GivesEveryNumberOnceAndKeepsTheImportedOnes)
{
    std::map<uint16_t, std::string> byOrdinal;
    std::set<std::string> names;
    for (const auto& e : kExportPlan) {
        // emplace leaves the first entry in place when the number is taken, so the message can
        // name both exports.
        auto [at, fresh] = byOrdinal.emplace(e.ordinal, std::string(e.name));
        EXPECT_TRUE(fresh) << e.name << " takes " << e.ordinal << ", already given to " << at->second;
        EXPECT_TRUE(names.insert(std::string(e.name)).second) << e.name << " is planned twice";
        // kFirstOwnOrdinal divides the numbers: exports marked OurOwn stand at or above it, the
        // others below. A new export of our own thus cannot take a number from the lower range.
        if (e.origin == OrdinalOrigin::OurOwn)
            EXPECT_GE(e.ordinal, kFirstOwnOrdinal) << e.name;
        else
            EXPECT_LT(e.ordinal, kFirstOwnOrdinal) << e.name;
    }
    // The numbers callers import by.
    const std::map<uint16_t, std::string> imported = {
        {101, "DWINDIR"},        {102, "DDLLVERSION"},    {103, "DGETAPPWINDOW"},       {104, "CHECKWINDOWNAME"},
        {105, "DGETINITEXT"},    {106, "DSETINITEXT"},    {107, "DGETAPPFILE"},         {108, "DCHARTYPE"},
        {109, "DLOBSTER"},       {112, "SENDKEYS"},       {113, "POSTVIRTUALKEYEVENT"}, {114, "QUIRADIALOG"},
        {123, "DGETFILES"},      {124, "DGETFILENAMES"},  {128, "DCOMMDLGBROWSE"},      {137, "DCHAR"},
        {138, "DLASTCHAR"},      {139, "DINSTR"},         {145, "WPQUIRADIALOG"},       {146, "WPDLOBSTER"},
        {147, "WPDLASTCHAR"},    {148, "WPDGETINITEXT"},  {149, "WPDGETFILES"},         {150, "WPGETMENUSTRING"},
        {151, "WPQUIRALOADDLL"}, {152, "WPQUIRAFREEDLL"}, {157, "QUIRADOWNLOADTOAPP"},  {159, "QUIRAENDSESSION"},
    };
    for (const auto& [ordinal, name] : imported) {
        // find does not add an entry for a missing number, as indexing would; the assertion then
        // guards the use of the iterator.
        auto it = byOrdinal.find(ordinal);
        ASSERT_NE(it, byOrdinal.end()) << ordinal << " (" << name << ") is not planned";
        EXPECT_EQ(it->second, name) << "ordinal " << ordinal;
    }
}

// Compares the real table with the plan in one direction only: an export must be planned, but a
// planned name may still be without an export.
TEST(ExportTable, EveryExportStandsUnderItsPlannedNumber)
{
    std::map<std::string, uint16_t> plan;
    for (const auto& e : kExportPlan)
        plan[std::string(e.name)] = e.ordinal;
    const auto exports = quiraVkExports();
    std::set<uint16_t> seen;
    for (const auto& e : exports) {
        // This has to come before the lookup below, where indexing with an unknown name would add
        // it with ordinal 0.
        ASSERT_TRUE(plan.count(e.name)) << e.name << " is not in the plan";
        EXPECT_EQ(e.ordinal, plan[e.name]) << e.name;
        // Catches an export listed twice, whose two entries would both agree with the plan.
        EXPECT_TRUE(seen.insert(e.ordinal).second) << e.name;
        EXPECT_NE(e.proc, nullptr) << e.name;
        EXPECT_NE(e.invoke, nullptr) << e.name;
    }
    struct Row {
        const char* name;
        const char* signature;
    };
    // Signatures are compared as exact text, so a changed type or order in one of these seven
    // exports must be made here as well.
    const Row rows[] = {
        {"QUIRADIALOG", "i16:u16,str,str,str,str,i16,i16,i16"},
        {"QUIRADATA", "i16:u16"},
        {"QUIRAINFO", "str:u16,i16"},
        {"QUIRAENDSESSION", "i16:"},
        {"QUIRAGETAPPTYPE", "i16:"},
        {"QUIRASETOWNERWINDOW", "u16:u16"},
        {"QUIRASTATUSDLGBOX", "i16:u16,u16,u16,lp"},
    };
    for (const auto& row : rows) {
        // Without this flag a name absent from the table would pass unnoticed, as the loop would
        // simply compare nothing.
        bool found = false;
        for (const auto& e : exports)
            if (e.name == row.name) {
                found = true;
                EXPECT_EQ(e.signature, row.signature) << row.name;
            }
        EXPECT_TRUE(found) << row.name << " is not exported";
    }
}

// Looks the exports up through the loaded library, as a caller does, instead of reading the table.
TEST(ExportTable, CallersFindTheExportsByNameInAnyCaseAndByNumber)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        struct Row {
            const char* name;
            uint16_t ordinal;
        };
        // The names come in mixed, lower and upper case; the numbers are written out so that a
        // mistake in the plan shows up here.
        const Row rows[] = {
            {"QUIRADialog", 114},     {"QUIRAEndSession", 159}, {"QUIRAData", 160},
            {"QUIRAGetAppType", 162}, {"quirainfo", 161},       {"QUIRASETOWNERWINDOW", 163},
        };
        for (const auto& row : rows) {
            FARPROC byName = GetProcAddress(lib.handle, row.name);
            // Needed beside the next check, which two null results would satisfy.
            EXPECT_NE(byName, nullptr) << row.name;
            // MAKEINTRESOURCE passes the number in place of a name pointer, which makes
            // GetProcAddress look up by ordinal.
            EXPECT_EQ(GetProcAddress(lib.handle, MAKEINTRESOURCE(row.ordinal)), byName) << row.name;
        }
        // Planned numbers of exports that are not written yet give nothing.
        const auto exports = quiraVkExports();
        // Goes through the plan, so an export drops out of this check by itself once it enters the
        // table.
        for (const auto& planned : kExportPlan) {
            const bool written = std::any_of(exports.begin(), exports.end(),
                                             [&](const platform::Export& e) { return e.name == planned.name; });
            if (written)
                continue;
            // Copied into a string because GetProcAddress needs terminated text.
            const std::string name(planned.name);
            EXPECT_EQ(GetProcAddress(lib.handle, MAKEINTRESOURCE(planned.ordinal)), nullptr) << name;
            EXPECT_EQ(GetProcAddress(lib.handle, name.c_str()), nullptr) << name;
        }
        // The module is found by its name without path or extension, while the file name below
        // gives the full path.
        EXPECT_EQ(GetModuleHandle("QUIRA-VK"), lib.handle);
        char path[128];
        GetModuleFileName(lib.handle, path, sizeof path);
        EXPECT_STREQ(path, "C:\\WINDOWS\\SYSTEM\\QUIRA-VK.DLL");
    });
}
