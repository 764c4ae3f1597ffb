#include "core/delivery/download/application_dde.h"

#include "core/client/client_interface.h"

#include <algorithm>

extern "C" HDDEDATA QUIRAAPPDDECALLBACK(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, DWORD, DWORD) { return 0; }

namespace core::delivery {

namespace {

constexpr UINT kTextFormat = 1;  // CF_TEXT
constexpr DWORD kDownloadDirectoryTimeoutMs = 500;
constexpr size_t kLongestAnswer = 300;

}  // namespace

ApplicationDde::ApplicationDde()
{
    DWORD instance = 0;
    if (DdeInitialize(&instance, &QUIRAAPPDDECALLBACK, APPCMD_CLIENTONLY | kApplicationDdeFlags, 0) == DMLERR_NO_ERROR)
        instance_ = instance;
}

ApplicationDde::~ApplicationDde()
{
    if (!instance_)
        return;
    if (service_)
        DdeFreeStringHandle(instance_, service_);
    if (topic_)
        DdeFreeStringHandle(instance_, topic_);
    if (conversation_)
        DdeDisconnect(conversation_);
    DdeUninitialize(instance_);
}

bool ApplicationDde::connect(const char* service, const char* topic)
{
    // An open conversation is kept: a second call returns false rather than replace its handle.
    if (!instance_ || conversation_)
        return false;
    service_ = DdeCreateStringHandle(instance_, service, CP_WINANSI);
    if (topic)
        topic_ = DdeCreateStringHandle(instance_, topic, CP_WINANSI);
    conversation_ = DdeConnect(instance_, service_, topic_, nullptr);
    return conversation_ != 0;
}

void ApplicationDde::execute(const std::string& command)
{
    if (!conversation_)
        return;
    DdeClientTransaction(reinterpret_cast<const BYTE*>(command.c_str()), static_cast<DWORD>(command.size() + 1),
                         conversation_, 0, kTextFormat, XTYP_EXECUTE, 0, nullptr);
}

std::string ApplicationDde::request(const char* item, DWORD timeoutMs)
{
    if (!conversation_)
        return {};
    const HSZ itemName = DdeCreateStringHandle(instance_, item, CP_WINANSI);
    const HDDEDATA data =
        DdeClientTransaction(nullptr, 0, conversation_, itemName, kTextFormat, XTYP_REQUEST, timeoutMs, nullptr);
    // The name is needed only for the transaction, so it is freed whether or not data came back.
    DdeFreeStringHandle(instance_, itemName);
    std::string text;
    if (data) {
        DWORD size = 0;
        if (const LPBYTE bytes = DdeAccessData(data, &size)) {
            const char* p = reinterpret_cast<const char*>(bytes);
            // Copying stops at the first NUL, at the end of the block or after 300 bytes,
            // whichever comes first. A 260-byte block with a NUL at offset 9 gives 9 characters,
            // and one without a NUL gives 260.
            text.assign(p, std::find(p, p + std::min<DWORD>(size, kLongestAnswer), '\0'));
            DdeUnaccessData(data);
        }
        DdeFreeDataHandle(data);
    }
    return text;
}

std::string downloadDirectory()
{
    std::string directory;
    {
        // The inner scope ends the conversation and the instance before the answer is tidied.
        ApplicationDde dde;
        if (dde.connect(client::kService, client::kDownloadTopic))
            directory = dde.request(client::kDownloadDirItem, kDownloadDirectoryTimeoutMs);
    }
    // The research client ends its answers with a line break, which is no
    // part of the directory.
    while (!directory.empty() && (directory.back() == '\r' || directory.back() == '\n'))
        directory.pop_back();
    // No backslash for an empty answer: the Save As dialog then starts in
    // the current directory, and a Folio target stays a bare name.
    if (!directory.empty() && directory.back() != '\\')
        directory += '\\';
    return directory;
}

}  // namespace core::delivery
