/*
 * Turns the text of a corpus file into a Corpus, or into the first error with its line number, and
 * answers lookups on the result. Parser works line by line: a '[...]' line finishes the open
 * record and appends an empty element to the matching vector of corpus_, and the fields after it
 * fill that last element. Checks within a record run when it ends; references to libraries wait
 * until the whole text is read, so records may stand in any order. The lookups return pointers
 * into the vectors, so the Corpus must outlive them and stay unchanged.
 */
#include "standins/research/corpus.h"

#include "standins/research/citation.h"

#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/ansi/blanks.h"

#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

// A const object has internal linkage by default, so the extern is what lets this name reach its
// definition in another source file.
extern const std::string_view standinResearchSampleCorpus;  // sample_corpus.txt, embedded

namespace standin::research {

namespace {

using platform::ansi::equalsNoCase;
using platform::ansi::toLowerCopy;
using platform::ansi::toUpperCopy;

constexpr size_t kMaxValueLength = 2000;
constexpr size_t kMaxNameLength = 10;  // library and file names

// Thrown from any depth of the parser and caught only in parseCorpus, so the handlers need no
// error returns. The half-filled corpus is dropped together with the Parser.
struct Failure {
    int line;
    std::string message;
};

[[noreturn]] void failAt(int line, std::string message) { throw Failure{line, std::move(message)}; }

std::string trim(std::string_view s) { return std::string(platform::ansi::trimmed(s, platform::ansi::kSpaceAndTab)); }

// Seven letters or digits of which the last is a letter: 'ab1234c' passes, 'abc1234' does not.
// Case is left to the caller, which stores the ID in upper case.
bool isLogonId(const std::string& id)
{
    if (id.size() != 7)
        return false;
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return std::isalpha(static_cast<unsigned char>(id.back())) != 0;
}

// Letters and digits only, so a name can hold neither the ';' that splits LIBRARY;FILE nor the
// blank that ends a file's name.
bool isName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxNameLength)
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

Date parseDate(int line, const std::string& text)
{
    Date d;
    char dash1 = 0, dash2 = 0;
    int used = 0;
    // The %n stores how many characters were read and is not counted in sscanf's result, so 5
    // means that the numbers and both dashes were filled. With the length of 10 it refuses short
    // forms and trailing text: '2001-07-01' gives 2001, 7 and 1 with used at 10, while '2001-7-1'
    // has only 8 characters.
    if (text.size() != 10 ||
        std::sscanf(text.c_str(), "%4d%c%2d%c%2d%n", &d.year, &dash1, &d.month, &dash2, &d.day, &used) != 5 ||
        used != 10 || dash1 != '-' || dash2 != '-' || d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31)
        failAt(line, "a date is written YYYY-MM-DD, not '" + text + "'");
    return d;
}

// One record being read: its kind, where it started, the fields seen.
struct Record {
    std::string kind;
    int line = 0;
    // Filled by once() for fields that may appear a single time; repeatable ones such as 'pricing'
    // are not entered. finishRecord also asks it whether a text field was given.
    std::set<std::string> seen;
    std::string textField;  // the field "|" lines go to, if any
};

class Parser {
public:
    Corpus run(std::string_view text)
    {
        int number = 0;
        size_t pos = 0;
        // The test is <= so that text which is empty or ends in a newline still yields one last,
        // empty line. The break below stops the loop once a line reaches the end of the text.
        while (pos <= text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string_view::npos)
                end = text.size();
            std::string line(text.substr(pos, end - pos));
            ++number;
            // Accepts CRLF files; a carriage return left here would be refused by handleLine as a
            // control character.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            handleLine(number, line);
            if (end == text.size())
                break;
            pos = end + 1;
        }
        // No '[...]' line follows the last record, so it is finished here. crossCheck must come
        // after, since it relies on the cite that finishRecord demands of a case.
        finishRecord();
        crossCheck();
        // A member is not moved implicitly on return, so without std::move the whole corpus would
        // be copied. It also means that a Parser can run only once.
        return std::move(corpus_);
    }

private:
    void handleLine(int number, std::string line)
    {
        // Tabs become blanks first, so later code can split on ' ' alone. This changes tabs within
        // '|' text too.
        for (char& c : line) {
            if (c == '\t')
                c = ' ';
            else if (static_cast<unsigned char>(c) < 0x20)
                failAt(number, "a control character is not allowed");
        }
        std::string t = trim(line);
        if (!t.empty() && t[0] == '|') {
            if (record_.textField.empty())
                failAt(number, "a '|' line belongs after a text field such as 'text:'");
            std::string content = t.substr(1);
            // Only one blank after the bar is dropped, so '|   x' keeps two blanks of indent, and
            // a bare '|' adds an empty paragraph. Trailing blanks are already gone.
            if (!content.empty() && content[0] == ' ')
                content.erase(0, 1);
            corpus_.documents.back().paragraphs.push_back(content);
            return;
        }
        // A line that does not start with a bar ends the text, blank and '#' lines included. As
        // 'text' may appear only once, the text cannot be resumed in the same record.
        record_.textField.clear();
        if (t.empty() || t[0] == '#')
            return;
        if (t[0] == '[') {
            if (t.back() != ']')
                failAt(number, "a record starts with a line such as [case]");
            // The old record is checked before startRecord replaces record_ and appends an
            // element, because finishRecord looks at the back() of the vectors.
            finishRecord();
            startRecord(number, toLowerCopy(trim(t.substr(1, t.size() - 2))));
            return;
        }
        size_t colon = t.find(':');
        if (colon == std::string::npos)
            failAt(number, "expected 'name: value', a '[record]' or a '|' text line");
        if (record_.kind.empty())
            failAt(number, "a field before the first record");
        std::string field = toLowerCopy(trim(t.substr(0, colon)));
        std::string value = trim(t.substr(colon + 1));
        if (value.size() > kMaxValueLength)
            failAt(number, "the value of '" + field + "' is longer than 2000 characters");
        handleField(number, field, value);
    }

