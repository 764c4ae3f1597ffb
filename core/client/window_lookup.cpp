#include "core/client/window_lookup.h"

#include "core/text/text_helpers.h"
#include "platform/user/user.h"

namespace core {

namespace {

constexpr int kTitleBytes = 300;

struct Lookup {
    char pattern[kTitleBytes];
    Anchor anchor;
    HWND found;
};

BOOL checkTitle(HWND window, LPARAM lParam)
{
    auto* lookup = reinterpret_cast<Lookup*>(lParam);
    char title[kTitleBytes];
    GetWindowText(window, title, sizeof title);
    if (findText(title, lookup->pattern, lookup->anchor) < 0)
        return TRUE;
    lookup->found = window;
    // Stops the enumeration, so a later match cannot replace this one.
    return FALSE;
}

}  // namespace

HWND findWindowByTitle(const char* pattern)
{
    Lookup lookup{};
    lookup.anchor = Anchor::AtStart;
    if (pattern && pattern[0] == '*') {
        lookup.anchor = Anchor::Anywhere;
        ++pattern;
    }
    int length = copyText(lookup.pattern, pattern, sizeof lookup.pattern);
    // A pattern of "*" alone is empty by now, and the length check keeps the index from becoming
    // -1.
    if (length > 0 && lookup.pattern[length - 1] == '*')
        lookup.pattern[--length] = '\0';
    EnumWindows(&checkTitle, reinterpret_cast<LPARAM>(&lookup));
    return lookup.found;
}

}  // namespace core
