/*
 * Runs the formatter library inside a fresh machine on files of the host and turns its result into
 * the command's exit status. The subcommand's callback first refuses unusable paths, then
 * formatWithStreams swaps each "-" for a file in a temporary folder and calls formatHostFile. That
 * maps the files' folders to drives, loads the library in a task of the machine and calls its
 * export. Standard output receives the result file only after the formatter reports success.
 */
#include "host/format_command.h"

#include "formatter/quirafmt.h"
#include "formatter/result_codes.h"
#include "host/host_file.h"
#include "platform/kernel/dos.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/modules.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <limits>
#include <stdexcept>

namespace host {

namespace {

constexpr int kMachineFailure = 1;

// The DOS name of a host file on the drive that maps its folder. A folder
// that does not exist is not mapped (mapping would create it), so the
// formatter finds no such file and says so.
class DriveMapper {
public:
    explicit DriveMapper(platform::Machine& machine) : machine_(machine) {}

    std::string dosName(const std::string& hostPath)
    {
        // An empty path takes no drive letter. Otherwise /a/in.txt followed by /b/out.txt gives
        // D:\in.txt and E:\out.txt, while two files in one folder share D:.
        if (hostPath.empty())
            return {};
        std::filesystem::path path = std::filesystem::absolute(hostPath);
        std::error_code ec;
        // Resolves links and dots so that two spellings of one folder compare equal in letterFor;
        // the weak form also accepts a folder that does not exist.
        std::filesystem::path folder = std::filesystem::weakly_canonical(path.parent_path(), ec);
        char letter = letterFor(folder);
        if (std::filesystem::is_directory(folder, ec))
            machine_.dos().mapDrive(letter, folder);
        return std::string(1, letter) + ":\\" + path.filename().string();
    }

private:
    char letterFor(const std::filesystem::path& folder)
    {
        for (auto& [mapped, letter] : letters_)
            if (mapped == folder)
                return letter;
        // The number of folders known so far picks the letter: none gives D:, one gives E:.
        char letter = static_cast<char>('D' + letters_.size());
        letters_.emplace_back(folder, letter);
        return letter;
    }

