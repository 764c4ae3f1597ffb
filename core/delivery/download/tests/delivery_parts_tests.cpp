// The download delivery's pieces that need no research session: the
// temporary names, the command texts, the file dialogs' filters and start
// directory, the copy failure, and the toolbar exports.
#include "core/delivery/download/application_commands.h"
#include "core/delivery/download/application_dde.h"
#include "core/delivery/download/delivery_item.h"
#include "core/delivery/download/delivery_results.h"
#include "core/delivery/download/target_choice.h"
#include "core/delivery/download/temporary_names.h"
#include "core/delivery/download/tests/download_session.h"
#include "core/delivery/download/word_processor_delivery.h"
#include "platform/kernel/dos.h"

using namespace core;
using namespace core::delivery;
using namespace core::tests;

// Checks both grounds for refusal: a character that could end the quoted argument or the command,
// and a result longer than the buffer. An empty path is accepted.
TEST(OpenCommands, PutSafePathsInAndRefuseWhatCouldBreakOutOrWouldNotFit)
{
    struct Row {
        const char* commandTemplate;
        std::string path;
        size_t bytes;
        std::optional<std::string> command;
    };
    // Ami Pro's 68-byte buffer takes a path of 43 characters.
    const std::string longestAmiPro(43, 'A');
    // The lengths include the terminating null. Ami Pro's template has 24 characters besides the
    // path, so 24 + 43 + 1 = 68 just fits and a path of 44 does not. The FileOpen template with 0
    // has 16, so a path of 115 needs 132 bytes and is taken, while 116 needs 133 and is refused.
    const Row rows[] = {
        {"[FileOpen(\"%s\",0)]", "C:\\NOTES\\MEMO.DOC", kApplicationCommandBytes,
         "[FileOpen(\"C:\\NOTES\\MEMO.DOC\",0)]"},
        {"[FileOpen(\"%s\",0)]", "", kApplicationCommandBytes, "[FileOpen(\"\",0)]"},
        {"[FileOpen(\"%s\",0)]", "C:\\A\",1)][FileExit]", kApplicationCommandBytes, std::nullopt},
        {"[FileOpen(\"%s\",0)]", "C:\\A]B", kApplicationCommandBytes, std::nullopt},
        {"FileOpen(Filename:\"%s\";AutoDetect:Yes!)", "C:\\A;B", kApplicationCommandBytes, std::nullopt},
        {"[FileOpen(\"%s\",0)]", "C:\\A\rB", kApplicationCommandBytes, std::nullopt},
        {"[FileOpen(\"%s\",5,\"ASCII\")]", longestAmiPro, kAmiProCommandBytes,
         "[FileOpen(\"" + longestAmiPro + "\",5,\"ASCII\")]"},
        {"[FileOpen(\"%s\",5,\"ASCII\")]", longestAmiPro + "B", kAmiProCommandBytes, std::nullopt},
        {"[FileOpen(\"%s\",0)]", std::string(115, 'P'), kApplicationCommandBytes,
         "[FileOpen(\"" + std::string(115, 'P') + "\",0)]"},
        {"[FileOpen(\"%s\",0)]", std::string(116, 'P'), kApplicationCommandBytes, std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(formatOpenCommand(row.commandTemplate, row.path, row.bytes), row.command) << row.path;
}

TEST(TargetDialog, FiltersByTypeAndStartsInTheDownloadDirectory)
{
    EXPECT_STREQ(targetFilter(config::AppType::Word6), "Word 6 Documents (*.doc)|*.doc|All Files (*.*)|*.*||");
    EXPECT_STREQ(targetFilter(config::AppType::Word2), "Word 2 Documents (*.doc)|*.doc|All Files (*.*)|*.*||");
    EXPECT_STREQ(targetFilter(config::AppType::WordPerfect60), targetFilter(config::AppType::WordPerfect61));
    EXPECT_STREQ(targetFilter(config::AppType::WordPerfect52),
                 "WordPerfect 5.2 Documents (*.wpd)|*.wpd|All Files (*.*)|*.*||");
    EXPECT_STREQ(targetFilter(config::AppType::AmiPro), "AmiPro 3.0X Documents (*.sam)|*.sam|All Files (*.*)|*.*||");
    // A null filter is what makes chooseTarget turn a type down, unless it is a Folio Views one.
    for (int16_t type : {0, 1, 5, 8, 10})
        EXPECT_EQ(targetFilter(config::appTypeOf(type)), nullptr) << type;
    EXPECT_EQ(initialDirectory("C:\\QUIRA\\DOWNLOAD\\"), "C:\\QUIRA\\DOWNLOAD");
    EXPECT_EQ(initialDirectory("C:\\X \\ \\"), "C:\\X");
    // The trimming stops at one character, so a lone backslash survives. An empty text never
    // enters the loop, which keeps back() from being called on it.
    EXPECT_EQ(initialDirectory("\\"), "\\");
    EXPECT_EQ(initialDirectory(""), "");
}

namespace {

// Adds nothing to the session fixture; it only gives these tests a suite name of their own.
class DeliveryParts : public DownloadSession {};

// A module named as the toolbar program's, so GetModuleHandle finds it.
const platform::Image& toolbarModuleImage()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const platform::Image image = [] {
        platform::Image i = platform::libraryImage("TESTBAR", "QUIRABAR");
        i.libMain = [](HINSTANCE) { return TRUE; };
        return i;
    }();
    return image;
}

}  // namespace

// The steps depend on their order: one serial runs through all of them and does not start again
// when the directory changes. Each call uses up the numbers it passes over as well as the one it
// returns, so 3 is spent on the way to 4 and the next call begins at 5.
TEST_F(DeliveryParts, TemporaryFilesAreNumberedFrom2InTheDirectoryOfTmpOrTempOrWindows)
{
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        auto& dos = m.machine.dos();
        dos.setenv("TMP", "C:\\TEMP");
        // Only a name is made, not a file; the number is spent all the same.
        EXPECT_EQ(newTemporaryPath(state.delivery), "C:\\TEMP\\2");
        {
            // The inner block closes the file at once, as only its existence matters to the
            // search.
            crt::UniqueFile taken(crt::fopen("C:\\TEMP\\3", "wb"));
        }
        EXPECT_EQ(newTemporaryPath(state.delivery), "C:\\TEMP\\4") << "a number whose file exists is passed over";
        dos.setenv("TMP", "C:\\TEMP\\");
        EXPECT_EQ(newTemporaryPath(state.delivery), "C:\\TEMP\\\\5") << "nothing is added or taken away";
        // TMP is set but fails the directory test, which ends the search without asking TEMP and
        // leads to the Windows directory.
        dos.setenv("TMP", "C:\\NOWHERE");
        EXPECT_EQ(newTemporaryPath(state.delivery), "C:\\WINDOWS\\6") << "a directory that does not exist";
        dos.unsetenv("TMP");
        dos.setenv("TEMP", "C:\\TEMP");
        EXPECT_EQ(newTemporaryPath(state.delivery), "C:\\TEMP\\7");
        dos.unsetenv("TEMP");
        EXPECT_EQ(newTemporaryPath(state.delivery), "C:\\WINDOWS\\8");
        crt::remove("C:\\TEMP\\3");

        // An item owns its file from its making to its end.
        {
            // The inner block ends the item's life, so the text has to be read inside it and the
            // file's absence checked after it.
            DeliveryItem item("doc", "C:\\TEMP\\9");
            ASSERT_TRUE(item.made());
            EXPECT_TRUE(item.append("one "));
            EXPECT_TRUE(item.append("two"));
            item.closeFile();
            EXPECT_FALSE(item.append("late"));
            EXPECT_EQ(fileText("C:\\TEMP\\9"), "one two");
        }
        EXPECT_FALSE(fileExists("C:\\TEMP\\9"));
        // The file cannot be created on this path, and made() reports it; newItem relies on that
        // answer to show its message and return null.
        DeliveryItem nowhere("doc", "Q:\\NO\\10");
        EXPECT_FALSE(nowhere.made());
    });
}

