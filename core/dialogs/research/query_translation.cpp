/*
 * Fills the research dialog's update form with the queries recorded for a title and has an outside
 * program turn the selected one into search text. The query goes to the program in a file, and the
 * answer is read back from that same file once the program has ended. Answers are kept in a list
 * that runs parallel to the rows of the list box, so both must grow together. The waits let
 * messages through, so the dialog can be worked meanwhile; a busy flag in the shared state turns a
 * second translation away.
 */
#include "core/dialogs/research/query_translation.h"

#include "core/config/folio_queries.h"
#include "core/dialogs/research/research_controls.h"
#include "core/dialogs/research/research_dialog.h"
#include "core/session/status_display.h"
#include "core/session/error_box.h"
#include "platform/kernel/crt.h"
#include "platform/kernel/files.h"
#include "platform/kernel/kernel.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/message_pump.h"
#include "platform/user/user.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace core::research {

namespace {

constexpr char kQueryFile[] = "quira-vk.ini";
constexpr int kPathBytes = 1024;
constexpr UINT kWindowsDirectoryBytes = 134;
// The tags count too: 10 bytes before the search, 2 line break bytes and 9 for the closing tag
// leave at most 107 characters. With a longer search the closing tag is cut off and there is no
// result.
constexpr size_t kResultBytes = 128;
constexpr char kOpenTag[] = "<search>";
constexpr char kCloseTag[] = "</search>";
constexpr size_t kAfterOpenTag = 10;   // the tag and its CR LF
constexpr size_t kBeforeCloseTag = 2;  // the CR LF before the closing tag

bool fileExists(const std::string& path)
{
    OFSTRUCT of{};
    return OpenFile(path.c_str(), &of, OF_EXIST) != HFILE_ERROR;
}

// Waits with the messages flowing until `done` holds; false when it still
// does not after the patience.
template <typename Done>
bool waitDispatching(Done done)
{
    // The unsigned difference from this start stays right even when the tick count wraps round to
    // zero.
    const DWORD start = GetTickCount();
    platform::user::MessagePump pump;
    while (!done()) {
        if (GetTickCount() - start >= kTranslatorPatienceMs)
            return false;
        pump.dispatchOne();
    }
    return true;
}

}  // namespace

// Splits at the first bar only: "A|B|C" gives title "A" and source "B|C". Without a bar the whole
// text is the title, and null gives two empty parts.
UpdateRequest splitUpdateRequest(const char* requestText)
{
    const std::string text = requestText ? requestText : "";
    const size_t bar = text.find('|');
    if (bar == std::string::npos)
        return {text, {}};
    return {text.substr(0, bar), text.substr(bar + 1)};
}

RecordedQueries readRecordedQueries(const std::string& title)
{
    RecordedQueries r;
    const std::string section = config::kFolioQuerySectionPrefix + title;
    // Read whole: ten long queries do not fit a fixed list, and the newest
    // are the last.
    for (const std::string& key : config::readFolioQueryKeys(section, kQueryFile))
        r.queries.push_back(config::decodeFolioQuery(key));
    char windows[kWindowsDirectoryBytes] = {};
    GetWindowsDirectory(windows, sizeof windows);
    r.inputPath = std::string(windows) + "\\quira-vk.txt";
    r.tablePath = std::string(windows) + "\\translat.xlt";
    std::vector<char> path(kPathBytes, '\0');
    GetPrivateProfileString(section.c_str(), config::kFolioQueryPathKey, "", path.data(), kPathBytes, kQueryFile);
    std::string own = path.data();
    // Swaps the last three characters for the table's extension, so C:\DB\LAW.NFO looks for
    // C:\DB\LAW.xlt. The table in the Windows directory stays in use when that file does not
    // exist.
    if (own.size() > 4) {
        own.replace(own.size() - 3, 3, "xlt");
        if (fileExists(own))
            r.tablePath = own;
    }
    return r;
}

std::optional<std::string> searchOfResult(std::string_view bytes)
{
    bytes = bytes.substr(0, std::min(bytes.size(), kResultBytes));
    if (bytes.empty() || bytes[0] == '\0')
        return std::nullopt;
    const size_t s = bytes.find(kOpenTag);
    const size_t e = bytes.find(kCloseTag);
    if (s == std::string_view::npos || e == std::string_view::npos || e < s)
        return std::nullopt;
    // A closing tag too close for the two line breaks leaves no search.
    if (e < s + kAfterOpenTag + kBeforeCloseTag)
        return std::string();
    // In "<search>", CR LF, "A B", CR LF, "</search>" the closing tag is at 15, so the length is
    // 15 - 2 - 10 = 3. The test above keeps this unsigned sum from going below zero.
    return std::string(bytes.substr(s + kAfterOpenTag, e - kBeforeCloseTag - (s + kAfterOpenTag)));
}

