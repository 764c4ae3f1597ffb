// A check that a Boolean search was left open in the research client the
// way the submission leaves it: the running search ended, the source chosen
// and the search sent, in this order and each acknowledged; the research
// client active and maximised; its screen showing the search's results.
//
// For any test that drives a Boolean search end to end (through the
// research dialog or the submission alone): note the transcript's length
// before the search, then check afterwards.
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
