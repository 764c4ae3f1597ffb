// Handing the collected documents to a word processor: start it unless it
// runs, bring its window up maximised, (WordPerfect) give it time to take
// DDE, then over one conversation of the delivery's own DDE instance copy
// each temporary file to its target and have the application open it.
#pragma once

#include "core/delivery/download/delivery_item.h"
#include "core/session/library_state.h"

#include <cstddef>
#include <cstdint>

namespace core::delivery {

struct WordProcessorTarget {
    const char* moduleName;       // running when GetModuleHandle finds it
    config::AppType programType;  // the ApplicationTable row of its program
    const char* windowClass;      // its main window
    int16_t pauseQuarters;        // dhPause before connecting; -1 none
    const char* service;
    const char* topic;        // null: any topic of the service
    const char* onceCommand;  // sent once after connecting; null none
    const char* itemCommand;  // "%s" is the target path
    std::size_t commandBytes;
};

// The target of a word processor's AppType; null for the others.
const WordProcessorTarget* wordProcessorTarget(config::AppType appType);

// The delivery result: 0 every item sent, 2 the program could not be
// started, 3 no program for its type, 4 no DDE, 5-7 an item failed (shown).
int16_t deliverToWordProcessor(config::ConfigState& config, const WordProcessorTarget& target,
                               const DeliveryList& list);

// Loads "dlgtrap.dll" and waits dhPause(quarters); nothing when the library
// or its export is missing.
void pauseThroughDialogHookLibrary(int16_t quarters);

}  // namespace core::delivery