    platform::Machine& machine_;
    std::vector<std::pair<std::filesystem::path, char>> letters_;
};

// A folder of our own for standard input or output passed as "-": the
// formatter reads and writes files on the machine's drives.
class ScratchFolder {
public:
    ScratchFolder()
    {
        // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable string, which
        // afterwards holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "tessaline-format-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder for standard input or output");
        path_ = pattern;
    }
    ~ScratchFolder()
    {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Each object removes its folder when it dies, so a copy would delete the folder while the
    // other still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::filesystem::path file(const char* name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

constexpr const char* kStandardStream = "-";

// Formats with "-" for standard input or output; the exit status.
int formatWithStreams(FormatRequest request)
{
    // Declared at function level so that the folder outlives both the formatter's run and the copy
    // to standard output.
    std::optional<ScratchFolder> scratch;
    const bool fromStdin = request.input == kStandardStream, toStdout = request.output == kStandardStream;
    if (fromStdin || toStdout)
        scratch.emplace();
    if (fromStdin) {
        request.input = scratch->file("STDIN.TXT").string();
        // The stream is closed at the end of this block, which flushes the copy before the
        // formatter opens it.
        std::ofstream copy(request.input, std::ios::binary);
        copy << std::cin.rdbuf();
        if (std::cin.bad() || !copy) {
            std::cerr << "tessaline format: cannot read standard input\n";
            return formatter::kCannotOpen;
        }
    }
    if (toStdout)
        request.output = scratch->file("STDOUT.TXT").string();
    int16_t code = formatHostFile(request);
    // After a failed result nothing is copied to standard output, so a pipe gets no partial text.
    if (code != formatter::kSuccess) {
        std::cerr << "tessaline format: " << code << ": " << formatter::resultMeaning(code) << "\n";
        return code;
    }
    if (toStdout) {
        std::ifstream result(request.output, std::ios::binary);
        std::cout << result.rdbuf() << std::flush;
    }
    return code;
}

}  // namespace

int16_t formatHostFile(const FormatRequest& request)
{
    platform::Machine machine;
    platform::Manifest manifest = platform::kernelManifest();
    manifest.append(formatter::quirafmtManifest());
    platform::install(machine, manifest);
    DriveMapper drives(machine);
    std::string input = drives.dosName(request.input);
    std::string output = drives.dosName(request.output);

    int16_t result = -1;
    // The task leaves its failure here, and the exception is thrown only after run has returned,
    // not through the machine's task.
    std::string failure;
    machine.run("tessaline", [&] {
        HINSTANCE library = LoadLibrary(formatter::kLibraryPath);
        // LoadLibrary reports failure as a value below 32, so a test for null would miss the error
        // codes.
        if (library < 32) {
            failure = "cannot load " + std::string(formatter::kLibraryPath) + " (" + std::to_string(library) + ")";
            return;
        }
        auto format = reinterpret_cast<formatter::FormatProc>(GetProcAddress(library, formatter::kExportName));
        if (!format) {
            failure = "QUIRAFMT has no export FMT_QRFRM";
        } else {
            // The subcommand's range checks keep layout and width unchanged by these casts;
            // another caller must keep both within int16_t itself.
            result = format(request.bodyOnly, request.dropRunningHeads, request.dropPageLines, request.documentIdLine,
                            static_cast<int16_t>(request.layout), static_cast<int16_t>(request.width), input.c_str(),
                            output.c_str(), request.append ? formatter::kOpenModeAppend : int16_t{0});
        }
        FreeLibrary(library);
    });
    if (!failure.empty())
        throw std::runtime_error(failure);
    return result;
}

void addFormatCommand(CLI::App& app, int& exitStatus)
{
    // The callback runs during parsing, after this function has returned. Its copy of the pointer
    // keeps the options' targets alive, while exitStatus is held by reference and must outlive the
    // parse.
    auto request = std::make_shared<FormatRequest>();
    CLI::App* sub = app.add_subcommand("format", "Format a downloaded research text file (QUIRAFMT)");
    sub->add_flag("--body-only", request->bodyOnly, "write only document bodies");
    sub->add_flag("--drop-running-heads", request->dropRunningHeads, "collect the running heads and drop them");
    sub->add_flag("--drop-page-lines", request->dropPageLines, "drop the page lines");
    sub->add_flag("--document-id-line", request->documentIdLine, "start each document with a Document ID line");
    // Zero and negative widths pass too: the check refuses just those the cast in formatHostFile
    // would change.
    constexpr int kLow = std::numeric_limits<int16_t>::min(), kHigh = std::numeric_limits<int16_t>::max();
    sub->add_option("--layout", request->layout, "1: lines as read, 2: rewrapped to --width, 3: reflowed")
        ->capture_default_str()
        ->check(CLI::Range(1, 3).description("1, 2 or 3"));
    sub->add_option("--width", request->width, "layout 2: lines hold at most N - 1 characters")
        ->capture_default_str()
        ->check(CLI::Range(kLow, kHigh));
    sub->add_flag("--append", request->append, "append to OUTPUT instead of replacing it");
    sub->add_option("INPUT", request->input, "the downloaded text file (- for standard input)")->required();
    sub->add_option("OUTPUT", request->output, "the file to write (- for standard output)")->required();
    sub->callback([request, &exitStatus] {
        // What the drive would refuse anyway, said in the host's terms.
        if (request->input != kStandardStream)
            if (auto why = notARegularFile(request->input)) {
                std::cerr << "tessaline format: " << *why << "\n";
                exitStatus = formatter::kCannotOpen;
                return;
            }
        // OUTPUT need not exist yet, whereas a missing INPUT is refused above.
        if (request->output != kStandardStream)
            if (auto why = notARegularFile(request->output, true)) {
                std::cerr << "tessaline format: " << *why << "\n";
                exitStatus = formatter::kOutputUnusable;
                return;
            }
        // Failures to make the scratch folder, resolve a path or load the library arrive as
        // exceptions; they end here as a message and status 1.
        try {
            exitStatus = formatWithStreams(*request);
        } catch (const std::exception& e) {
            std::cerr << "tessaline format: " << e.what() << "\n";
            exitStatus = kMachineFailure;
        }
    });
}

}  // namespace host
