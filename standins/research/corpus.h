// The research service's content, read from a corpus file (format in
// README.md): accounts, libraries and their files, the documents those
// files hold (cases, statutes and other documents), and the citator
// entries of Riru-Viva and RUZARUV'U.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace standin::research {

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    auto operator<=>(const Date&) const = default;
};

struct Account {
    std::string logonId;
    std::string name;
    std::vector<std::string> pricingOptions;     // any: the pricing menu shows after sign-on
    std::vector<std::string> deferredDocuments;  // any: the deferred delivery notice shows
    std::vector<std::string> libraries;          // the only libraries it may use; empty: all
};

struct LibraryFile {
    std::string name;
    std::string description;
};

struct Library {
    std::string name;
    std::string title;
    std::vector<LibraryFile> files;
    const LibraryFile* file(std::string_view name) const;
};

struct Source {
    std::string library;
    std::string file;
};

enum class DocumentKind { Case, Statute, Other };

struct Document {
    DocumentKind kind = DocumentKind::Other;
    std::vector<std::string> citations;  // the first is its own; the rest are parallel
    std::string name;
    std::string court;
    Date date;
    int firstPage = 0;  // page span in the first citation's reporter (cases)
    int lastPage = 0;
    std::vector<Source> sources;
    std::vector<std::string> paragraphs;  // an empty one is an empty line
};

struct RiruVivaGroup {
    std::string heading;
    std::vector<std::string> entries;
};

struct RiruVivaEntry {
    std::string citation;
    std::vector<RiruVivaGroup> groups;
};

struct CitingReference {
    std::string history;    // a history code, or empty
    std::string treatment;  // a treatment code, or empty
    std::string citation;
};

struct RuzaruvuDocument {
    std::string heading;
    std::vector<CitingReference> references;
};

struct RuzaruvuEntry {
    std::string citation;
    std::vector<RuzaruvuDocument> documents;
};

struct Corpus {
    std::vector<Account> accounts;
    std::vector<Library> libraries;
    std::vector<Document> documents;
    std::vector<RiruVivaEntry> riruViva;
    std::vector<RuzaruvuEntry> ruzaruvu;

    const Account* account(std::string_view logonId) const;
    const Library* library(std::string_view name) const;
    const RiruVivaEntry* riruVivaFor(std::string_view citation) const;
    const RuzaruvuEntry* ruzaruvuFor(std::string_view citation) const;
};

struct CorpusError {
    int line = 0;  // 0: not tied to one line
    std::string message;
    std::string text() const;
};

// The corpus, or the first error found; nothing of a bad file is kept.
// The largest corpus file the research client loads.
inline constexpr std::size_t kMaxCorpusBytes = 16 * 1024 * 1024;

std::variant<Corpus, CorpusError> parseCorpus(std::string_view text);

// The sample corpus shipped with the stand-in (sample_corpus.txt).
std::shared_ptr<const Corpus> sampleCorpus();
std::string_view sampleCorpusText();

}  // namespace standin::research