    void startRecord(int number, const std::string& kind)
    {
        record_ = Record{kind, number, {}, {}};
        if (kind == "account")
            corpus_.accounts.emplace_back();
        else if (kind == "library")
            corpus_.libraries.emplace_back();
        else if (kind == "case" || kind == "statute" || kind == "document") {
            corpus_.documents.emplace_back();
            corpus_.documents.back().kind = kind == "case"      ? DocumentKind::Case
                                            : kind == "statute" ? DocumentKind::Statute
                                                                : DocumentKind::Other;
        } else if (kind == "riru-viva")
            corpus_.riruViva.emplace_back();
        else if (kind == "ruzaruvu")
            corpus_.ruzaruvu.emplace_back();
        else
            failAt(number, "unknown record [" + kind +
                               "]; the records are account, library, case, statute, document, riru-viva, ruzaruvu");
    }

    // Marks a field seen; a field that may appear once fails the second time.
    void once(int number, const std::string& field)
    {
        if (!record_.seen.insert(field).second)
            failAt(number, "'" + field + "' appears twice in [" + record_.kind + "]");
    }

    void unknown(int number, const std::string& field)
    {
        failAt(number, "unknown field '" + field + "' in [" + record_.kind + "]");
    }

    // The last element of the kind's vector is the record being read. The final branch can take a
    // document for granted: startRecord has refused unknown kinds, and handleLine a field before
    // the first record.
    void handleField(int number, const std::string& field, const std::string& value)
    {
        const std::string& kind = record_.kind;
        if (kind == "account")
            accountField(number, field, value, corpus_.accounts.back());
        else if (kind == "library")
            libraryField(number, field, value, corpus_.libraries.back());
        else if (kind == "riru-viva")
            riruField(number, field, value, corpus_.riruViva.back());
        else if (kind == "ruzaruvu")
            ruzaruvuField(number, field, value, corpus_.ruzaruvu.back());
        else
            documentField(number, field, value, corpus_.documents.back());
    }

    void accountField(int number, const std::string& field, const std::string& value, Account& a)
    {
        if (field == "logon") {
            once(number, field);
            if (!isLogonId(value))
                failAt(number, "a logon ID is 7 letters and digits ending in a letter, not '" + value + "'");
            a.logonId = toUpperCopy(value);
        } else if (field == "name") {
            once(number, field);
            a.name = value;
        } else if (field == "pricing") {
            if (a.pricingOptions.size() == 9)
                failAt(number, "at most 9 pricing options");
            a.pricingOptions.push_back(value);
        } else if (field == "deferred") {
            a.deferredDocuments.push_back(value);
        } else if (field == "library") {
            a.libraries.push_back(toUpperCopy(value));
            // The library may be declared further down, so the check waits for crossCheck, and the
            // line number is kept for its message.
            accountLibraryLines_.push_back({number, toUpperCopy(value)});
        } else {
            unknown(number, field);
        }
    }

    void libraryField(int number, const std::string& field, const std::string& value, Library& l)
    {
        if (field == "name") {
            once(number, field);
            if (!isName(value))
                failAt(number, "a library name is 1 to 10 letters and digits, not '" + value + "'");
            l.name = toUpperCopy(value);
        } else if (field == "title") {
            once(number, field);
            l.title = value;
        } else if (field == "file") {
            // 'CASES All decisions' gives the name CASES and the description 'All decisions'.
            // Without a blank, npos makes substr take the whole value, and the description stays
            // empty.
            size_t blank = value.find(' ');
            std::string name = toUpperCopy(value.substr(0, blank));
            if (!isName(name))
                failAt(number, "a file is 'NAME description' with a name of 1 to 10 letters and digits");
            if (l.file(name))
                failAt(number, "file " + name + " appears twice");
            l.files.push_back({name, blank == std::string::npos ? std::string() : trim(value.substr(blank))});
        } else {
            unknown(number, field);
        }
    }

