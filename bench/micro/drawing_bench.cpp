// Drawing at the pixel level: a solid fill of a dialog-sized box and a line
// of glyph masks, as a window's background and an 80-column screen line are
// painted.
#include "platform/gdi/canvas.h"

#include <benchmark/benchmark.h>

#include <vector>

using platform::gdi::Box;
using platform::gdi::Canvas;
using platform::gdi::Paint;
using platform::gdi::Region;
using platform::gdi::Surface;

namespace {

void BM_SolidFill(benchmark::State& state)
{
    Surface surface(640, 480);
    Canvas canvas(surface, Region(Box{0, 0, 640, 480}));
    const Box dialog{20, 20, 520, 380};
    COLORREF c = 0x00C0C0C0;
    for (auto _ : state) {
        canvas.fill(dialog, Paint::solidColor(c), 13);
        c ^= 0x00010101;
        benchmark::DoNotOptimize(surface.row(200));
    }
    state.SetItemsProcessed(state.iterations() * dialog.width() * dialog.height());
}
BENCHMARK(BM_SolidFill);

void BM_GlyphLine(benchmark::State& state)
{
    Surface surface(640, 480);
    Canvas canvas(surface, Region(Box{0, 0, 640, 480}));
    std::vector<uint8_t> glyph(8 * 13);
    for (size_t i = 0; i < glyph.size(); ++i)
        glyph[i] = (i * 7) % 3 == 0;  // about a third of the cell inked
    for (auto _ : state) {
        for (int column = 0; column < 80; ++column)
            canvas.paintMask(column * 8, 100, 8, 13, glyph.data(), 0);
        benchmark::DoNotOptimize(surface.row(100));
    }
    state.SetItemsProcessed(state.iterations() * 80);
}
BENCHMARK(BM_GlyphLine);

}  // namespace
