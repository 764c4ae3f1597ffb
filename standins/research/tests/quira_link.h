// A small DDE client for the stand-in's tests: it reaches the research
// client only as the system will, through DDEML (service "QUIRA", topic
// "SYSTEM"), with synchronous transactions on virtual time.
#pragma once

#include "platform/ddeml/ddeml.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"

#include <optional>
#include <string>

namespace quiratest {

// Wraps one DDEML client conversation so that tests can read items, poke values and send commands
// as plain strings. The constructor connects at once and reports no failure itself; connected()
// tells whether a server answered. Each transaction blocks until it is answered or times out, and
// waitForReady builds on this by asking for the status again and again.
constexpr UINT kText = 1;  // CF_TEXT
constexpr DWORD kTimeoutMs = 10000;

// DdeInitialize wants a callback, but synchronous client transactions return their results
// directly, so it has nothing to do.
inline HDDEDATA ignoreCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, DWORD, DWORD) { return 0; }

class QuiraLink {
public:
    QuiraLink()
    {
        DdeInitialize(&inst_, ignoreCallback, APPCMD_CLIENTONLY, 0);
        HSZ service = DdeCreateStringHandle(inst_, "QUIRA", CP_WINANSI);
        HSZ topic = DdeCreateStringHandle(inst_, "SYSTEM", CP_WINANSI);
        conv_ = DdeConnect(inst_, service, topic, nullptr);
        DdeFreeStringHandle(inst_, service);
        DdeFreeStringHandle(inst_, topic);
    }
    ~QuiraLink()
    {
        // The conversation belongs to the instance and is closed before the instance is given up.
        if (conv_)
            DdeDisconnect(conv_);
        DdeUninitialize(inst_);
    }
    QuiraLink(const QuiraLink&) = delete;
    QuiraLink& operator=(const QuiraLink&) = delete;

    bool connected() const { return conv_ != 0; }
    DWORD instance() const { return inst_; }
    UINT lastError() { return DdeGetLastError(inst_); }

    // The answer's text without its line end, or nothing (no data, time-out).
    std::optional<std::string> request(const std::string& item, DWORD timeout = kTimeoutMs)
    {
        HSZ hsz = DdeCreateStringHandle(inst_, item.c_str(), CP_WINANSI);
        HDDEDATA data = DdeClientTransaction(nullptr, 0, conv_, hsz, kText, XTYP_REQUEST, timeout, nullptr);
        DdeFreeStringHandle(inst_, hsz);
        if (!data)
            return std::nullopt;
        // The first call only asks for the size, the second copies. The block may hold a
        // terminator and bytes after it, so the text is cut at the first null and then loses its
        // line end: "45\r\n" and a null become "45".
        DWORD size = DdeGetData(data, nullptr, 0, 0);
        std::string text(size, '\0');
        DdeGetData(data, reinterpret_cast<LPBYTE>(text.data()), size, 0);
        DdeFreeDataHandle(data);
        text = text.substr(0, text.find('\0'));
        while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
            text.pop_back();
        return text;
    }

    bool poke(const std::string& item, const std::string& value, DWORD timeout = kTimeoutMs)
    {
        HSZ hsz = DdeCreateStringHandle(inst_, item.c_str(), CP_WINANSI);
        // The size counts the terminating null, which CF_TEXT data needs.
        HDDEDATA r =
            DdeClientTransaction(reinterpret_cast<const BYTE*>(value.c_str()), static_cast<DWORD>(value.size() + 1),
                                 conv_, hsz, kText, XTYP_POKE, timeout, nullptr);
        DdeFreeStringHandle(inst_, hsz);
        return r != 0;
    }

    bool execute(const std::string& command, DWORD timeout = kTimeoutMs)
    {
        // An execute transaction has no item, so the string handle is 0.
        return DdeClientTransaction(reinterpret_cast<const BYTE*>(command.c_str()),
                                    static_cast<DWORD>(command.size() + 1), conv_, 0, kText, XTYP_EXECUTE, timeout,
                                    nullptr) != 0;
    }

    std::string status() { return request("Status").value_or("(no answer)"); }

    // Polls the status until READY; false on OFFLINE, TIMEOUT or no answer.
    bool waitForReady()
    {
        // No limit of its own: the loop relies on each status request taking some virtual time,
        // without which DIALING or BUSY might never pass.
        for (;;) {
            std::string s = status();
            if (s == "READY")
                return true;
            if (s != "DIALING" && s != "BUSY")
                return false;
        }
    }

    bool executeAndWait(const std::string& command) { return execute(command) && waitForReady(); }

    std::string line(int n) { return request("line" + std::to_string(n)).value_or("(missing)"); }

    // Characters first..last (counted from 1) of screen line n, blank-padded.
    std::string columns(int n, size_t first, size_t last)
    {
        // Counting from 1, columns(6, 28, 53) takes 26 characters from index 27. A short line is
        // padded first, so substr stays in range; first must be at least 1.
        std::string l = line(n);
        l.resize(std::max(l.size(), last), ' ');
        return l.substr(first - 1, last - first + 1);
    }

private:
    DWORD inst_ = 0;
    HCONV conv_ = 0;
};

}  // namespace quiratest
