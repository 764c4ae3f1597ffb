#include "host/demo_command.h"

#include "formatter/result_codes.h"
#include "host/format_command.h"
#include "host/run_command.h"

#include <fstream>
#include <iostream>
#include <string_view>

extern const std::string_view kSampleDownload;
extern const std::string_view kDemoCitationRoad;

namespace host {

namespace {

constexpr int kDemoFailure = 1;

struct DemoRun {
    const char* file;
    const char* what;
    int layout;
};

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
        std::cout << "  Formatted it in " << run.what << ", running heads and page lines dropped: "
                  << request.output;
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

// The citation road runs as a script inside the Word stand-in, on a
// machine whose drive is kept in DIR/machine so its documents can be read.
int runCitationRoad(const std::filesystem::path& out)
{
    std::cout << "2. A citation check's road from Word through DDE to the research client (sample\n"
                 "   service), each screen pasted into a Word document.\n";
    std::filesystem::path root = std::filesystem::absolute(out / "machine");
    std::error_code ec;
    std::filesystem::remove_all(root, ec);  // the demo's own machine from an earlier run
    RunOptions options;
    options.root = root.string();
    options.transcript = (out / "transcript.txt").string();
    options.args = {std::filesystem::absolute(out).string(), (root / "c").string()};
    int status = runScriptText(options, "citation_road.lua", std::string(kDemoCitationRoad), std::cout, std::cerr);
    if (status != kRunOk)
        return kDemoFailure;
    std::cout << "  transcript:  " << options.transcript << " (logon IDs masked)\n\n";
    return 0;
}

int runDemo(const std::filesystem::path& out)
{
    std::cout << "Tessaline demo, as far as the system has grown.\n\n";
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    int status = runFormatterRoad(out);
    status = runCitationRoad(out) == 0 ? status : kDemoFailure;
    std::cout << "Not there yet: the core library's research session (the research dialog, QUIRADIALOG,\n"
                 "QUIRADATA and the delivery), so the road above plays the system's part over DDE itself;\n"
                 "the full demo, a citation check and a search started from a word processor's macro\n"
                 "(macros/citation_check.lua), replaces it once those land.\n";
    return status;
}

}  // namespace

void addDemoCommand(CLI::App& app, int& exitStatus)
{
    auto out = std::make_shared<std::string>("demo-out");
    CLI::App* sub = app.add_subcommand("demo", "Run the demo: the formatter and a citation road through DDE, as far as the system has grown");
    sub->add_option("--out", *out, "folder for what the demo writes")->capture_default_str();
    sub->callback([out, &exitStatus] {
        try {
            exitStatus = runDemo(*out);
        } catch (const std::exception& e) {
            std::cerr << "tessaline demo: " << e.what() << "\n";
            exitStatus = kDemoFailure;
        }
    });
}

}  // namespace host
