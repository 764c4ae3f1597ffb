// QUIRADOWNLOADTOAPP into Folio VIEWS and Bound VIEWS: the import goes
// through QuiraFolioImport of "quirafvx.dll", loaded by name for the one
// delivery. Here a small library of the tests' own stands in for the
// extension and keeps what each import was given.
#include "core/delivery/download/delivery_results.h"
#include "core/delivery/download/temporary_names.h"
#include "core/delivery/download/tests/download_session.h"
#include "platform/kernel/export_binding.h"

using namespace core;
using namespace core::tests;

namespace {

// Holds copies of the strings and of the file's text, because the pointers belong to the caller
// and the temporary file is deleted before download() returns.
struct ImportCall {
    int16_t type;
    std::string temporaryPath;
    std::string temporaryText;  // the file's text while the import runs
    std::string targetPath;
    std::string name;
};

// Kept as a service of the machine because the import is a plain C function with no argument to
// carry a context. The function and the fixture both reach the same record through the machine.
struct ImportRecord {
    explicit ImportRecord(platform::Machine&) {}
    std::vector<ImportCall> calls;
};

// Takes the place of the extension's import. The temporary file has to be read here, during the
// call, since it is gone when the test looks at the record. The tests expect kDelivered after its
// answer of 1.
extern "C" int16_t TestQuiraFolioImport(int16_t type, const char* temporaryPath, const char* targetPath,
                                        const char* name)
{
    platform::Machine::current().service<ImportRecord>().calls.push_back(
        {type, temporaryPath, fileText(temporaryPath), targetPath, name});
    return 1;
}

// Built once and kept for the life of the process, so the returned reference stays valid for every
// test that installs it. The module name in it is the one runFolio asks for when it checks that
// the library was freed.
const platform::Image& testExtensionImage()
{
    static const platform::Image image = [] {
        platform::Image i = platform::libraryImage("TESTFVX", "QUIRAFVX");
        i.exports = {platform::exportOf<&TestQuiraFolioImport>("QUIRAFOLIOIMPORT", 1)};
        // A library whose LibMain returns zero fails to load, so TRUE is needed for the delivery
        // to get as far as the import.
        i.libMain = [](HINSTANCE) { return TRUE; };
        return i;
    }();
    return image;
}

class FolioDelivery : public DownloadSession {
protected:
    std::vector<ImportCall>& imports() { return m.machine.service<ImportRecord>().calls; }
    // Has to be called before runFolio. A test that leaves it out runs without the extension,
    // which is how the missing library is tested.
    void installExtension()
    {
        platform::Manifest manifest;
        manifest.module("C:\\WINDOWS\\SYSTEM\\QUIRAFVX.DLL", testExtensionImage());
        platform::install(m.machine, manifest);
    }
    // A top-level window of Folio's frame class, as a running VIEWS shows.
    HWND makeFolioFrame()
    {
        WNDCLASS wc{};
        // A class name can be registered only once, so it is registered only when GetClassInfo
        // does not find it.
        if (!GetClassInfo(0, "FolioFrame", &wc)) {
            wc.lpfnWndProc = &DefWindowProc;
            wc.lpszClassName = "FolioFrame";
            RegisterClass(&wc);
        }
        return CreateWindow("FolioFrame", "VIEWS", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, 0, 0, 0, nullptr);
    }
    // A research session whose target the caller set to a Folio type.
    void runFolio(int16_t appType, bool appendFirst, const std::function<void(const LoadedLibrary&, int16_t)>& check,
                  bool withFrame = true)
    {
        m.run([&](const LoadedLibrary& lib) {
            const auto before = m.resources();
            caller = makeCallerWindow("QUIRA-MERVA Office");
            const HWND frame = withFrame ? makeFolioFrame() : 0;
            ASSERT_EQ(research(lib, {.appendFirst = appendFirst}), 4);
            // The type goes straight into the session record, so it has to be set after research()
            // has made the session and before download() reads it.
            lib.state().session.record->appType = config::appTypeOf(appType);
            // Only the appended document brings up the pages dialog. An answer scripted for the
            // other runs would wait for a dialog that never comes.
            if (appendFirst)
                answerPagesWith(1037);
            const int16_t result = download(lib);
            m.finishUsers();
            // Runs after the download has ended, so a check sees the final state of the files,
            // while the copied imports still show what was there during the call.
            check(lib, result);
            EXPECT_FALSE(lib.state().session.exists());
            EXPECT_EQ(GetModuleHandle("QUIRAFVX"), 0) << "the extension is freed after the delivery";
            // The frame was made after the snapshot and has to go before finish() compares with
            // it.
            if (frame)
                DestroyWindow(frame);
            finish(lib, before);
        });
    }
};

}  // namespace

