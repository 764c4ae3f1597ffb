// Reading one answer line: what counts as a refusal of the library or the
// file and the message it gives; and where the source is cut.
#include "core/submission/answer_screen.h"
#include "core/submission/client_driving_scope.h"
#include "core/session/tests/core_test_machine.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;

namespace {

// Trailing blanks bring a short line up to 80 characters; a longer one keeps its length, since the
// larger of the two sizes is taken. The first refusal below has 49 characters and gets 31 blanks,
// yet its expected message has none, so that row also shows that the padding is dropped.
std::string padded(std::string line)
{
    line.resize(std::max<size_t>(line.size(), 80), ' ');
    return line;
}

}  // namespace

TEST(AnswerLine, RefusalsOfTheLibraryOrFileGiveTheirMessages)
{
    struct Row {
        const char* name;
        std::string line;
        std::string source;
        std::string message;  // "" when the line says nothing about the source
    };
    // The expected messages keep the blanks of the source: " NOLIB " is put in as it stands, which
    // leaves two spaces before "is". In the last row "LIB" has no semicolon, so the file is empty
    // and the message begins with the blank that would follow its name.
    const Row rows[] = {
        {"a library refused: the line itself", "TAXLIB is not a correct library for this account.", "TAXLIB;RULES",
         "TAXLIB is not a correct library for this account."},
        {"a file refused: cut after \"correct file\"", "NOSUCH is not a correct file name in the ARDLAW library.",
         "ARDLAW;NOSUCH", "NOSUCH is not a correct file for the selected library (ARDLAW)."},
        {"case does not matter", "nosuch IS NOT A CORRECT FILE NAME", "ardlaw;nosuch",
         "nosuch IS NOT A CORRECT FILE for the selected library (ardlaw)."},
        {"the library list", "LIBRARIES -- PAGE 1 OF 1", "NOLIB;CASES", "NOLIB is not a correct library name."},
        {"the library list, library as stored", "  Libraries -- page 1 of 3", " NOLIB ;CASES",
         " NOLIB  is not a correct library name."},
        {"the file list, file as typed after the semicolon", "FILES - PAGE 1 OF 1", "ARDLAW; CASES,,CODE ",
         " CASES,,CODE  is not a correct file for the selected library (ARDLAW)."},
        {"a later page of the list says nothing", "LIBRARIES -- PAGE 2 OF 3", "NOLIB;CASES", ""},
        {"an ordinary line", "Source: ARDLAW;CASES", "ARDLAW;CASES", ""},
        {"a refusal wins over a list on the same line", "X is not a correct library  LIBRARIES -- PAGE 1", "X;Y",
         "X is not a correct library  LIBRARIES -- PAGE 1"},
        {"a source without a semicolon names no file", "FILES - PAGE 1 OF 1", "LIB",
         " is not a correct file for the selected library (LIB)."},
    };
    tests::CoreTestMachine m(tests::Configuration::None);
    m.run([&](HINSTANCE module) {
        for (const auto& row : rows) {
            const SourceParts source = splitSource(row.source.c_str());
            EXPECT_EQ(refusalInLine(module, padded(row.line).c_str(), source), row.message) << row.name;
        }
        // A null line is accepted and counts as a line that says nothing about the source.
        EXPECT_EQ(refusalInLine(module, nullptr, splitSource("A;B")), "");
    });
}

TEST(AnswerLine, TheSourceIsCutAtItsFirstSemicolonKeepingBlanks)
{
    struct Row {
        const char* source;
        const char* library;
        const char* file;
    };
    // Only the first semicolon cuts, so "LIB;A;B" leaves "A;B" as the file. Without a semicolon
    // the whole text is the library and the file is empty.
    const Row rows[] = {
        {"LIB;FILE", "LIB", "FILE"},
        {" LIB ; F1,F2 ", " LIB ", " F1,F2 "},
        {"LIB;A;B", "LIB", "A;B"},
        {";FILE", "", "FILE"},
        {"LIBRARYWITHOUTFILES", "LIBRARYWITHOUTFILES", ""},
        {"", "", ""},
    };
    for (const auto& row : rows) {
        const SourceParts parts = splitSource(row.source);
        EXPECT_EQ(parts.library, row.library) << row.source;
        EXPECT_EQ(parts.file, row.file) << row.source;
    }
    EXPECT_EQ(splitSource(nullptr).library, "");
}

TEST(ClientDriving, TheWaitCursorShowsWhileTheClientIsDrivenAndTheOldOneComesBack)
{
    tests::QuiraVkMachine m;
    m.run([&](const tests::LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        const HWND caller = tests::makeCallerWindow("Microsoft Word - Brief.doc");
        // The record is dereferenced below, so a failure has to end the body here.
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        const HCURSOR arrow = LoadCursor(0, MAKEINTRESOURCE(IDC_ARROW));
        // A known cursor is set first, so that the last cursor check has something definite to
        // find again.
        SetCursor(arrow);
        // Cleared by hand, so that the true seen inside the scope can only have been set by its
        // constructor.
        state.call.operationStarted = false;
        {
            // The inner braces end the scope's life before the arrow is checked: the destructor
            // puts the old cursor back. submitSearch holds the same kind of object while it signs
            // on and sends the search.
            ClientDrivingScope driving(state.module, state.call, state.monitor, *state.session.record);
            EXPECT_TRUE(state.call.operationStarted);
            EXPECT_EQ(GetCursor(), LoadCursor(0, MAKEINTRESOURCE(IDC_WAIT)));
        }
        EXPECT_EQ(GetCursor(), arrow);
        EXPECT_TRUE(state.call.operationStarted) << "it is never cleared again";
        freeSession(state.session);
        DestroyWindow(caller);
    });
}