TEST_F(DeliveryParts, AFailedCopyStopsTheItemsWithItsMessage)
{
    m.run([&](const LoadedLibrary& lib) {
        // Word is started before the count, so that what it holds belongs to the state the
        // delivery must return to.
        ASSERT_EQ(word().start(SW_SHOWNORMAL), "");
        const auto before = m.resources();
        DeliveryList list;
        for (const char* target : {"C:\\TEMP\\ONE.DOC", "C:\\TEMP\\TWO.DOC"}) {
            auto item = std::make_unique<DeliveryItem>("doc", newTemporaryPath(lib.state().delivery));
            item->append("text of ");
            item->append(target);
            item->closeFile();
            item->setTargetPath(target);
            list.add(std::move(item));
        }
        auto& boxes = m.answerBoxes(1);
        // Set only after both temporary files are written and closed, so the failing write falls
        // in the copy and not in an append.
        m.machine.faults().failFileWrite(1);
        EXPECT_EQ(deliverToWordProcessor(lib.state().config, *wordProcessorTarget(config::AppType::Word6), list),
                  kCopyFailed);
        m.finishUsers();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Unable to copy tempory file to specified path.");
        EXPECT_EQ(boxes[0].caption, "QUIRA-VK.DLL");
        EXPECT_FALSE(fileExists("C:\\TEMP\\TWO.DOC")) << "the items after the failed one are not delivered";
        EXPECT_EQ(word().executes().size(), 0u);
        EXPECT_EQ(m.resources(), before) << "the conversation and the instance are released";
        // Dropping the items here deletes their temporary files while the machine is still
        // running.
        list = DeliveryList();
        crt::remove("C:\\TEMP\\ONE.DOC");
        // PostMessage returns before Word has acted on the close, hence the wait for its end.
        PostMessage(word().window(), WM_CLOSE, 0, 0);
        m.machine.scheduler().wait(platform::TaskState::Event, "Word ends", [&] { return !word().running(); });
    });
}

