#include "host/demo_command.h"

#include "formatter/result_codes.h"
#include "host/format_command.h"

#include <fstream>
#include <iostream>
#include <string_view>

extern const std::string_view kSampleDownload;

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

int runDemo(const std::filesystem::path& out)
{
    std::cout << "Tessaline demo (a smaller road for now): the download formatter QUIRAFMT on a sample\n"
                 "download. The full demo, a citation check and a search from a word processor against\n"
                 "the sample research service, comes later, once the research dialog and the research\n"
                 "client stand-in are in.\n\n";
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    std::filesystem::path sample = out / "sample-download.txt";
    std::ofstream(sample, std::ios::binary) << kSampleDownload;
    std::cout << "Wrote the sample download " << sample.string() << " (" << countLines(sample)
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
        std::cout << "Formatted it in " << run.what << ", running heads and page lines dropped: "
                  << request.output;
        if (code == formatter::kSuccess) {
            std::cout << " (" << countLines(request.output) << " lines)\n";
        } else {
            std::cout << " failed with " << code << ": " << formatter::resultMeaning(code) << "\n";
            status = kDemoFailure;
        }
    }
    std::cout << "\nThe same runs from the shell: tessaline format --drop-running-heads --drop-page-lines"
                 " --layout N INPUT OUTPUT\n";
    return status;
}

}  // namespace

void addDemoCommand(CLI::App& app, int& exitStatus)
{
    auto out = std::make_shared<std::string>("demo-out");
    CLI::App* sub = app.add_subcommand("demo", "Run the demo (for now: the formatter on a sample download)");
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
