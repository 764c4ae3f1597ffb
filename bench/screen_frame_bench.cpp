// The desktop's frame: the whole 1024x768 screen drawn from the windows'
// own pictures after one of them changed (the desktop background, every
// visible window in Z order, the open menus, the cursor), and the check
// that decides whether the frame goes to the real window. A person's
// desktop must do this well within a frame: the target is under 2 ms.
//
//   build/bench/screen_frame_bench
#include "platform/gdi/surface.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/screen_image.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "platform/user/user_system.h"

#include <benchmark/benchmark.h>

namespace {

LRESULT plainWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void drainMessages()
{
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

void WholeScreenFrame(benchmark::State& state)
{
    platform::Machine machine;
    machine.run("bench", [&] {
        WNDCLASS wc{};
        wc.lpfnWndProc = plainWindow;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "BenchWindow";
        RegisterClass(&wc);
        // A maximised program under three overlapping windows, as the
        // desktop looks during a research session.
        std::vector<HWND> windows;
        windows.push_back(CreateWindow("BenchWindow", "Microsoft Word - Document1", WS_OVERLAPPEDWINDOW | WS_MAXIMIZE,
                                       0, 0, 1024, 768, 0, 0, 0, nullptr));
        for (int i = 0; i < 3; ++i)
            windows.push_back(CreateWindow("BenchWindow", "QUIRA-MERVA Tessaline", WS_OVERLAPPEDWINDOW, 100 + 60 * i,
                                           80 + 50 * i, 600, 420, 0, 0, 0, nullptr));
        for (HWND w : windows)
            ShowWindow(w, SW_SHOWNORMAL);
        ShowWindow(windows[0], SW_SHOWMAXIMIZED);
        drainMessages();
        platform::gdi::Surface frame(platform::user::kScreenWidth, platform::user::kScreenHeight);
        platform::gdi::Surface shown(frame);
        int step = 0;
        for (auto _ : state) {
            // The change: the cursor moved (a different frame every time).
            platform::user::UserSystem::of(machine).setCursorPos(
                POINT{static_cast<int16_t>(100 + step % 800), static_cast<int16_t>(300)});
            ++step;
            platform::user::composeScreen(machine, frame);
            bool changed = !(frame == shown);
            if (changed)
                shown = frame;
            benchmark::DoNotOptimize(changed);
        }
        for (HWND w : windows)
            DestroyWindow(w);
    });
    state.SetLabel("1024x768, four windows");
}
BENCHMARK(WholeScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
