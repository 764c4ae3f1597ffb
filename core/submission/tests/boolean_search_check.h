// A check that a Boolean search was left open in the research client the
// way the submission leaves it: the last three commands the client took
// ended the running search, chose the source and sent the search, and every
// command since the start was acknowledged; the research client is active
// and maximised; its screen shows the search's results.
//
// For any test that drives a Boolean search end to end (through QUIRADIALOG
// and the research dialog, or the submission alone): note the transcript's
// length before the search (0 when the client starts during it), then
// check afterwards. Commands before the last three (the sign-on's) are
// only required to have been acknowledged.
#pragma once

#include "standins/research/control.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace core::tests {

struct BooleanSearchLeftOpen {
    std::string source;   // as typed, e.g. "ARDLAW;CASES"
    std::string request;  // as sent, e.g. ".BO;WATER AND DATE > 1990"
    std::string view;     // the view command, e.g. ".ci"
};

// `transcriptFrom`: the transcript's length when the search started.
// With the CITE view (".ci") the results list's header must also name the
// source and the request; with any other view no refusal, menu or "found
// no documents" screen may show.
::testing::AssertionResult booleanSearchLeftOpen(standin::research::ResearchClientControl& client,
                                                 std::size_t transcriptFrom, const BooleanSearchLeftOpen& search);

}  // namespace core::tests
