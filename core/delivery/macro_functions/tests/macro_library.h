// The macro functions as a macro reaches them: found by name in the loaded
// library, called with the macro's arguments, text answers copied at once
// (the library's result buffer is overwritten by the next call).
#pragma once

#include "core/session/tests/quira_vk_test_machine.h"

#include <cstdint>
#include <string>

namespace core::macro::tests {

using core::tests::LoadedLibrary;

// A null answer shows as "(null)", so a test can tell it from an empty text.
inline std::string textOf(const char* answer) { return answer ? answer : "(null)"; }

// Holds only a reference, so it must not outlive the LoadedLibrary it was made from. Nothing is
// cached here: each call asks for its function by name again.
struct MacroLibrary {
    const LoadedLibrary& lib;

    // F has to match the exported function's own signature. A lookup by name cannot check it, and
    // a wrong type would still compile and pass the arguments wrongly.
    template <typename F>
    F proc(const char* name) const
    {
        return lib.proc<F>(name);
    }

    std::string winDir(int16_t kind) const { return textOf(proc<const char* (*)(int16_t)>("DWINDIR")(kind)); }
    std::string dllVersion() const { return textOf(proc<const char* (*)()>("DDLLVERSION")()); }
    std::string appWindow(const char* pattern) const
    {
        return textOf(proc<const char* (*)(const char*)>("DGETAPPWINDOW")(pattern));
    }
    BOOL checkWindowName(HWND window, LPARAM matchAtStart) const
    {
        return proc<BOOL (*)(HWND, LPARAM)>("CHECKWINDOWNAME")(window, matchAtStart);
    }
    // A null key asks for the names of the section's keys, each followed by a bar.
    std::string iniText(const char* section, const char* key, const char* file) const
    {
        return textOf(proc<const char* (*)(const char*, const char*, const char*)>("DGETINITEXT")(section, key, file));
    }
    // The value comes last here, after the file, unlike in WritePrivateProfileString, where the
    // file is last. A null value deletes the key and a null key the whole section.
    int16_t setIniText(const char* section, const char* key, const char* file, const char* value) const
    {
        return proc<int16_t (*)(const char*, const char*, const char*, const char*)>("DSETINITEXT")(section, key, file,
                                                                                                    value);
    }
    std::string appFile(const char* module) const
    {
        return textOf(proc<const char* (*)(const char*)>("DGETAPPFILE")(module));
    }
    int16_t charType(const char* text) const { return proc<int16_t (*)(const char*)>("DCHARTYPE")(text); }
    // Hands back the library's own pointer, for a test that compares addresses; lobster is the
    // form for comparing texts.
    const char* lobsterAnswer(const char* text, int16_t operation) const
    {
        return proc<const char* (*)(const char*, int16_t)>("DLOBSTER")(text, operation);
    }
    std::string lobster(const char* text, int16_t operation) const { return textOf(lobsterAnswer(text, operation)); }
    // Answers the number of files found, 0 for none and -2 when memory runs out.
    int16_t getFiles(const char* pattern) const { return proc<int16_t (*)(const char*)>("DGETFILES")(pattern); }
    // Files are numbered from 1. A negative number frees the list, and a number without a file
    // answers an empty text.
    std::string fileName(int16_t n) const { return textOf(proc<const char* (*)(int16_t)>("DGETFILENAMES")(n)); }
    int16_t browse(const char* filter, int16_t index, const char* title, char* buffer, int16_t size) const
    {
        return proc<int16_t (*)(const char*, int16_t, const char*, char*, int16_t)>("DCOMMDLGBROWSE")(
            filter, index, title, buffer, size);
    }
    std::string character(int16_t code) const { return textOf(proc<const char* (*)(int16_t)>("DCHAR")(code)); }
    // Positions count from 1, and 0 means not found.
    int16_t lastChar(const char* text, const char* character) const
    {
        return proc<int16_t (*)(const char*, const char*)>("DLASTCHAR")(text, character);
    }
    int16_t inStr(int16_t start, const char* text, const char* pattern) const
    {
        return proc<int16_t (*)(int16_t, const char*, const char*)>("DINSTR")(start, text, pattern);
    }
};

}  // namespace core::macro::tests
