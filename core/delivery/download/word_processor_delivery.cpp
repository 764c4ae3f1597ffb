/*
 * Hands collected documents to a word processor by copying each to its target file and telling the
 * program over DDE to open it. wordProcessorTarget picks the constant row that describes a
 * program, and deliverToWordProcessor works from that row alone: it starts the program or brings
 * it up, pauses if the row asks for it, connects, and passes the items one by one to deliverItem.
 * The order matters, since a program just started may not answer DDE yet. The first failure ends
 * the delivery, and items already sent stay delivered.
 */
#include "core/delivery/download/word_processor_delivery.h"

#include "core/delivery/download/application_commands.h"
#include "core/delivery/download/application_dde.h"
#include "core/delivery/download/delivery_messages.h"
#include "core/delivery/download/delivery_results.h"
#include "platform/kernel/kernel.h"
#include "platform/shell/lzexpand.h"
#include "platform/user/user.h"

namespace core::delivery {

namespace {

// Each template holds exactly one %s, which formatOpenCommand fills with the target path.
// kWord2Setup has none and is sent as it stands.
constexpr const char kWordTemplate6[] = "[FileOpen(\"%s\",0)]";
constexpr const char kWordTemplate2[] = "[FileOpen .Name=\"%s\"]";
constexpr const char kWord2Setup[] = "[ToolsOptionsGeneral .ConfirmConversions=0]";
constexpr const char kAmiProTemplate[] = "[FileOpen(\"%s\",5,\"ASCII\")]";
constexpr const char kWordPerfect6Template[] = "FileOpen(Filename:\"%s\";Format:ANSIText_Windows!)";
constexpr const char kWordPerfect52Template[] = "FileOpen(Filename:\"%s\";AutoDetect:Yes!)";

// The values go by position: module, type for the path lookup, window class, pause, DDE service
// and topic, command sent once, command per file, and command size. A pause of -1 means none.
constexpr WordProcessorTarget kWord6{
    "WINWORD",      config::AppType::Word6,  "OpusApp", -1, "WINWORD", nullptr, nullptr,
    kWordTemplate6, kApplicationCommandBytes};
// Differs from Word 6 in module and commands only; the window class and the DDE service are the
// same, so the module name is what tells the two apart.
constexpr WordProcessorTarget kWord2{
    "MSWORD",       config::AppType::Word2,  "OpusApp", -1, "WINWORD", nullptr, kWord2Setup,
    kWordTemplate2, kApplicationCommandBytes};
// Has a command size of its own, so a path that fits the other programs can be refused here.
constexpr WordProcessorTarget kAmiPro{"AMIPROUI", config::AppType::AmiPro, "AmiProWndA",       -1, "AMIPRO", "System",
                                      nullptr,    kAmiProTemplate,         kAmiProCommandBytes};
constexpr WordProcessorTarget kWordPerfect60{
    "WPWIN60", config::AppType::WordPerfect60, "WordPerfect",           4, "WPWin60_Macros", "Commands",
    nullptr,   kWordPerfect6Template,          kApplicationCommandBytes};
// The service keeps the name with 60 for version 6.1 too; apart from module and type the row
// equals the one above.
constexpr WordProcessorTarget kWordPerfect61{
    "WPWIN61", config::AppType::WordPerfect61, "WordPerfect",           4, "WPWin60_Macros", "Commands",
    nullptr,   kWordPerfect6Template,          kApplicationCommandBytes};
constexpr WordProcessorTarget kWordPerfect52{
    "WPWINFIL", config::AppType::WordPerfect52, "WordPerfect",           2, "WordPerfect", "Commands",
    nullptr,    kWordPerfect52Template,         kApplicationCommandBytes};

constexpr const char kDialogHookLibrary[] = "dlgtrap.dll";
constexpr const char kPauseExport[] = "dhPause";
using PauseProc = int16_t (*)(int16_t);

// An LZ file handle closed when it goes.
class LzFile {
public:
    LzFile(const std::string& path, UINT style)
    {
        OFSTRUCT of{};
        // An empty path is turned into a failed open without a call, so callers need to check only
        // open().
        handle_ = path.empty() ? HFILE_ERROR : LZOpenFile(path.c_str(), &of, style);
    }
    ~LzFile()
    {
        if (open())
            LZClose(handle_);
    }
    // A copy would hold the same handle and close it a second time.
    LzFile(const LzFile&) = delete;
    LzFile& operator=(const LzFile&) = delete;
    // LZOpenFile reports errors as negative values, so zero and above count as open.
    bool open() const { return handle_ >= 0; }
    HFILE handle() const { return handle_; }

private:
    HFILE handle_ = HFILE_ERROR;
};

// Copies one item to its target and has the application open it; the
// item's result (0 when sent).
int16_t deliverItem(const WordProcessorTarget& target, ApplicationDde& dde, const DeliveryItem& item)
{
    // Opened before the target is touched: if the source is missing, an existing target file keeps
    // its contents.
    LzFile temporary(item.temporaryPath(), OF_READ);
    if (!temporary.open()) {
        showDeliveryMessage(kTemporaryFileMessage);
        return kTemporaryFileFailed;
    }
    // The command is made before anything is written: a target that cannot
    // be named to the application safely is not opened either.
    const auto command = formatOpenCommand(target.itemCommand, item.targetPath(), target.commandBytes);
    if (!command) {
        showDeliveryMessage(targetFileMessage(item.targetPath()));
        return kTargetFileFailed;
    }
    {
        // OF_CREATE empties an existing file. The inner block closes the target before the command
        // goes out, so the program opens a complete file that is no longer held open here.
        LzFile destination(item.targetPath(), OF_CREATE | OF_WRITE);
        if (!destination.open()) {
            showDeliveryMessage(targetFileMessage(item.targetPath()));
            return kTargetFileFailed;
        }
        // LZCopy returns the number of bytes written or a negative error, so an empty document,
        // with 0, is not a failure.
        if (LZCopy(temporary.handle(), destination.handle()) < 0) {
            showDeliveryMessage(kCopyMessage);
            return kCopyFailed;
        }
    }
    dde.execute(*command);
    return kDelivered;
}

}  // namespace

// Returns a pointer to a constant, so nothing has to be freed. Types without a row give nullptr,
// which has to be checked before deliverToWordProcessor, as that takes a reference.
const WordProcessorTarget* wordProcessorTarget(config::AppType appType)
{
    switch (appType) {
    case config::AppType::Word6: return &kWord6;
    case config::AppType::Word2: return &kWord2;
    case config::AppType::WordPerfect60: return &kWordPerfect60;
    case config::AppType::WordPerfect61: return &kWordPerfect61;
    case config::AppType::WordPerfect52: return &kWordPerfect52;
    case config::AppType::AmiPro: return &kAmiPro;
    default: return nullptr;
    }
}

// The library is loaded for this one call and freed again. If it or its export is missing, the
// delivery goes on without a pause.
void pauseThroughDialogHookLibrary(int16_t quarters)
{
    const HINSTANCE library = LoadLibrary(kDialogHookLibrary);
    // In 16-bit Windows a result below 32 is an error code and not a handle, so it must not be
    // passed to FreeLibrary.
    if (library < 32)
        return;
    if (const auto pause = reinterpret_cast<PauseProc>(GetProcAddress(library, kPauseExport)))
        pause(quarters);
    FreeLibrary(library);
}

int16_t deliverToWordProcessor(config::ConfigState& config, const WordProcessorTarget& target, const DeliveryList& list)
{
    // A program that is already running is used as it is, and its path is not even looked up.
    if (GetModuleHandle(target.moduleName) == 0) {
        const std::string path = config.applications.pathByType(target.programType);
        if (path.empty())
            return kNoProgram;
        if (WinExec(path.c_str(), SW_SHOWMAXIMIZED) < 32)
            return kStartFailed;
    }
    // Applies to a program that was already running as well as to one just started. If no window
    // is found yet, the delivery simply goes on.
    if (const HWND window = FindWindow(target.windowClass, nullptr))
        ShowWindow(window, SW_SHOWMAXIMIZED);
    // Depends on the row alone, so a WordPerfect that was already running is given the pause too.
    if (target.pauseQuarters >= 0)
        pauseThroughDialogHookLibrary(target.pauseQuarters);

    ApplicationDde dde;
    if (!dde.initialised() || !dde.connect(target.service, target.topic))
        return kNoConversation;
    // Sent once per conversation and ahead of the files, because the setting has to hold before
    // the first of them is opened.
    if (target.onceCommand)
        dde.execute(target.onceCommand);
    // With an empty list nothing is sent after this point and the result is kDelivered, though the
    // program has been started and connected to.
    for (const auto& item : list.items()) {
        const int16_t result = deliverItem(target, dde, *item);
        if (result != kDelivered)
            return result;
    }
    return kDelivered;
}

}  // namespace core::delivery
