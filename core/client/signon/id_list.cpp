#include "core/client/signon/id_list.h"

#include "core/client/client_interface.h"
#include "core/client/signon/secret_text.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/modules.h"

namespace core {
namespace {

using GetLogonIdProc = int16_t (*)(HWND, char*);

// The library stays loaded for exactly one call.
class LoadedIdList {
public:
    explicit LoadedIdList(const char* path) : handle_(LoadLibrary(path)) {}
    ~LoadedIdList()
    {
        if (loaded())
            FreeLibrary(handle_);
    }
    // A copy would free the same library a second time.
    LoadedIdList(const LoadedIdList&) = delete;
    LoadedIdList& operator=(const LoadedIdList&) = delete;

    // LoadLibrary reports failure as a value below 32, and such a value must not reach
    // FreeLibrary.
    bool loaded() const { return handle_ >= 32; }
    HINSTANCE handle() const { return handle_; }

private:
    HINSTANCE handle_;
};

}  // namespace

void idListPath(const char* programPath, char (&path)[kIdListPathBytes])
{
    path[0] = '\0';
    char program[kTextBytes] = {};
    copyText(program, programPath, sizeof program);
    const int lastBackslash = lastCharIndex(program, '\\');
    if (lastBackslash >= 0) {
        // Keeps the backslash: C:\APP\MAIN.EXE becomes C:\APP\. Without a backslash the path is
        // the bare library name.
        program[lastBackslash + 1] = '\0';
        copyText(path, program, sizeof path);
    }
    appendText(path, client::kIdListLibrary, sizeof path);
}

bool readStoredLogonId(const char* programPath, HWND owner, char (&logonId)[kLogonIdBytes])
{
    logonId[0] = '\0';
    char path[kIdListPathBytes];
    idListPath(programPath, path);
    LoadedIdList library(path);
    if (!library.loaded())
        return false;
    const auto getLogonId = reinterpret_cast<GetLogonIdProc>(GetProcAddress(library.handle(), client::kIdListFunction));
    if (getLogonId == nullptr)
        return false;
    // The library writes its 8 bytes here and nowhere else.
    char answer[kLogonIdBytes] = {};
    const bool answered = getLogonId(owner, answer) != 0;
    // Ends the answer even if all its bytes were filled.
    answer[kLogonIdBytes - 1] = '\0';
    if (answered)
        copyText(logonId, answer, sizeof logonId);
    // Wiped on success and failure alike.
    wipeText(answer);
    return answered;
}

}  // namespace core
