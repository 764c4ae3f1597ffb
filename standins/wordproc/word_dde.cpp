/*
 * Answers the DDE transactions that reach Word and turns the text of an execute into document
 * commands. onCallback sorts the transactions; an execute has its text copied out of the data
 * handle, split by parseStatements and passed statement by statement to carryOut. Parsing ends
 * before the first statement runs, so a text with bad brackets changes nothing, while a statement
 * that fails leaves the earlier ones done. Either way the outcome is recorded in WordControl
 * before the reply goes back.
 */
#include "standins/wordproc/word_dde.h"

#include "standins/wordproc/word_control.h"
#include "standins/wordproc/word_processor.h"

#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/ansi/blanks.h"

#include <algorithm>

namespace standin::wordproc {

namespace {

using platform::ansi::equalsNoCase;

// dataText copies at most this many bytes. A longer execute is cut there, which can leave its last
// statement unclosed and the whole text refused.
constexpr DWORD kLongestExecute = 4096;

std::string trimmed(std::string_view s) { return std::string(platform::ansi::trimmed(s)); }

// The first quoted text from `from`; false when there is none or it is not
// closed.
bool quotedText(const std::string& s, size_t from, std::string& text)
{
    const size_t open = s.find('"', from);
    if (open == std::string::npos)
        return false;
    const size_t close = s.find('"', open + 1);
    if (close == std::string::npos)
        return false;
    text = s.substr(open + 1, close - open - 1);
    return true;
}

// For FileOpen("C:\A.DOC",0) the name ends at the parenthesis, giving the command FileOpen and the
// file C:\A.DOC. A body without blank, parenthesis or dot becomes the command as a whole. When no
// closed quoted text is found, fileName stays empty and carryOut reports it.
WordStatement statementOf(const std::string& body)
{
    WordStatement st;
    st.text = body;
    const std::string b = trimmed(body);
    const size_t nameEnd = b.find_first_of(" (.");
    st.command = b.substr(0, nameEnd);
    if (equalsNoCase(st.command, "FileOpen") && nameEnd != std::string::npos) {
        const size_t rest = b.find_first_not_of(' ', nameEnd);
        if (rest != std::string::npos && b[rest] == '(')
            quotedText(b, rest, st.fileName);
        else if (rest != std::string::npos && platform::ansi::startsWithNoCase(b.substr(rest), ".Name"))
            quotedText(b, rest, st.fileName);
    }
    return st;
}

// The first DdeGetData has no buffer and only asks for the size; a null handle counts as size 0
// and gives an empty text.
std::string dataText(HDDEDATA data)
{
    const DWORD size = data ? DdeGetData(data, nullptr, 0, 0) : 0;
    std::string text(std::min(size, kLongestExecute), '\0');
    if (!text.empty())
        DdeGetData(data, reinterpret_cast<LPBYTE>(text.data()), static_cast<DWORD>(text.size()), 0);
    // The data may carry its terminating NUL, which must not become part of the text. Without one,
    // find gives npos and the whole text is kept.
    return text.substr(0, text.find('\0'));
}

}  // namespace

// On failure the list may still hold the statements read before the bad spot, so callers must go
// by the result.
bool parseStatements(const std::string& text, std::vector<WordStatement>& statements, std::string& why)
{
    statements.clear();
    size_t at = 0;
    for (;;) {
        at = text.find_first_not_of(" \r\n\t", at);
        if (at == std::string::npos)
            break;
        if (text[at] != '[') {
            why = "text outside brackets";
            return false;
        }
        // The statement ends at the first bracket outside a quoted text.
        bool quoted = false;
        size_t end = at + 1;
        for (; end < text.size(); ++end) {
            if (text[end] == '"')
                quoted = !quoted;
            else if (text[end] == ']' && !quoted)
                break;
        }
        if (end >= text.size()) {
            why = quoted ? "a quoted text is not closed" : "a statement is not closed";
            return false;
        }
        // In [A][B] the first bracket is at 0 and its end at 2, so one character from 1 is taken
        // and the search goes on at 3.
        statements.push_back(statementOf(text.substr(at + 1, end - at - 1)));
        at = end + 1;
    }
    if (statements.empty()) {
        why = "no statement";
        return false;
    }
    return true;
}

bool WordDdeServer::start(PFNCALLBACK callback) { return dde_.start(callback, kDdeService, kDdeTopic); }

void WordDdeServer::stop() { dde_.stop(); }

HDDEDATA WordDdeServer::onCallback(UINT type, HSZ hsz1, HSZ hsz2, HDDEDATA data)
{
    switch (type) {
    case XTYP_CONNECT: return dde_.isOurs(hsz1, hsz2) ? TRUE : FALSE;
    case XTYP_WILDCONNECT: {
        // A null handle in a wildcard connect matches any name; hsz1 is the topic and hsz2 the
        // service.
        const bool ours = (!hsz1 || DdeCmpStringHandles(hsz1, dde_.topic()) == 0) &&
                          (!hsz2 || DdeCmpStringHandles(hsz2, dde_.service()) == 0);
        if (!ours)
            return 0;
        // The list of pairs must end with a pair of nulls, so both entries are sent.
        HSZPAIR pairs[2] = {{dde_.service(), dde_.topic()}, {0, 0}};
        return DdeCreateDataHandle(dde_.instance(), reinterpret_cast<const BYTE*>(pairs), sizeof pairs, 0, 0, 0, 0);
    }
    case XTYP_EXECUTE: return execute(data);
    default: return 0;
    }
}

HDDEDATA WordDdeServer::execute(HDDEDATA data)
{
    ReceivedExecute received;
    received.text = dataText(data);
    std::vector<WordStatement> statements;
    if (!parseStatements(received.text, statements, received.outcome)) {
        WordControl::of(platform::Machine::current()).record(received);
        return static_cast<HDDEDATA>(DDE_FNOTPROCESSED);
    }
    for (const auto& statement : statements) {
        received.outcome = carryOut(statement);
        if (!received.outcome.empty())
            break;
    }
    const bool done = received.outcome.empty();
    WordControl::of(platform::Machine::current()).record(received);
    return static_cast<HDDEDATA>(done ? DDE_FACK : DDE_FNOTPROCESSED);
}

std::string WordDdeServer::carryOut(const WordStatement& statement)
{
    if (equalsNoCase(statement.command, "FileOpen")) {
        if (statement.fileName.empty())
            return "FileOpen without a file name";
        return word_.openFile(statement.fileName);
    }
    // Counts as carried out with nothing done, so an execute that sends it ahead of FileOpen still
    // gets to the FileOpen.
    if (equalsNoCase(statement.command, "ToolsOptionsGeneral"))
        return {};
    return "unknown command " + statement.command;
}

}  // namespace standin::wordproc
