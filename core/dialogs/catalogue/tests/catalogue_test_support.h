// Opening the source catalogue as its callers do, on a machine with the
// default installation, while a scripted user works it; and the files it
// reads and writes.
#pragma once

#include "core/dialogs/catalogue/source_catalogue.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/kernel/files.h"
#include "platform/kernel/profile_api.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace core::catalogue::tests {

using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

inline constexpr char kCatalogueQuery[] = "[DIALOG:128]";

// A file of the Windows directory: the profile functions find a bare name
// there, the file functions need the whole path.
inline std::string windowsPath(const char* name)
{
    char directory[144] = {};
    GetWindowsDirectory(directory, sizeof directory);
    std::string path = directory;
    if (!path.empty() && path.back() != '\\')
        path += '\\';
    return path + name;
}

// Replaces the installed catalogue with `content`, byte for byte.
inline void writeCatalogue(const std::string& content)
{
    const HFILE f = _lcreat(windowsPath("QUIRASRC.INI").c_str(), 0);
    ASSERT_NE(f, HFILE_ERROR);
    ASSERT_EQ(_lwrite(f, content.data(), static_cast<UINT>(content.size())), content.size());
    _lclose(f);
}

inline void removeCatalogue()
{
    OFSTRUCT of{};
    OpenFile(windowsPath("QUIRASRC.INI").c_str(), &of, OF_DELETE);
}

// The whole file, "(no file)" when there is none.
inline std::string fileText(const char* name)
{
    const HFILE f = _lopen(windowsPath(name).c_str(), OF_READ);
    if (f == HFILE_ERROR)
        return "(no file)";
    std::string text;
    char buffer[512];
    UINT got = 0;
    while ((got = _lread(f, buffer, sizeof buffer)) > 0 && got != HFILE_ERROR)
        text.append(buffer, got);
    _lclose(f);
    return text;
}

inline std::string option(const char* key)
{
    char value[301] = {};
    GetPrivateProfileString("OPTIONS", key, "(missing)", value, sizeof value, "QUIRA-VK.INI");
    return value;
}

inline void setOption(const char* key, const char* value)
{
    WritePrivateProfileString("OPTIONS", key, value, "QUIRA-VK.INI");
}

struct Chosen {
    int answer = 0;
    std::string source;
    // [OPTIONS] of QUIRA-VK.INI once the catalogue has closed.
    std::string lastSrc, autoAddSource;
};

using CatalogueUser = std::function<void(ScriptedUser&, DialogSteps&, HWND)>;

// Opens the catalogue over a caller window with `title` and the Source
// field's first text `start`; `act` must close it. `before` runs in the
// caller's task first (to lay out the files).
inline Chosen runCatalogue(core::tests::QuiraVkMachine& m, const std::string& title, const std::string& start,
                           const CatalogueUser& act, const std::function<void()>& before = {})
{
    Chosen chosen;
    m.run([&](const core::tests::LoadedLibrary& lib) {
        if (before)
            before();
        const HWND caller = core::tests::makeCallerWindow("Microsoft Word - Brief.doc");
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            act(u, steps, u.waitActive(WindowQuery::parse(kCatalogueQuery)));
        });
        chosen.source = start;
        chosen.answer = chooseSource(lib.state(), caller, title, chosen.source);
        m.finishUsers();
        chosen.lastSrc = option("LastSrc");
        chosen.autoAddSource = option("AutoAddSource");
        DestroyWindow(caller);
    });
    return chosen;
}

// What the three lists and the Source field show.
struct Lists {
    std::vector<std::string> types, categories, sources;
    std::string type, category, source, field;
};

inline Lists readLists(DialogSteps& steps, HWND dialog)
{
    Lists l;
    l.types = steps.entries(dialog, control::kCategoryTypes);
    l.categories = steps.entries(dialog, control::kCategories);
    l.sources = steps.entries(dialog, control::kSources);
    l.type = steps.selection(dialog, control::kCategoryTypes);
    l.category = steps.selection(dialog, control::kCategories);
    l.source = steps.selection(dialog, control::kSources);
    l.field = steps.text(dialog, control::kSourceText);
    return l;
}

}  // namespace core::catalogue::tests