std::optional<std::string> runTranslator(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, HWND owner,
                                         const std::string& query, const RecordedQueries& files)
{
    {
        // The block closes the file at its end; an open handle of our own would make the exclusive
        // open below fail until the patience runs out.
        crt::UniqueFile input(crt::fopen(files.inputPath.c_str(), "wb"));
        if (!input) {
            showMessage(module, monitor, slot, owner, kCannotWriteInput, kLibraryCaption, MB_OK);
            return std::nullopt;
        }
        const std::string text = query + "\n";
        crt::fwrite(text.data(), 1, text.size(), input.get());
    }
    // Nobody else may hold the file when the translator starts on it.
    const bool free = waitDispatching([&] {
        OFSTRUCT of{};
        const HFILE f = OpenFile(files.inputPath.c_str(), &of, OF_READ | OF_SHARE_EXCLUSIVE);
        if (f == HFILE_ERROR)
            return false;
        _lclose(f);
        return true;
    });
    if (!free)
        return std::nullopt;
    const std::string commandLine = "Translat " + files.inputPath + " " + files.tablePath;
    if (WinExec(commandLine.c_str(), SW_HIDE) < 32) {
        showMessage(module, monitor, slot, owner, kCannotRunTranslator, kLibraryCaption, MB_OK);
        return std::nullopt;
    }
    // WinExec does not wait for the program to finish, so its end is seen by its module no longer
    // being loaded.
    if (!waitDispatching([] { return GetModuleHandle(kTranslatorModule) == 0; }))
        return std::nullopt;
    // If the program left the file as it was, it normally holds the bare query without tags, and
    // that counts as no result.
    crt::UniqueFile result(crt::fopen(files.inputPath.c_str(), "rb"));
    if (!result)
        return std::nullopt;
    char bytes[kResultBytes];
    const size_t n = crt::fread(bytes, 1, sizeof bytes, result.get());
    return searchOfResult(std::string_view(bytes, n));
}

void ResearchDialog::prepareUpdateForm()
{
    enable(id::kSearchList, false);
    setText(id::kRequestLabel, kTranslatedSearchLabel);
    const UpdateRequest request = splitUpdateRequest(session_.requestText);
    setText(id::kUpdateTitle, request.title);
    setText(id::kSource, request.source);
    updateFiles_ = readRecordedQueries(request.title);
    const HWND list = item(id::kCurrentQueries);
    for (const std::string& query : updateFiles_.queries) {
        // Both lists take each query at the front, so the newest, read last, becomes row 0 and the
        // row numbers keep matching.
        SendMessage(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(query.c_str()));
        queryTranslations_.insert(queryTranslations_.begin(), std::string());
    }
    if (!queryTranslations_.empty()) {
        SendMessage(list, LB_SETCURSEL, 0, 0);
        // Setting the selection by message sends the dialog no selection notice, so the first
        // translation is started by hand.
        translateSelectedQuery();
    }
}

void ResearchDialog::translateSelectedQuery()
{
    const HWND list = item(id::kCurrentQueries);
    const auto row = static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0));
    if (row < 0 || row >= static_cast<int>(queryTranslations_.size()) || state_.dialogs.translationBusy)
        return;
    state_.dialogs.translationBusy = true;
    struct Release {
        bool& busy;
        ~Release() { busy = false; }
    } release{state_.dialogs.translationBusy};
    // This reference is held across the waits in runTranslator, so nothing that runs from their
    // messages may add or remove rows.
    std::string& stored = queryTranslations_[static_cast<size_t>(row)];
    if (stored.empty()) {
        const auto length = static_cast<int>(SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0));
        std::vector<char> query(static_cast<size_t>(std::max(length, 0)) + 1, '\0');
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(query.data()));
        const std::optional<std::string> translation =
            runTranslator(state_.module, state_.monitor, state_.session, hwnd(), query.data(), updateFiles_);
        // A failure is stored as well, so selecting the row again shows it at once and does not
        // start the program a second time.
        stored = translation && !translation->empty() ? *translation : kNotAvailable;
    }
    if (stored == kNotAvailable) {
        showStatus(state_.module, state_.session, nullptr, kTranslationNotAvailable, Beep::Yes);
        setText(id::kBooleanRequest, "");
    } else {
        showStatus(state_.module, state_.session, nullptr, kProductStatus, Beep::No);
        setText(id::kBooleanRequest, stored);
    }
    recomputeRunButtons();
}

}  // namespace core::research
