// The translator stand-in as its caller uses it: a query in a file, the
// program started with the file and a table, the search in the file after.
#include "standins/translator/translator.h"

#include "platform/kernel/crt.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/modules.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <string>

using namespace standin::translator;

TEST(Translator, WordsGoThroughTheTableOrAreUpperCased)
{
    struct Row {
        const char* query;
        const char* table;
        const char* search;
    };
    // The rows cover, in order, a symbol ruled to a word, an empty right-hand side next to a
    // remark, a table with CR LF line ends, and an empty query with an empty table.
    const Row rows[] = {
        {"negligence & duty", "&=AND\n", "NEGLIGENCE AND DUTY"},
        {"[field court] smith", "# remark\n[field=\ncourt]=COURT\n", "COURT SMITH"},  // a word ruled to nothing goes
        {"a | b", "|=OR\r\n", "A OR B"},
        {"", "", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(translateQuery(r.query, r.table).search, r.search) << r.query;
    // Both flags start out true, so each of these one-line tables has to switch its own flag off.
    EXPECT_FALSE(translateQuery("x", "@plain\n").tags);
    EXPECT_FALSE(translateQuery("x", "@nothing\n").write);
}

TEST(Translator, TheProgramReplacesTheInputFileAndEnds)
{
    platform::Machine m;
    platform::install(m, platform::kernelManifest().append(translatorManifest()));
    std::string result;
    DWORD tookMs = 0;
    m.run("caller", [&] {
        auto write = [](const char* path, const std::string& text) {
            crt::UniqueFile f(crt::fopen(path, "wb"));
            crt::fwrite(text.data(), 1, text.size(), f.get());
        };
        write("C:\\WINDOWS\\QUIRA-VK.TXT", "negligence & duty\n");
        write("C:\\WINDOWS\\TRANSLAT.XLT", "&=AND\n");
        const DWORD started = GetTickCount();
        // A WinExec result below 32 is an error code. A failed ASSERT leaves just the lambda, so
        // the expectations after the run are still checked, against an empty result.
        ASSERT_GE(WinExec("Translat C:\\WINDOWS\\QUIRA-VK.TXT C:\\WINDOWS\\TRANSLAT.XLT", SW_HIDE), 32u);
        MSG msg;
        // The program counts as ended once its module is gone. Peeking returns at once on an empty
        // queue, so the module is looked up again even when no message arrives.
        while (GetModuleHandle(kModuleName) != 0)
            if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
                DispatchMessage(&msg);
        tookMs = GetTickCount() - started;
        crt::UniqueFile f(crt::fopen("C:\\WINDOWS\\QUIRA-VK.TXT", "rb"));
        char buffer[200] = {};
        result.assign(buffer, crt::fread(buffer, 1, sizeof buffer, f.get()));
    });
    EXPECT_EQ(result, "<search>\r\nNEGLIGENCE AND DUTY\r\n</search>\r\n");
    EXPECT_GE(tookMs, kWorkingMs) << "the program's moment of work";
}
