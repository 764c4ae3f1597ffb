// A fresh machine with the kernel's installation and QUIRAFMT, and helpers to
// put files on its drive, call FMT_QRFRM and read what it wrote.
#pragma once

#include "formatter/quirafmt.h"
#include "platform/kernel/accounting.h"
#include "platform/kernel/dos.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace formatter::testing {

// The export's arguments, named.
struct FormatArgs {
    int16_t bodyOnly = 0;
    int16_t dropRunningHeads = 0;
    int16_t dropPageLines = 0;
    int16_t documentIdLine = 0;
    int16_t layout = 1;
    int16_t lineWidth = 61;
    std::string input = "C:\\WORK\\IN.TXT";
    std::string output = "C:\\WORK\\OUT.TXT";
    int16_t openMode = 0;
};

class FormatterMachine {
public:
    FormatterMachine()
    {
        platform::Manifest manifest = platform::kernelManifest();
        manifest.directory("C:\\WORK").append(quirafmtManifest());
        platform::install(machine, manifest);
    }

    void put(const std::string& dosPath, const std::string& bytes)
    {
        auto host = *machine.dos().hostPath(machine.dos().fullPath(dosPath));
        std::filesystem::create_directories(host.parent_path());
        std::ofstream(host, std::ios::binary) << bytes;
    }
    // A second name for a file on the drive.
    void link(const std::string& dosPath, const std::string& linkPath, bool symbolic)
    {
        auto target = *machine.dos().hostPath(machine.dos().fullPath(dosPath));
        auto link = *machine.dos().hostPath(machine.dos().fullPath(linkPath));
        if (symbolic)
            std::filesystem::create_symlink(target, link);
        else
            std::filesystem::create_hard_link(target, link);
    }
    std::string get(const std::string& dosPath)
    {
        std::ifstream in(*machine.dos().hostPath(dosPath), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    bool exists(const std::string& dosPath)
    {
        std::error_code ec;
        return std::filesystem::exists(*machine.dos().hostPath(dosPath), ec);
    }
    // Files whose names begin with the copy's prefix, left in a directory.
    int leftoverCopies(const std::string& dosDirectory)
    {
        int n = 0;
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(*machine.dos().hostPath(dosDirectory), ec))
            n += e.path().filename().string().rfind("LF_", 0) == 0;
        return n;
    }

    // Runs `body` in a task with QUIRAFMT loaded, handing it FMT_QRFRM.
    void withLibrary(const std::function<void(FormatProc)>& body)
    {
        machine.run("host", [&] {
            HINSTANCE library = LoadLibrary(kLibraryPath);
            ASSERT_GE(library, 32);
            auto proc = reinterpret_cast<FormatProc>(GetProcAddress(library, "fmt_qrfrm"));
            ASSERT_NE(proc, nullptr);
            body(proc);
            FreeLibrary(library);
        });
    }

    static int16_t call(FormatProc proc, const FormatArgs& a)
    {
        return proc(a.bodyOnly, a.dropRunningHeads, a.dropPageLines, a.documentIdLine, a.layout, a.lineWidth,
                    a.input.c_str(), a.output.c_str(), a.openMode);
    }

    // One call on a freshly loaded library.
    int16_t format(const FormatArgs& args)
    {
        int16_t result = -1;
        withLibrary([&](FormatProc proc) { result = call(proc, args); });
        return result;
    }

    platform::Machine machine;
};

// The folder of the fixture files.
inline std::filesystem::path fixtureFolder()
{
    const char* source = std::getenv("TESSALINE_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "formatter" / "tests" / "fixtures";
}

inline std::string readHostFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Bytes with their control characters spelled out, for failure messages.
inline std::string visible(const std::string& bytes)
{
    std::string out;
    for (unsigned char c : bytes) {
        if (c == '\r')
            out += "<CR>";
        else if (c == '\n')
            out += "<LF>\n";
        else if (c == '\f')
            out += "<FF>";
        else if (c < 32 || c >= 127)
            out += "<" + std::to_string(c) + ">";
        else
            out += static_cast<char>(c);
    }
    return out;
}

}  // namespace formatter::testing
