// make soak: 1000 citation and 1000 search sessions (bench/soak.lua) in one
// machine. Each "session N" line the script prints is stamped here, inside
// the program, with the time and the process's address space (VmSize).
// Passes (exit 0) when nothing of any kind is live at the end, the median
// session time of the last hundred sessions is within 10% of that of
// sessions 100-199, and the address space at the last session is within
// 10% of that at session 100.
//
//   tessaline_soak SCRIPT [SESSIONS]   (SESSIONS at least 200; default 1000)
#include "host/run_command.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

long addressSpaceKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0)
            return std::stol(line.substr(7));
    return 0;
}

struct Stamp {
    std::chrono::steady_clock::time_point at;
    long kb = 0;
};

// Standard output of the run: each "session N" line stamped as it is
// written, the others kept for the report.
class StampingBuffer : public std::stringbuf {
public:
    std::vector<Stamp> stamps;
    std::string last;

protected:
    int sync() override
    {
        std::string text = str();
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            std::string line = text.substr(start, end - start);
            if (line.rfind("session ", 0) == 0)
                stamps.push_back({std::chrono::steady_clock::now(), addressSpaceKb()});
            else
                last = line;
        }
        str(text.substr(start));
        return 0;
    }
};

double medianMs(const std::vector<Stamp>& s, size_t from, size_t to)  // sessions from..to, 1-based
{
    std::vector<double> d;
    for (size_t n = std::max<size_t>(from, 2); n <= to; ++n)
        d.push_back(std::chrono::duration<double, std::milli>(s[n - 1].at - s[n - 2].at).count());
    std::sort(d.begin(), d.end());
    return d.empty() ? 0 : d[d.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: tessaline_soak SCRIPT [SESSIONS]\n";
        return 2;
    }
    size_t sessions = argc > 2 ? std::stoul(argv[2]) : 1000;
    if (sessions < 200) {
        std::cerr << "soak: at least 200 sessions\n";
        return 2;
    }
    host::RunOptions options;
    options.script = argv[1];
    options.args = {std::to_string(sessions)};
    options.timeoutSeconds = 3600;
    StampingBuffer buffer;
    std::ostream out(&buffer);
    int exit = host::runCommand(options, out, std::cerr);
    out.flush();
    if (exit != host::kRunOk || buffer.stamps.size() != sessions) {
        std::cerr << "soak: the run ended with " << exit << " after " << buffer.stamps.size() << " sessions\n";
        return 1;
    }
    double early = medianMs(buffer.stamps, 100, 199), late = medianMs(buffer.stamps, sessions - 99, sessions);
    long kbEarly = buffer.stamps[99].kb, kbLate = buffer.stamps[sessions - 1].kb;
    std::printf("%zu citation and %zu search sessions in one machine\n", sessions, sessions);
    for (size_t n = 100; n + 99 <= sessions; n += 100)
        std::printf("  sessions %zu-%zu: median %.2f ms a pair, address space %ld kB\n", n, n + 99,
                    medianMs(buffer.stamps, n, n + 99), buffer.stamps[n + 98].kb);
    std::printf("session time: %.2f ms at 100-199, %.2f ms at the last hundred (%+.1f%%)\n", early, late,
                (late / early - 1) * 100);
    std::printf("address space: %ld kB at session 100, %ld kB at session %zu (%+.1f%%)\n", kbEarly, kbLate, sessions,
                (static_cast<double>(kbLate) / kbEarly - 1) * 100);
    std::printf("%s\n", buffer.last.c_str());
    bool flat = late <= early * 1.10 && kbLate <= kbEarly * 1.10;
    bool clean = buffer.last == "live after the soak: nothing";
    std::printf("soak: %s, %s\n", flat ? "flat" : "NOT flat", clean ? "nothing left" : "SOMETHING LEFT");
    return flat && clean ? 0 : 1;
}
