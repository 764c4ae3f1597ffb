// The download formatter in process, on the file TESSALINE_BENCH_DOWNLOAD
// names (bench/bench.sh makes one), in each layout with its passes switched
// on one by one: the running-head pre-pass, page-line dropping, body only,
// the Document ID line.
#include "host/format_command.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_Format(benchmark::State& state)
{
    const char* input = std::getenv("TESSALINE_BENCH_DOWNLOAD");
    if (!input || !std::filesystem::is_regular_file(input)) {
        state.SkipWithError("TESSALINE_BENCH_DOWNLOAD names no download");
        return;
    }
    host::FormatRequest request;
    request.input = input;
    request.output = (std::filesystem::temp_directory_path() / "tessaline-bench-format.txt").string();
    request.layout = static_cast<int>(state.range(0));
    const int64_t flags = state.range(1);
    request.bodyOnly = flags & 1;
    request.dropRunningHeads = flags & 2;
    request.dropPageLines = flags & 4;
    request.documentIdLine = flags & 8;
    for (auto _ : state)
        if (host::formatHostFile(request) != 0) {
            state.SkipWithError("the formatter failed");
            break;
        }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(input)));
    std::filesystem::remove(request.output);
}
BENCHMARK(BM_Format)
    ->ArgNames({"layout", "flags"})
    ->ArgsProduct({{1, 2, 3}, {0, 1, 2, 4, 8}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
