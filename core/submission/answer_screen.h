// Reading the research client's answer to the library and file: the first
// ten screen lines are searched for a refusal, and a refusal is put to the
// user with Abort, Retry and Ignore.
//
// A line that cannot be read ends the check as if the library and file had
// been accepted, so a flaky screen never blocks a search. A refusal shown
// below line 10 goes unnoticed.
#pragma once

#include "core/submission/source_step.h"
#include "core/session/library_state.h"

#include <string>

namespace core {

// Screen lines read, from line 1.
inline constexpr int kAnswerLinesChecked = 10;

// The source of the search request block cut at its first ";": the library
// before it, the files after it, both as stored (blanks included). Without
// a ";" everything is the library.
struct SourceParts {
    std::string library;
    std::string file;
};
SourceParts splitSource(const char* source);

// The refusal one screen line states about `source`, as the prompt's first
// paragraph, or "" when the line says nothing about it. Case does not
// matter in the texts looked for.
std::string refusalInLine(HINSTANCE module, const char* line, const SourceParts& source);

// Checks lines 1 to kAnswerLinesChecked for a refusal of the block's source
// and, on the first one, asks the user (owner: the research dialog).
// Accepted, Abort, Retry or Ignore.
SourceStepResult checkAnswerScreen(LibraryState& state, SessionRecord& session);

}  // namespace core
