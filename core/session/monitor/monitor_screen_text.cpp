#include "core/session/monitor/monitor_screen_text.h"

#include "core/client/client_link.h"
#include "core/client/services/screen_reading.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/ansi/blanks.h"
#include "platform/kernel/resources_api.h"

namespace core {

namespace {

constexpr const char kLineEnd[] = "\r\n";

}  // namespace

ScreenText::ScreenText(HINSTANCE module, char* dest, int size) : dest_(dest), size_(size)
{
    if (dest_ && size_ > 0)
        dest_[0] = '\0';
    LoadString(module, kPagesHintString, pagesHint_, sizeof pagesHint_);
    for (int i = 0; i < kHelpLineStrings; ++i)
        LoadString(module, kFirstHelpLineString + static_cast<UINT>(i), helpLines_[i], sizeof helpLines_[i]);
}

bool ScreenText::isHelpLine(const char* line) const
{
    for (const auto& help : helpLines_)
        // A missing string would match every line and hide the whole screen.
        if (help[0] != '\0' && findText(line, help, Anchor::AtStart) == 0)
            return true;
    return false;
}

bool ScreenText::add(const char* screenLine)
{
    if (ended_ || !dest_ || size_ <= 0)
        return false;
    char line[kScreenLineBytes];
    copyText(line, screenLine ? screenLine : "", sizeof line);
    platform::ansi::trimRightInPlace(line);
    if (pagesHint_[0] != '\0' && findText(line, pagesHint_, Anchor::Anywhere) >= 0)
        line[0] = '\0';
    if (isHelpLine(line)) {
        ended_ = true;
        return false;
    }
    if (line[0] != '\0') {
        appendText(dest_, line, size_);
        appendText(dest_, kLineEnd, size_);
        lastWasEmpty_ = false;
    } else if (!lastWasEmpty_) {
        appendText(dest_, kLineEnd, size_);
        lastWasEmpty_ = true;
    }
    return true;
}

bool readScreenText(LibraryState& state, SessionRecord& session, char* dest, int size)
{
    ScreenText text(state.module, dest, size);
    for (int n = kFirstScreenTextLine; n <= kLastScreenTextLine; ++n) {
        const char* line = screenLine(state, session, n);
        if (!line)
            return false;
        if (!text.add(line))
            break;
    }
    return true;
}

}  // namespace core
