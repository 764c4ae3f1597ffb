// The delivery's own DDE client instance, apart from the session's link to
// the research client: made for one application delivery (or one question
// for the download directory) and released, with its string handles and
// its conversation, when the object goes.
#pragma once

#include "platform/ddeml/ddeml.h"

#include <string>

// The callback of that instance: it answers every transaction with 0.
extern "C" HDDEDATA QUIRAAPPDDECALLBACK(UINT type, UINT format, HCONV conversation, HSZ hsz1, HSZ hsz2, HDDEDATA data,
                                        DWORD data1, DWORD data2);

namespace core::delivery {

// Advises, pokes and requests fail; connect confirmations, registrations
// and unregistrations are not reported.
inline constexpr DWORD kApplicationDdeFlags = CBF_FAIL_ADVISES | CBF_FAIL_POKES | CBF_FAIL_REQUESTS |
                                              CBF_SKIP_CONNECT_CONFIRMS | CBF_SKIP_REGISTRATIONS |
                                              CBF_SKIP_UNREGISTRATIONS;
static_assert(kApplicationDdeFlags == 0x1F4000);

class ApplicationDde {
public:
    ApplicationDde();
    ~ApplicationDde();
    ApplicationDde(const ApplicationDde&) = delete;
    ApplicationDde& operator=(const ApplicationDde&) = delete;

    bool initialised() const { return instance_ != 0; }
    // Opens the conversation; a null topic takes any topic of the service.
    bool connect(const char* service, const char* topic);
    // Sends an execute with the text and its NUL, without waiting for the
    // application's answer, which is not looked at.
    void execute(const std::string& command);
    // A CF_TEXT request's text (up to 300 characters); empty when there is
    // no answer.
    std::string request(const char* item, DWORD timeoutMs);

private:
    DWORD instance_ = 0;
    HSZ service_ = 0;
    HSZ topic_ = 0;
    HCONV conversation_ = 0;
};

// The research client's download directory ("System" item "DownloadDir"),
// ending in a backslash; empty when the client gives no answer.
std::string downloadDirectory();

}  // namespace core::delivery
