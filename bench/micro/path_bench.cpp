// DOS-to-host path mapping, as every profile read and file open does it:
// a name the host spells as asked, and one it spells otherwise.
#include "platform/kernel/dos.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/machine.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

void BM_HostPath(benchmark::State& state, const char* dosPath)
{
    platform::Machine m;
    platform::install(m, platform::kernelManifest());
    std::ofstream(m.root() / "c" / "WINDOWS" / "QUIRA-VK.INI") << "[OPTIONS]\r\n";
    std::ofstream(m.root() / "c" / "WINDOWS" / "Mixed.Ini") << "[OPTIONS]\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(m.dos().hostPath(dosPath));
}
BENCHMARK_CAPTURE(BM_HostPath, as_spelled, "C:\\WINDOWS\\QUIRA-VK.INI");
BENCHMARK_CAPTURE(BM_HostPath, other_case, "C:\\windows\\MIXED.INI");

}  // namespace
