// How the macro functions hand back text: a copy in the library's result
// buffer, or the library's empty answer.
#pragma once

#include "core/delivery/macro_functions/macro_function_state.h"

namespace core::macro {

// The macro functions' part of the loaded library's state.
MacroFunctionState& macroState();

// The empty answer of a function that has none.
const char* noAnswer(const MacroFunctionState& state);

// The text, cut to 300 characters, in the result buffer.
const char* answer(MacroFunctionState& state, const char* text);

// Frees what the macro functions hold; at the library's exit.
void releaseMacroFunctions(MacroFunctionState& state);

}  // namespace core::macro
