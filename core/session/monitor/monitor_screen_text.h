// The research client's screen as the message window shows it: lines 2 to
// 24, without trailing blanks and without the client's own help lines (the
// first of them ends the text), empty lines between text lines collapsed
// to one, each line ended by a carriage return and a line feed.
#pragma once

#include "core/resources/string_ids.h"
#include "core/session/library_state.h"

namespace core {

inline constexpr int kScreenTextBytes = 1992;
inline constexpr int kFirstScreenTextLine = 2;
inline constexpr int kLastScreenTextLine = 24;

// String ids: a line containing the first is shown empty; a line beginning
// with one of the others ends the text.
inline constexpr UINT kPagesHintString = IDS_MONITOR_PAGES_HINT;
inline constexpr UINT kFirstHelpLineString = IDS_MONITOR_FIRST_HELP_LINE;
inline constexpr UINT kLastHelpLineString = IDS_MONITOR_LAST_HELP_LINE;
inline constexpr int kHelpLineStrings = kLastHelpLineString - kFirstHelpLineString + 1;
// "Error Communicating with QUIRA-MERVA."
inline constexpr UINT kClientCommunicationError = 1031;

// Builds the text in `dest` (kept terminated, at most size-1 characters)
// one screen line at a time.
class ScreenText {
public:
    ScreenText(HINSTANCE module, char* dest, int size);

    // False, and nothing added, once a help line has ended the text.
    bool add(const char* screenLine);

private:
    bool isHelpLine(const char* line) const;

    char* dest_;
    int size_;
    bool ended_ = false;
    bool lastWasEmpty_ = false;
    char pagesHint_[kTextBytes] = {};
    char helpLines_[kHelpLineStrings][kTextBytes] = {};
};

// Reads the session's research client screen into dest. False when a line
// is missing; dest then holds what was read before it.
bool readScreenText(LibraryState& state, SessionRecord& session, char* dest, int size);

}  // namespace core
