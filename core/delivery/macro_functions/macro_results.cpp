#include "core/delivery/macro_functions/macro_results.h"

#include "core/session/library_state.h"
#include "core/text/text_helpers.h"

namespace core::macro {

MacroFunctionState& macroState() { return libraryState().delivery.macroFunctions; }

const char* noAnswer(const MacroFunctionState& state) { return state.emptyResult; }

const char* answer(MacroFunctionState& state, const char* text)
{
    copyText(state.resultBuffer, text, sizeof state.resultBuffer);
    return state.resultBuffer;
}

void releaseMacroFunctions(MacroFunctionState& state) { state.fileList.release(); }

}  // namespace core::macro