    void documentField(int number, const std::string& field, const std::string& value, Document& d)
    {
        if (field == "cite") {
            if (normalCitation(value).empty())
                failAt(number, "an empty citation");
            d.citations.push_back(value);
        } else if (field == "name") {
            once(number, field);
            d.name = value;
        } else if (field == "court") {
            once(number, field);
            d.court = value;
        } else if (field == "date") {
            once(number, field);
            d.date = parseDate(number, value);
        } else if (field == "pages") {
            once(number, field);
            int first = 0, last = 0, used = 0;
            // used must equal the length of the value, so '114-120' passes with 7 and '114-120x'
            // fails.
            if (std::sscanf(value.c_str(), "%d-%d%n", &first, &last, &used) != 2 ||
                used != static_cast<int>(value.size()) || first < 1 || last < first)
                failAt(number, "pages are written FIRST-LAST, not '" + value + "'");
            d.firstPage = first;
            d.lastPage = last;
        } else if (field == "source") {
            size_t semi = value.find(';');
            if (semi == std::string::npos)
                failAt(number, "a source is LIBRARY;FILE, not '" + value + "'");
            d.sources.push_back({toUpperCopy(trim(value.substr(0, semi))), toUpperCopy(trim(value.substr(semi + 1)))});
            // Holds a copy of the source, so later growth of the document vectors does not matter
            // to crossCheck.
            sourceRefs_.push_back({number, d.sources.back()});
        } else if (field == "text") {
            once(number, field);
            if (!value.empty())
                failAt(number, "a text field takes the '|' lines after it, nothing on its own line");
            // Only opens the text; the paragraphs arrive through the '|' branch of handleLine.
            // finishRecord tests that the field was seen, so a text without lines is accepted.
            record_.textField = field;
        } else {
            unknown(number, field);
        }
    }

    void riruField(int number, const std::string& field, const std::string& value, RiruVivaEntry& e)
    {
        if (field == "cite") {
            once(number, field);
            e.citation = value;
        } else if (field == "heading") {
            e.groups.push_back({value, {}});
        } else if (field == "entry") {
            if (e.groups.empty())
                failAt(number, "an entry belongs under a heading");
            e.groups.back().entries.push_back(value);
        } else {
            unknown(number, field);
        }
    }

    void ruzaruvuField(int number, const std::string& field, const std::string& value, RuzaruvuEntry& e)
    {
        if (field == "cite") {
            once(number, field);
            e.citation = value;
        } else if (field == "document") {
            e.documents.push_back({value, {}});
        } else if (field == "ref") {
            if (e.documents.empty())
                failAt(number, "a ref belongs under a document");
            // Splits at the first two blanks and leaves the rest whole, since a citation has
            // blanks of its own. '- f 330 ARD 12' gives b1 = 1 and b2 = 3, so an empty history,
            // the treatment 'f' and the citation '330 ARD 12'.
            size_t b1 = value.find(' ');
            size_t b2 = b1 == std::string::npos ? b1 : value.find(' ', b1 + 1);
            if (b2 == std::string::npos)
                failAt(number, "a ref is 'HISTORY TREATMENT CITATION', with '-' for no code");
            CitingReference r;
            r.history = value.substr(0, b1);
            r.treatment = value.substr(b1 + 1, b2 - b1 - 1);
            r.citation = trim(value.substr(b2 + 1));
            if (r.history == "-")
                r.history.clear();
            if (r.treatment == "-")
                r.treatment.clear();
            if (r.citation.empty())
                failAt(number, "a ref needs a citing reference");
            e.documents.back().references.push_back(r);
        } else {
            unknown(number, field);
        }
    }

    void require(bool ok, const std::string& what)
    {
        if (!ok)
            failAt(record_.line, "[" + record_.kind + "] needs " + what);
    }

