// `tessaline corpus check FILE`: reads a corpus file of the research
// client stand-in (standins/research/README.md) as the client would, and
// says what it holds or where the first fault is, by line number. The
// demo's --corpus checks the same way before it runs.
#pragma once

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>

namespace standin::research {
struct Corpus;
}

namespace host {

struct CheckedCorpus {
    std::string text;     // the file's text, when it reads as a corpus
    std::string summary;  // "2 accounts, 3 libraries, 12 documents (...)"
    std::string firstLogonId;
    bool hasLibraryFile(const std::string& library, const std::string& file) const;
    std::shared_ptr<const standin::research::Corpus> corpus;
};

// The corpus at host path `path` ("-": standard input), or nothing with `why` set: "cannot read
// FILE: ..." (and `unreadable`) or "FILE:LINE: what is wrong".
std::optional<CheckedCorpus> checkCorpusFile(const std::string& path, std::string& why, bool& unreadable);

void addCorpusCommand(CLI::App& app, int& exitStatus);

}  // namespace host
