#include "host/demo_command.h"

#include "formatter/result_codes.h"
#include "host/corpus_command.h"
#include "host/format_command.h"
#include "host/host_file.h"
#include "host/run_command.h"

#include <fstream>
#include <iostream>
#include <string_view>

extern const std::string_view kSampleDownload;
extern const std::string_view kDemoResearchSession;
extern const std::string_view kCitationCheckMacroText;
extern const std::string_view kDemoBriefCheck;
extern const std::string_view kCheckAllCitationsMacroText;

namespace host {

namespace {

constexpr int kDemoFailure = 1;

// What the person asked the research session to work on; empty texts keep
// the sample service's own.
struct DemoChoice {
    std::string citation = "214 ARD 771";
    std::string client = "ACME-1";
    std::string corpus;  // a host path
};

constexpr int kDemoUsage = 2;

struct DemoRun {
    const char* file;
    const char* what;
    int layout;
};

// Counts line feed bytes, so CR LF counts once and a last line without a line feed is not counted;
// a file that cannot be opened gives 0.
int countLines(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    int lines = 0;
    for (char c; in.get(c);)
        lines += c == '\n';
    return lines;
}

int runFormatterRoad(const std::filesystem::path& out)
{
    std::cout << "1. The download formatter QUIRAFMT on a sample download.\n";
    std::filesystem::path sample = out / "sample-download.txt";
    std::ofstream(sample, std::ios::binary) << kSampleDownload;
    std::cout << "  Wrote the sample download " << sample.string() << " (" << countLines(sample)
              << " lines, CR LF line ends, form feeds at page ends).\n";

    int status = 0;
    for (DemoRun run : {DemoRun{"layout1.txt", "layout 1, lines as read", 1},
                        DemoRun{"layout2.txt", "layout 2, rewrapped to 60 characters", 2},
                        DemoRun{"reflow.txt", "reflow, long lines joined", 3}}) {
        FormatRequest request;
        request.dropRunningHeads = true;
        request.dropPageLines = true;
        request.layout = run.layout;
        request.width = 61;
        request.input = sample.string();
        request.output = (out / run.file).string();
        int16_t code = formatHostFile(request);
        std::cout << "  Formatted it in " << run.what << ", running heads and page lines dropped: " << request.output;
        if (code == formatter::kSuccess) {
            std::cout << " (" << countLines(request.output) << " lines)\n";
        } else {
            std::cout << " failed with " << code << ": " << formatter::resultMeaning(code) << "\n";
            status = kDemoFailure;
        }
    }
    std::cout << "  The same runs from the shell: tessaline format --drop-running-heads --drop-page-lines"
                 " --layout N INPUT OUTPUT\n\n";
    return status;
}

// The research session runs as a script inside the Word stand-in, on a
// machine whose drive is kept in DIR/machine so its documents can be read;
// the script runs the shipped citation macro as Word would.
int runResearchSession(const std::filesystem::path& out, const DemoChoice& choice)
{
    std::cout << "2. A citation check of " << choice.citation << " from Word with the shipped macro\n"
              << "   (macros/citation_check.lua) and a Boolean search, each started in the research dialog\n"
              << "   by a user, against " << (choice.corpus.empty() ? "the sample service" : choice.corpus)
              << " in the research client.\n";
    // The person's own corpus is checked before anything runs, so a fault in
    // it is named by its line rather than met half-way through the session.
    std::string corpusText, logonId = "QMV100A", boolean = "boolean";
    if (!choice.corpus.empty()) {
        std::string why;
        bool unreadable = false;
        auto checked = checkCorpusFile(choice.corpus, why, unreadable);
        if (!checked) {
            std::cerr << "tessaline demo: --corpus " << why << "\n";
            return kDemoUsage;
        }
        if (checked->firstLogonId.empty()) {
            std::cerr << "tessaline demo: --corpus " << choice.corpus << " has no account to sign on with\n";
            return kDemoUsage;
        }
        corpusText = checked->text;
        logonId = checked->firstLogonId;
        // The Boolean search is of the sample service's ARDLAW;CASES.
        if (!checked->hasLibraryFile("ARDLAW", "CASES"))
            boolean = "";
        std::cout << "  The corpus holds " << checked->summary << "; the session signs on as its first account.\n";
    }
    std::filesystem::path root = std::filesystem::absolute(out / "machine");
    std::error_code ec;
    std::filesystem::remove_all(root, ec);  // the demo's own machine from an earlier run
    RunOptions options;
    options.root = root.string();
    options.transcript = (out / "transcript.txt").string();
    options.output = std::filesystem::absolute(out).string();
    options.args = {std::filesystem::absolute(out).string(),
                    (root / "c").string(),
                    std::string(kCitationCheckMacroText),
                    choice.citation,
                    choice.client,
                    corpusText,
                    logonId,
                    boolean};
    int status =
        runScriptText(options, "research_session.lua", std::string(kDemoResearchSession), std::cout, std::cerr);
    if (status != kRunOk)
        return status == kRunUsage ? kDemoUsage : kDemoFailure;
    std::cout << "  transcript:  " << options.transcript << " (logon IDs masked)\n\n";
    return 0;
}

// The sample brief checked whole with the shipped macro, on a machine of
// its own kept in DIR/brief-machine; the report's HTML page is copied out
// beside the pictures.
int runBriefCheck(const std::filesystem::path& out)
{
    std::cout << "3. Every citation of the sample brief checked from Word with the shipped macro\n"
                 "   (macros/check_all_citations.lua) against the larger sample service.\n";
    std::filesystem::path root = std::filesystem::absolute(out / "brief-machine");
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    RunOptions options;
    options.root = root.string();
    options.transcript = (out / "brief-transcript.txt").string();
    options.output = std::filesystem::absolute(out).string();
    options.args = {std::filesystem::absolute(out).string(), (root / "c").string(),
                    std::string(kCheckAllCitationsMacroText)};
    if (runScriptText(options, "brief_check.lua", std::string(kDemoBriefCheck), std::cout, std::cerr) != kRunOk)
        return kDemoFailure;
    const std::filesystem::path html = out / "citation-check.htm";
    std::filesystem::copy_file(root / "c" / "DEMO" / "BRIEFCHK.HTM", html,
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        std::cerr << "tessaline demo: the check's HTML report was not written: " << ec.message() << "\n";
        return kDemoFailure;
    }
    std::cout << "  HTML report: " << html.string() << "\n";
    std::cout << "  transcript:  " << options.transcript << " (logon IDs masked)\n\n";
    return 0;
}

int runDemo(const std::filesystem::path& out, const DemoChoice& choice)
{
    if (auto why = notAFolder(out.string())) {
        std::cerr << "tessaline demo: --out " << *why << "\n";
        return kDemoUsage;
    }
    std::cout << "Tessaline demo.\n\n";
    int status = runFormatterRoad(out);
    int session = runResearchSession(out, choice);
    if (session != 0)
        return session;
    // The brief's check is of the larger sample service, not of the user's corpus.
    if (!choice.corpus.empty()) {
        std::cout << "3. The check of the sample brief is of the sample service: left out with --corpus.\n";
        return status;
    }
    return runBriefCheck(out) == 0 ? status : kDemoFailure;
}

}  // namespace

void addDemoCommand(CLI::App& app, int& exitStatus)
{
    auto out = std::make_shared<std::string>("demo-out");
    auto choice = std::make_shared<DemoChoice>();
    CLI::App* sub = app.add_subcommand(
        "demo",
        "Run the demo: the formatter, a citation check and a Boolean search from Word, and a whole brief checked");
    sub->add_option("--out", *out, "folder for what the demo writes")->capture_default_str();
    // The research dialog cannot retrieve without either: said here, before
    // the person at the dialog is left with a disabled Retrieve button.
    const CLI::Validator notBlank(
        [](std::string& value) {
            return value.find_first_not_of(" \t") == std::string::npos ? std::string("must not be blank")
                                                                       : std::string();
        },
        "");
    sub->add_option("--citation", choice->citation, "the citation the citation check looks up")
        ->capture_default_str()
        ->check(notBlank);
    sub->add_option("--client", choice->client, "the client ID the research is billed to")
        ->capture_default_str()
        ->check(notBlank);
    sub->add_option("--corpus", choice->corpus,
                    "the research service's content: a corpus file (check it with tessaline corpus check)");
    sub->callback([out, choice, &exitStatus] {
        try {
            exitStatus = runDemo(*out, *choice);
        } catch (const std::exception& e) {
            std::cerr << "tessaline demo: " << e.what() << "\n";
            exitStatus = kDemoFailure;
        }
    });
}

}  // namespace host