    // Does nothing while no record is open, as at the first '[...]' line. Errors carry the line
    // where the record started, because a missing field has no line of its own.
    void finishRecord()
    {
        const std::string& kind = record_.kind;
        if (kind.empty())
            return;
        if (kind == "account") {
            const Account& a = corpus_.accounts.back();
            require(!a.logonId.empty(), "a logon");
            // The new account is itself the last element, so the loop stops one short of it. IDs
            // were stored in upper case, which makes plain == enough.
            for (size_t i = 0; i + 1 < corpus_.accounts.size(); ++i)
                if (corpus_.accounts[i].logonId == a.logonId)
                    failAt(record_.line, "logon ID " + a.logonId + " appears twice");
        } else if (kind == "library") {
            const Library& l = corpus_.libraries.back();
            require(!l.name.empty(), "a name");
            require(!l.files.empty(), "at least one file");
            for (size_t i = 0; i + 1 < corpus_.libraries.size(); ++i)
                if (corpus_.libraries[i].name == l.name)
                    failAt(record_.line, "library " + l.name + " appears twice");
        } else if (kind == "riru-viva") {
            const RiruVivaEntry& e = corpus_.riruViva.back();
            require(!e.citation.empty(), "a cite");
            require(!e.groups.empty(), "at least one heading");
        } else if (kind == "ruzaruvu") {
            const RuzaruvuEntry& e = corpus_.ruzaruvu.back();
            require(!e.citation.empty(), "a cite");
            require(!e.documents.empty(), "at least one document");
        } else {
            const Document& d = corpus_.documents.back();
            require(!d.name.empty(), "a name");
            // The year stays 0 until parseDate has filled it, so 0 stands for no date.
            require(d.date.year != 0, "a date");
            if (d.kind != DocumentKind::Other)
                require(!d.citations.empty(), "a cite");
            require(record_.seen.count("text") != 0, "a text");
        }
        record_ = Record{};
    }

    // Reports an error at the line of the source or library field that does not resolve. The page
    // step may call citations.front() because finishRecord requires a cite of a case; if
    // splitCitation yields nothing, both pages stay 0.
    void crossCheck()
    {
        for (auto& [line, source] : sourceRefs_) {
            const Library* l = corpus_.library(source.library);
            if (!l)
                failAt(line, "no library " + source.library);
            if (!l->file(source.file))
                failAt(line, "library " + source.library + " has no file " + source.file);
        }
        for (auto& [line, name] : accountLibraryLines_)
            if (!corpus_.library(name))
                failAt(line, "no library " + name);
        // A case without a page span covers its own page.
        for (Document& d : corpus_.documents)
            if (d.kind == DocumentKind::Case && d.firstPage == 0)
                if (auto parts = splitCitation(d.citations.front()))
                    d.firstPage = d.lastPage = parts->page;
    }

    Corpus corpus_;
    Record record_;
    std::vector<std::pair<int, Source>> sourceRefs_;
    std::vector<std::pair<int, std::string>> accountLibraryLines_;
};

}  // namespace

// Null when nothing matches. libraryField also uses it to find a repeated file name in the library
// being read.
const LibraryFile* Library::file(std::string_view fileName) const
{
    for (auto& f : files)
        if (equalsNoCase(f.name, fileName))
            return &f;
    return nullptr;
}

const Account* Corpus::account(std::string_view logonId) const
{
    for (auto& a : accounts)
        if (equalsNoCase(a.logonId, logonId))
            return &a;
    return nullptr;
}

const Library* Corpus::library(std::string_view name) const
{
    for (auto& l : libraries)
        if (equalsNoCase(l.name, name))
            return &l;
    return nullptr;
}

// Matches through sameCitation instead of comparing text. The parser accepts two entries for one
// citation, and then the first in the file is returned.
const RiruVivaEntry* Corpus::riruVivaFor(std::string_view citation) const
{
    for (auto& e : riruViva)
        if (sameCitation(e.citation, citation))
            return &e;
    return nullptr;
}

const RuzaruvuEntry* Corpus::ruzaruvuFor(std::string_view citation) const
{
    for (auto& e : ruzaruvu)
        if (sameCitation(e.citation, citation))
            return &e;
    return nullptr;
}

std::string CorpusError::text() const { return line ? "line " + std::to_string(line) + ": " + message : message; }

std::variant<Corpus, CorpusError> parseCorpus(std::string_view text)
{
    // Only Failure becomes a CorpusError; other exceptions, such as bad_alloc, pass on to the
    // caller.
    try {
        return Parser().run(text);
    } catch (const Failure& f) {
        return CorpusError{f.line, f.message};
    }
}

std::string_view sampleCorpusText() { return standinResearchSampleCorpus; }

// Every call parses the embedded text again and returns a separate object, so a caller that needs
// it often does better to keep the pointer. An error here means that the embedded text itself is
// bad, so it is thrown instead of returned.
std::shared_ptr<const Corpus> sampleCorpus()
{
    auto parsed = parseCorpus(standinResearchSampleCorpus);
    if (auto* error = std::get_if<CorpusError>(&parsed))
        throw std::logic_error("the shipped sample corpus is broken: " + error->text());
    return std::make_shared<const Corpus>(std::move(std::get<Corpus>(parsed)));
}

}  // namespace standin::research
