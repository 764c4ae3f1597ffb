/*
 * Watches windows being activated and destroyed through a CBT hook and writes a PNG the first time
 * a dialog is activated. The hook procedure finds the current machine's DialogShots, hands it the
 * window, then passes the event on to the next hook.
 */
#include "host/dialog_shots.h"

#include "platform/gdi/png_io.h"
#include "platform/kernel/machine.h"
#include "platform/user/masked_pictures.h"
#include "platform/user/paint_api.h"
#include "platform/user/user.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace host {

namespace {

LRESULT watchActivation(int16_t code, WPARAM wParam, LPARAM lParam)
{
    // A hook procedure gets no context argument, so its instance is reached through the current
    // machine.
    platform::Machine* m = platform::Machine::currentOrNull();
    if (!m)
        return 0;
    DialogShots& shots = DialogShots::of(*m);
    if (code == HCBT_ACTIVATE)
        shots.activating(static_cast<HWND>(wParam));
    else if (code == HCBT_DESTROYWND)
        shots.destroying(static_cast<HWND>(wParam));
    return CallNextHookEx(shots.hook(), code, wParam, lParam);
}

// A title as a file name: letters, digits and a few marks; blanks become "_".
std::string fileNamePart(const std::string& title)
{
    std::string out;
    // As unsigned char, bytes above 127 stay valid arguments for isalnum. "Error: disk 2" becomes
    // "Error_disk_2".
    for (unsigned char c : title) {
        if (std::isalnum(c) || c == '-' || c == '.')
            out += static_cast<char>(c);
        else if (c == ' ' && !out.empty() && out.back() != '_')
            out += '_';
        if (out.size() >= 40)
            break;
    }
    return out.empty() ? "dialog" : out;
}

}  // namespace

DialogShots& DialogShots::of(platform::Machine& machine) { return machine.service<DialogShots>(); }

bool DialogShots::start(const std::filesystem::path& folder)
{
    folder_ = folder;
    hook_ = SetWindowsHookEx(WH_CBT, watchActivation, 0, 0);
    return hook_ != 0;
}

void DialogShots::stop()
{
    if (hook_)
        UnhookWindowsHookEx(hook_);
    hook_ = 0;
}

void DialogShots::activating(HWND window)
{
    char cls[16] = {};
    GetClassName(window, cls, sizeof cls);
    if (std::strcmp(cls, "#32770") != 0)
        return;
    // The window is marked before its picture is taken, so a failed attempt is not repeated at its
    // next activation.
    if (!seen_.insert(window).second)
        return;
    auto surface = platform::user::maskedPictureOfWindow(window);
    if (!surface)
        return;
    char title[256] = {};
    GetWindowText(window, title, sizeof title);
    char number[16];
    // taken_ rises only after a successful write, so a failed one leaves its number to the next
    // dialog.
    std::snprintf(number, sizeof number, "%03d-", taken_ + 1);
    std::filesystem::path file = folder_ / (number + fileNamePart(title) + ".png");
    std::string error;
    if (platform::gdi::writePng(*surface, file, &error))
        ++taken_;
    else
        lastError_ = "cannot write " + file.string() + ": " + error;
}

void DialogShots::destroying(HWND window) { seen_.erase(window); }

}  // namespace host