TEST_F(DeliveryParts, TheToolbarIsShownOnlyWhileItsProgramRuns)
{
    m.run([&](const LoadedLibrary& lib) {
        using RegisterProc = int16_t (*)(HWND);
        using ShowProc = int16_t (*)(int16_t);
        const HWND toolbar = makeCallerWindow("QUIRA-MERVA Office");
        // Hidden first, so that visibility later shows whether the export acted.
        ShowWindow(toolbar, SW_HIDE);
        EXPECT_EQ(lib.proc<RegisterProc>("QUIRAREGISTERTOOLBAR")(toolbar), 1);
        EXPECT_EQ(lib.state().outside.toolbarWindow, toolbar);
        // The result is 0 here and also in the next successful call, where it means the window was
        // hidden before. Only the visibility check tells the two cases apart.
        EXPECT_EQ(lib.proc<ShowProc>("QUIRASHOWTOOLBAR")(SW_SHOWNORMAL), 0) << "no QUIRABAR module is loaded";
        EXPECT_FALSE(IsWindowVisible(toolbar));
        platform::Manifest bar;
        bar.module("C:\\QUIRA\\TESTBAR.DLL", toolbarModuleImage());
        platform::install(m.machine, bar);
        const HINSTANCE running = LoadLibrary("C:\\QUIRA\\TESTBAR.DLL");
        // In 16-bit Windows LoadLibrary reports errors as values below 32.
        ASSERT_GE(running, 32);
        EXPECT_EQ(lib.proc<ShowProc>("QUIRASHOWTOOLBAR")(SW_SHOWNORMAL), 0) << "it was hidden";
        EXPECT_TRUE(IsWindowVisible(toolbar));
        EXPECT_NE(lib.proc<ShowProc>("QUIRASHOWTOOLBAR")(SW_HIDE), 0) << "it was visible";
        EXPECT_FALSE(IsWindowVisible(toolbar));
        FreeLibrary(running);
        EXPECT_EQ(QUIRAAPPDDECALLBACK(XTYP_EXECUTE, 1, 0, 0, 0, 0, 0, 0), 0u);
        DestroyWindow(toolbar);
    });
}
