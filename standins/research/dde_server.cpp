/*
 * Answers DDE conversations for the research client by turning DDEML callbacks into calls on the
 * client and its control object. onCallback sends each transaction to its own method; requests,
 * pokes and executes are first offered to a handler from the control object, and the built-in
 * behaviour runs only when there is no handler or it replies Builtin. The outcome is written to
 * the transcript before the method returns, stamped with the time the transaction arrived and with
 * logon IDs masked where they are recognised.
 */
#include "standins/research/dde_server.h"

#include "standins/research/commands.h"
#include "standins/research/control.h"
#include "standins/research/research_client.h"

#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/ansi/blanks.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace standin::research {

namespace {

using platform::ansi::equalsNoCase;

constexpr UINT kTextFormat = 1;        // CF_TEXT
constexpr DWORD kMaxReadBytes = 4096;  // more than any command may hold
constexpr const char* kLiveness = "QUIRA-MERVA Research Software Version 4.0";
constexpr size_t kMaxTimeoutDigits = 4;

std::string withoutLineEnd(std::string s)
{
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n'))
        s.pop_back();
    return s;
}

std::string trim(std::string_view s) { return std::string(platform::ansi::trimmed(s)); }

// An empty string fails here, and the limit on length keeps the later std::stoi and std::stoul
// calls within range, so they cannot throw.
bool digits(const std::string& s, size_t most)
{
    return !s.empty() && s.size() <= most &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The empty string passes, because std::all_of is true for no characters; poke relies on this to
// let a logon ID be cleared.
bool validLogonId(const std::string& id)
{
    return id.size() <= kMaxLogonIdLength &&
           std::all_of(id.begin(), id.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

}  // namespace

uint64_t DdeServer::now() const { return platform::Machine::current().clock().elapsed(); }

bool DdeServer::start(PFNCALLBACK callback) { return dde_.start(callback, kServiceName, kTopicName); }

void DdeServer::stop() { dde_.stop(); }

std::string DdeServer::text(HSZ hsz) const
{
    char buffer[256] = "";
    DdeQueryString(dde_.instance(), hsz, buffer, sizeof buffer, CP_WINANSI);
    return buffer;
}

std::string DdeServer::dataText(HDDEDATA data) const
{
    // Called without a buffer, DdeGetData returns the size of the data; a null handle counts as
    // empty. The copy is capped at kMaxReadBytes, and the result ends at the first NUL, so a
    // terminator sent with the text does not become part of it.
    DWORD size = data ? DdeGetData(data, nullptr, 0, 0) : 0;
    std::string text(std::min(size, kMaxReadBytes), '\0');
    if (!text.empty())
        DdeGetData(data, reinterpret_cast<LPBYTE>(text.data()), static_cast<DWORD>(text.size()), 0);
    if (size > kMaxReadBytes)
        text += '\x01';  // the rest is not read; the control character marks it as not a command
    return text.substr(0, text.find('\0'));
}

bool DdeServer::ours(HSZ topic) const { return DdeCmpStringHandles(topic, dde_.topic()) == 0; }

// Holds the reply back for the configured number of milliseconds by waiting in the machine's
// scheduler until that point on its clock. Time moves on during the wait, so callers take the
// arrival time before this call and read now() again before asking the client for anything that
// depends on time.
void DdeServer::takeLatency()
{
    uint32_t ms = control_.latency();
    if (ms == 0)
        return;
    platform::Machine& m = platform::Machine::current();
    m.scheduler().wait(platform::TaskState::Event, "QUIRA answers", nullptr, m.clock().elapsed() + ms);
}

HDDEDATA DdeServer::onCallback(UINT type, UINT format, HCONV, HSZ hsz1, HSZ hsz2, HDDEDATA data)
{
    switch (type) {
    case XTYP_CONNECT: {
        uint64_t at = now();
        takeLatency();
        // For a connect, hsz1 is the topic and hsz2 the service; both must match.
        bool accepted = ours(hsz1) && DdeCmpStringHandles(hsz2, dde_.service()) == 0;
        control_.transcriptLog().add({at, "connect", text(hsz1), {}, {}, accepted ? "accepted" : "refused", {}, false});
        return accepted ? TRUE : FALSE;
    }
    case XTYP_WILDCONNECT: return wildConnect(hsz1, hsz2);
    case XTYP_DISCONNECT:
        control_.transcriptLog().add({now(), "disconnect", {}, {}, {}, "accepted", {}, false});
        return 0;
    case XTYP_REQUEST: return request(format, hsz1, hsz2);
    case XTYP_POKE: return poke(format, hsz1, hsz2, data);
    case XTYP_EXECUTE: return execute(hsz1, data);
    default: return 0;
    }
}

// A null topic or service handle means the caller accepts any, so only the handles given are
// compared. With both null the connection is accepted and logged under the topic "(any)".
HDDEDATA DdeServer::wildConnect(HSZ topic, HSZ service)
{
    uint64_t at = now();
    takeLatency();
    bool accepted = (!topic || ours(topic)) && (!service || DdeCmpStringHandles(service, dde_.service()) == 0);
    control_.transcriptLog().add(
        {at, "connect", topic ? text(topic) : "(any)", {}, {}, accepted ? "accepted" : "refused", {}, false});
    if (!accepted)
        return 0;
    // DDEML reads the pairs up to one whose handles are both zero, so the second element must stay
    // as the end mark.
    HSZPAIR pairs[2] = {{dde_.service(), dde_.topic()}, {0, 0}};
    return DdeCreateDataHandle(dde_.instance(), reinterpret_cast<const BYTE*>(pairs), sizeof pairs, 0, 0, 0, 0);
}

HDDEDATA DdeServer::request(UINT format, HSZ topic, HSZ itemHandle)
{
    uint64_t at = now();
    takeLatency();
    std::string item = text(itemHandle);
    TranscriptEntry entry{at, "request", text(topic), item, {}, {}, {}, false};
    std::optional<std::string> answer;
    // A handler sees the item before the format and topic are checked, so a scripted reply can
    // answer what the built-in branch would turn down.
    RequestReply reply = control_.handlers().request ? control_.handlers().request(item) : RequestReply::builtin();
    entry.scripted = reply.kind != RequestReply::Kind::Builtin;
    switch (reply.kind) {
    case RequestReply::Kind::NoAnswer:
        entry.outcome = "noanswer";
        control_.transcriptLog().add(entry);
        // CBR_BLOCK is neither data nor a refusal: DDEML holds the transaction, and the caller is
        // left waiting. Returning 0 instead would tell it at once that there is no data.
        return CBR_BLOCK;
    case RequestReply::Kind::NoData: break;
    case RequestReply::Kind::Text: answer = reply.text; break;
    case RequestReply::Kind::Builtin: {
        uint64_t t = now();
        std::string rest = item.size() > 4 ? item.substr(4) : std::string();
        if (format != kTextFormat || !ours(topic))
            break;
        if (equalsNoCase(item, "Status"))
            answer = statusText(client_.status(t));
        else if (equalsNoCase(item, "QUIRADDE"))
            answer = kLiveness;
        else if (equalsNoCase(item, "Timeout"))
            answer = std::to_string(client_.timeoutMinutes());
        else if (equalsNoCase(item, "LogonID"))
            answer = control_.logonId();
        else if (equalsNoCase(item, "client"))
            answer = client_.client(t);
        else if (equalsNoCase(item, "DownloadDir"))
            answer = kDownloadDirectory;
        else if (platform::ansi::startsWithNoCase(item, "line") && digits(rest, 2))
            answer = client_.line(t, std::stoi(rest));
        // Only built-in answers get the line break; a scripted text is sent just as the handler
        // gave it.
        if (answer)
            *answer += "\r\n";  // the research client ends each answer with a line break
        break;
    }
    }
    if (!answer) {
        entry.outcome = "nodata";
        control_.transcriptLog().add(entry);
        return 0;
    }
    entry.outcome = "data";
    // The transcript gets the answer without its line break, and the logon ID masked; the caller
    // still receives the full text.
    entry.answer = equalsNoCase(item, "LogonID") ? maskedWhole(withoutLineEnd(*answer)) : withoutLineEnd(*answer);
    control_.transcriptLog().add(entry);
    // The size counts one byte more than the text, because CF_TEXT data ends with a NUL.
    return DdeCreateDataHandle(dde_.instance(), reinterpret_cast<const BYTE*>(answer->c_str()),
                               static_cast<DWORD>(answer->size() + 1), 0, itemHandle, kTextFormat, 0);
}

HDDEDATA DdeServer::poke(UINT format, HSZ topic, HSZ itemHandle, HDDEDATA data)
{
    uint64_t at = now();
    takeLatency();
    std::string item = text(itemHandle);
    std::string value = withoutLineEnd(dataText(data));
    bool isLogonId = equalsNoCase(item, "LogonID");
    // The value is masked only in the transcript entry; the handler and the built-in branch work
    // with the real one.
    TranscriptEntry entry{at, "poke", text(topic), item, isLogonId ? maskedWhole(value) : value, {}, {}, false};
    CommandReply reply = control_.handlers().poke ? control_.handlers().poke(item, value) : CommandReply::builtin();
    entry.scripted = reply.kind != CommandReply::Kind::Builtin;
    bool ack = false;
    switch (reply.kind) {
    case CommandReply::Kind::NoAnswer:
        entry.outcome = "noanswer";
        control_.transcriptLog().add(entry);
        return CBR_BLOCK;
    case CommandReply::Kind::Acknowledge: ack = true; break;
    case CommandReply::Kind::Refuse: break;
    case CommandReply::Kind::Builtin: {
        std::string v = trim(value);
        if (format != kTextFormat || !ours(topic)) {
            entry.answer = "only text on topic SYSTEM";
        } else if (equalsNoCase(item, "Timeout")) {
            // One to four digits are accepted after trimming, so " 15 " sets 15 minutes, while "",
            // "-5" and "10000" are refused and leave the timeout as it was.
            ack = digits(v, kMaxTimeoutDigits);
            if (ack)
                control_.setTimeoutMinutes(static_cast<unsigned>(std::stoul(v)));
            else
                entry.answer = "not a number of minutes";
        } else if (isLogonId) {
            ack = validLogonId(v);
            if (ack) {
                control_.setLogonId(v);  // an empty poke clears it
            } else {
                entry.answer = "a logon ID has at most 7 letters and digits";
            }
        } else {
            entry.answer = "this item cannot be set";
        }
        break;
    }
    }
    entry.outcome = ack ? "ack" : "refused";
    control_.transcriptLog().add(entry);
    return ack ? DDE_FACK : DDE_FNOTPROCESSED;
}

HDDEDATA DdeServer::execute(HSZ topic, HDDEDATA data)
{
    uint64_t at = now();
    takeLatency();
    std::string command = dataText(data);
    auto parsed = parseCommand(command);
    auto* cmd = std::get_if<ClientCommand>(&parsed);
    std::string shown = command;
    // A sign-on is noted before the handler is asked, so the control object learns the logon ID
    // even when a script answers in the client's place. The logged command is rebuilt from the
    // parsed arguments so that the ID appears masked.
    if (cmd && cmd->kind == ClientCommand::Kind::SignOn) {
        control_.noteLogonId(cmd->arguments[0]);
        shown = "[SIGNON(" + maskedWhole(cmd->arguments[0]) + "," + cmd->arguments[1] + ")]";
    }
    TranscriptEntry entry{at, "execute", text(topic), {}, shown.substr(0, kMaxCommandLength), {}, {}, false};
    // The handler gets the command as received, even one that did not parse; the parse error
    // matters only if the built-in branch is reached.
    CommandReply reply = control_.handlers().execute ? control_.handlers().execute(command) : CommandReply::builtin();
    entry.scripted = reply.kind != CommandReply::Kind::Builtin;
    bool ack = false;
    switch (reply.kind) {
    case CommandReply::Kind::NoAnswer:
        entry.outcome = "noanswer";
        control_.transcriptLog().add(entry);
        return CBR_BLOCK;
    case CommandReply::Kind::Acknowledge: ack = true; break;
    case CommandReply::Kind::Refuse: break;
    case CommandReply::Kind::Builtin: {
        if (!cmd) {
            entry.answer = std::get<std::string>(parsed);
            break;
        }
        // Read again after the wait, so the client acts at the time of the reply and not at the
        // time of arrival.
        uint64_t t = now();
        Outcome outcome;
        switch (cmd->kind) {
        case ClientCommand::Kind::SignOn: outcome = client_.signOn(t, cmd->arguments[0], cmd->arguments[1]); break;
        case ClientCommand::Kind::SignOff: outcome = client_.signOff(t); break;
        case ClientCommand::Kind::Client: outcome = client_.enterClient(t, cmd->arguments[0]); break;
        case ClientCommand::Kind::Execute: outcome = client_.type(t, cmd->arguments); break;
        }
        ack = outcome.accepted;
        entry.answer = outcome.note;
        break;
    }
    }
    // A refusal still counts as an answer: the caller gets DDE_FNOTPROCESSED, and the reason,
    // where there is one, goes only into the transcript.
    entry.outcome = ack ? "ack" : "refused";
    control_.transcriptLog().add(entry);
    return ack ? DDE_FACK : DDE_FNOTPROCESSED;
}

}  // namespace standin::research