// The frame window is present, so the missing library is the only thing that can stop this
// delivery.
TEST_F(FolioDelivery, WithoutTheExtensionLibraryTheDeliveryAnswers1Silently)
{
    runFolio(1, false, [&](const LoadedLibrary&, int16_t result) {
        EXPECT_EQ(result, delivery::kNoExtensionLibrary);
        EXPECT_TRUE(imports().empty());
    });
    // Silently: a message box would wait for a user this test does not have.
}

// The reverse case: the extension is installed but there is neither a frame window nor a program
// to start. The start has to fail before any import is made.
TEST_F(FolioDelivery, WithoutVIEWSRunningOrInstalledTheStartFails)
{
    installExtension();
    runFolio(
        8, false,
        [&](const LoadedLibrary&, int16_t result) {
            EXPECT_EQ(result, delivery::kStartFailed) << "Bound VIEWS is started from the VIEWS row";
            EXPECT_TRUE(imports().empty());
        },
        false);
}

TEST_F(FolioDelivery, EachDocumentIsImportedWithItsTemporaryFileAndAGeneratedTarget)
{
    installExtension();
    runFolio(1, false, [&](const LoadedLibrary&, int16_t result) {
        EXPECT_EQ(result, delivery::kDelivered);
        ASSERT_EQ(imports().size(), 1u);
        const ImportCall& call = imports()[0];
        EXPECT_EQ(call.type, 1);
        EXPECT_EQ(call.temporaryPath, delivery::temporaryDirectory() + "\\2");
        // Temporary files and generated targets draw on one series of numbers: the document took
        // 2, so its target gets 3. Both backslashes before the 3 belong to the expected string.
        EXPECT_EQ(call.targetPath, "C:\\QUIRA\\DOWNLOAD\\\\3")
            << "the research client's download directory and a new serial name";
        EXPECT_EQ(call.name.rfind("QUIRASEE", 0), 0u) << call.name;
        // " - Document 1" has 13 characters. Only the beginning and the end of the name are
        // checked; what stands between them is left open.
        EXPECT_EQ(call.name.substr(call.name.size() - 13), " - Document 1");
        EXPECT_EQ(call.temporaryText.rfind("     223 ARD 14, 9 NVR 20\r\n", 0), 0u);
        EXPECT_FALSE(fileExists(call.temporaryPath));
        EXPECT_FALSE(fileExists(call.targetPath)) << "no file is made at the target";
    });
}

// Type 8 has to reach the import unchanged, and appending is told by an empty target and an empty
// name. The text still comes from a temporary file.
TEST_F(FolioDelivery, AnAppendedDocumentGoesIntoTheActiveInfobase)
{
    installExtension();
    runFolio(8, true, [&](const LoadedLibrary&, int16_t result) {
        EXPECT_EQ(result, delivery::kDelivered);
        ASSERT_EQ(imports().size(), 1u);
        EXPECT_EQ(imports()[0].type, 8);
        EXPECT_EQ(imports()[0].targetPath, "") << "no target: the active infobase";
        EXPECT_EQ(imports()[0].name, "");
    });
}
