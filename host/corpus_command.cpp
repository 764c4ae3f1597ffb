/*
 * Registers the `corpus` command with two subcommands, one that checks a corpus file and one that
 * generates one. A check takes its text from a path or standard input, bounds its size, parses it,
 * and bundles the parsed corpus with the text, a summary and the first account's logon ID; a
 * failure comes back as an empty result with the reason in `why`. The handlers turn these outcomes
 * into printed lines and leave a status in the caller's `exitStatus` instead of exiting.
 * checkCorpusFile itself prints nothing, so the demo can call it and word its own errors.
 */
#include "host/corpus_command.h"

#include "host/host_file.h"

#include "standins/research/corpus.h"
#include "standins/research/corpus_generator.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace host {

namespace {

constexpr int kCorpusFaulty = 1;
constexpr int kCorpusUnreadable = 2;
// May share its value with kCorpusUnreadable, as that one belongs to `check` and this one to
// `generate`.
constexpr int kCorpusUnwritable = 2;

std::string counted(size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string summaryOf(const standin::research::Corpus& c)
{
    size_t cases = 0, statutes = 0;
    for (const auto& d : c.documents) {
        // Each comparison adds 1 or 0; a document of neither kind would show in the total but in
        // neither count.
        cases += d.kind == standin::research::DocumentKind::Case;
        statutes += d.kind == standin::research::DocumentKind::Statute;
    }
    return counted(c.accounts.size(), "account", "accounts") + ", " +
           counted(c.libraries.size(), "library", "libraries") + ", " +
           counted(c.documents.size(), "document", "documents") + " (" + counted(cases, "case", "cases") + ", " +
           counted(statutes, "statute", "statutes") + "), " +
           counted(c.riruViva.size(), "Riru-Viva entry", "Riru-Viva entries") + ", " +
           counted(c.ruzaruvu.size(), "RUZARUV'U entry", "RUZARUV'U entries");
}

}  // namespace

bool CheckedCorpus::hasLibraryFile(const std::string& library, const std::string& file) const
{
    // False for a CheckedCorpus that holds no corpus yet, and for a library the corpus lacks.
    const auto* lib = corpus ? corpus->library(library) : nullptr;
    return lib && lib->file(file);
}

std::optional<CheckedCorpus> checkCorpusFile(const std::string& path, std::string& why, bool& unreadable)
{
    std::optional<std::string> text;
    if (path == "-") {
        // Empty input still yields a text, an empty one, so it goes on to the parser and does not
        // count as unreadable.
        std::stringstream in;
        in << std::cin.rdbuf();
        if (std::cin.bad())
            why = "cannot read standard input";
        else
            text = in.str();
    } else {
        text = readRegularFile(path, why);
    }
    // Set on every call, success included. The faults found further down leave it false, which is
    // how `check` chooses status 1 over 2.
    unreadable = !text;
    if (!text)
        return std::nullopt;
    const std::string name = path == "-" ? "standard input" : path;
    // Measured before parsing; a text of exactly kMaxCorpusBytes passes.
    if (text->size() > standin::research::kMaxCorpusBytes) {
        why = name + ": larger than 16 MB, the most the research client loads";
        return std::nullopt;
    }
    auto parsed = standin::research::parseCorpus(*text);
    if (auto* error = std::get_if<standin::research::CorpusError>(&parsed)) {
        why = name + (error->line ? ":" + std::to_string(error->line) : std::string()) + ": " + error->message;
        return std::nullopt;
    }
    CheckedCorpus checked;
    checked.corpus =
        std::make_shared<const standin::research::Corpus>(std::move(std::get<standin::research::Corpus>(parsed)));
    // Moved out after parsing and the size test have read it; `text` must not be used below.
    checked.text = std::move(*text);
    checked.summary = summaryOf(*checked.corpus);
    // front() needs a non-empty list. Without accounts firstLogonId stays empty, which the demo
    // refuses.
    if (!checked.corpus->accounts.empty())
        checked.firstLogonId = checked.corpus->accounts.front().logonId;
    return checked;
}

// The handlers run later, when the command line is parsed, so `exitStatus` must live until then.
void addCorpusCommand(CLI::App& app, int& exitStatus)
{
    CLI::App* corpus = app.add_subcommand("corpus", "Corpus files of the research client stand-in");
    corpus->require_subcommand(1);
    CLI::App* check = corpus->add_subcommand(
        "check", "Read a corpus file as the research client would and say what it holds or where it is wrong");
    // Shared because CLI11 stores the option through this reference after the function has
    // returned; the callback's copy of the pointer keeps the string alive.
    auto file = std::make_shared<std::string>();
    check->add_option("FILE", *file, "the corpus file (- for standard input)")->required();
    check->footer("Exit codes: 0 the corpus reads, 1 it has a fault (FILE:LINE: what), 2 it cannot be read.");
    check->callback([file, &exitStatus] {
        std::string why;
        bool unreadable = false;
        auto checked = checkCorpusFile(*file, why, unreadable);
        if (!checked) {
            std::cerr << "tessaline corpus check: " << why << "\n";
            exitStatus = unreadable ? kCorpusUnreadable : kCorpusFaulty;
            return;
        }
        std::cout << (*file == "-" ? "standard input" : *file) << ": a corpus of " << checked->summary << "\n";
        exitStatus = 0;
    });

    CLI::App* generate = corpus->add_subcommand(
        "generate", "Write the larger sample service: the shipped sample and generated decisions, the same for a seed");
    auto size = std::make_shared<standin::research::CorpusSize>();
    auto output = std::make_shared<std::string>();
    generate->add_option("--seed", size->seed, "the generator's seed")->capture_default_str();
    generate->add_option("--cases", size->cases, "generated decisions besides the planted ones")
        ->check(CLI::Range(0, 20000))
        ->capture_default_str();
    generate->add_option("OUTPUT", *output, "the corpus file to write, - for standard output")->required();
    generate->footer("Exit codes: 0 written, 1 too large for the research client to load, 2 the file cannot be "
                     "written.");
    generate->callback([size, output, &exitStatus] {
        const std::string text = standin::research::generatedCorpusText(*size);
        // Tested before the output is opened, so a refusal leaves an existing file as it was.
        if (text.size() > standin::research::kMaxCorpusBytes) {
            std::cerr << "tessaline corpus generate: the corpus would be larger than 16 MB, the most the research "
                         "client loads: ask for fewer --cases\n";
            exitStatus = kCorpusFaulty;
            return;
        }
        if (*output == "-") {
            std::cout << text;
            exitStatus = 0;
            return;
        }
        std::ofstream out(*output, std::ios::binary);
        out << text;
        // A failed open or write leaves the stream in a failed state, and flushing first brings
        // out errors on bytes still buffered, so one test covers them all.
        if (!out.flush()) {
            std::cerr << "tessaline corpus generate: " << *output << " cannot be written\n";
            exitStatus = kCorpusUnwritable;
            return;
        }
        exitStatus = 0;
    });
}

}  // namespace host
