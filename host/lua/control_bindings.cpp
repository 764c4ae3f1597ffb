// The control family of the Lua host: a window's child controls, named by
// their ids, clicked, typed into, checked and chosen from as a person would
// (the scripted user's dialog steps), and read by asking the control
// itself. A step on a hidden or disabled control fails with an error that
// names the step; ControlCommand refuses its commands that act (Check,
// UnCheck, SelectString, SetCurrentSelection) on such a control with nil
// and the reason.
#include "host/lua/lua_binding.h"
#include "host/lua/control_query.h"
#include "host/lua/lua_host.h"
#include "host/lua/name_suggestion.h"
#include "host/lua/user_support.h"

#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/user.h"

#include <functional>
#include <vector>

namespace host {

namespace {

using platform::user::DialogSteps;
using platform::user::ScriptedUser;

platform::Machine& machineOf(lua_State* L) { return LuaHost::of(L).machine(); }

// Arguments 1 and 2: the window and its control.
struct ControlTarget {
    HWND window = 0;
    HWND control = 0;
    int id = 0;
    std::string failure;  // set when either is missing
};

// A failed lookup is handed back in failure rather than reported here, so a binding can read its
// remaining arguments before it answers the script. Callers must test failure before they use
// control or id, which may still be 0.
ControlTarget controlArgs(lua_State* L, const char* what)
{
    ControlTarget t;
    t.window = findArg(L, windowArg(L, 1, what));
    ControlQuery query = controlArg(L, 2, what);
    if (!t.window) {
        t.failure = kNoSuchWindow;
        return t;
    }
    t.control = findControl(machineOf(L), t.window, query);
    if (!t.control) {
        t.failure = "no such control " + query.describe();
        return t;
    }
    // The dialog steps address a control by window and id, so the id is taken from the control
    // that was found, however the query named it.
    t.id = GetDlgCtrlID(t.control);
    return t;
}

// The scripted user of the calling task (the macro or a user) for one step.
struct Person {
    // Members are initialised in the order of their declaration, and steps is built on user, so
    // user must stay declared first.
    explicit Person(lua_State* L) : user(machineOf(L)), steps(user) {}
    ScriptedUser user;
    DialogSteps steps;
};

int pushTexts(lua_State* L, const std::vector<std::string>& texts)
{
    lua_createtable(L, static_cast<int>(texts.size()), 0);
    for (size_t i = 0; i < texts.size(); ++i) {
        lua_pushlstring(L, texts[i].data(), texts[i].size());
        // Lua lists start at 1, so texts[0] becomes entry 1. The call pops the string, which
        // leaves the table on top for the next round and, at the end, as the result.
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return 1;
}

int pushText(lua_State* L, const std::string& text)
{
    // The length is passed along, so the text need not end at its first NUL.
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int pushTrue(lua_State* L)
{
    lua_pushboolean(L, 1);
    return 1;
}

int luaControlClick(lua_State* L)
{
    ControlTarget t = controlArgs(L, "ControlClick");
    if (!t.failure.empty())
        return pushFailure(L, t.failure);
    // The temporary Person lives to the end of the statement, so its user is there for the whole
    // click.
    Person(L).steps.click(t.window, t.id);
    return pushTrue(L);
}

int luaControlSetText(lua_State* L)
{
    ControlTarget t = controlArgs(L, "ControlSetText");
    // Read before the failure is looked at, so a bad third argument counts as misuse even when the
    // control is not found.
    std::string text = argString(L, 3, "ControlSetText");
    if (!t.failure.empty())
        return pushFailure(L, t.failure);
    Person(L).steps.typeInto(t.window, t.id, text);
    return pushTrue(L);
}

int luaControlGetText(lua_State* L)
{
    ControlTarget t = controlArgs(L, "ControlGetText");
    if (!t.failure.empty())
        return pushFailure(L, t.failure);
    return pushText(L, Person(L).steps.text(t.window, t.id));
}

int luaControlFocus(lua_State* L)
{
    ControlTarget t = controlArgs(L, "ControlFocus");
    if (!t.failure.empty())
        return pushFailure(L, t.failure);
    Person(L).steps.focus(t.window, t.id);
    // The answer is read back instead of assumed: it is false when the focus ended up elsewhere,
    // for example because the program moved it on.
    lua_pushboolean(L, GetFocus() == t.control);
    return 1;
}

int luaControlGetFocus(lua_State* L)
{
    HWND window = findArg(L, windowArg(L, 1, "ControlGetFocus"));
    if (!window)
        return pushFailure(L, kNoSuchWindow);
    // An id of 0 means that no control in the window has the focus.
    int id = Person(L).steps.focusedControl(window);
    if (!id)
        return pushFailure(L, "no control of that window has the focus");
    lua_pushinteger(L, id);
    return 1;
}

int luaControlSend(lua_State* L)
{
    ControlTarget t = controlArgs(L, "ControlSend");
    std::string keys = argString(L, 3, "ControlSend");
    if (!t.failure.empty())
        return pushFailure(L, t.failure);
    Person person(L);
    // The keys name no control of their own, so the focus has to be moved first for them to reach
    // this one.
    person.steps.focus(t.window, t.id);
    person.user.send(keys);
    return pushTrue(L);
}

// Why a control takes no action now, or "".
std::string refusal(const ControlTarget& t)
{
    // Visibility is tested first, so a control that is both hidden and disabled is reported as
    // hidden. IsWindowVisible is also false for a control whose parent is hidden.
    if (!IsWindowVisible(t.control))
        return "control " + std::to_string(t.id) + " is hidden";
    if (!IsWindowEnabled(t.control))
        return "control " + std::to_string(t.id) + " is disabled";
    return {};
}

// Commands that only read are handled first and answer for hidden and disabled controls too. Those
// that act come last, behind the refusal check, with the error for unknown names in between. A new
// command has to go on the proper side of that check.
int luaControlCommand(lua_State* L)
{
    ControlTarget t = controlArgs(L, "ControlCommand");
    std::string command = argString(L, 3, "ControlCommand");
    // Argument 4 is read only by the commands that take one, hence the two lambdas. The command is
    // part of the label, so an error can speak of "ControlCommand GetLine".
    auto option = [&] { return argString(L, 4, ("ControlCommand " + command).c_str()); };
    auto position = [&] { return argInteger(L, 4, ("ControlCommand " + command).c_str()); };
    if (!t.failure.empty())
        return pushFailure(L, t.failure);
    Person person(L);
    DialogSteps& steps = person.steps;
    HWND w = t.window;
    int id = t.id;

    if (command == "IsVisible") {
        lua_pushboolean(L, steps.isVisible(w, id));
        return 1;
    }
    if (command == "IsEnabled") {
        lua_pushboolean(L, steps.isEnabled(w, id));
        return 1;
    }
    if (command == "IsChecked") {
        // State 1 alone counts as checked; any other state gives false.
        lua_pushboolean(L, steps.checkState(w, id) == 1);
        return 1;
    }
    if (command == "GetCount") {
        lua_pushinteger(L, static_cast<lua_Integer>(steps.entries(w, id).size()));
        return 1;
    }
    if (command == "GetList")
        return pushTexts(L, steps.entries(w, id));
    if (command == "GetCurrentSelection")
        return pushText(L, steps.selection(w, id));
    if (command == "GetSelected")
        return pushTexts(L, steps.selectedEntries(w, id));
    if (command == "FindString") {
        std::string prefix = option();
        int found = steps.findEntry(w, id, prefix);
        // Entry 0 is a valid find, so only a negative number means that nothing matched.
        if (found < 0)
            return pushFailure(L, "no entry begins with \"" + prefix + "\"");
        lua_pushinteger(L, found);
        return 1;
    }
    if (command == "GetLineCount") {
        lua_pushinteger(L, steps.lineCount(w, id));
        return 1;
    }
    if (command == "GetLine") {
        // Lines are counted from 1, as a person counts them.
        int64_t line = position();
        int count = steps.lineCount(w, id);
        // With 3 lines, 1 to 3 pass and reach steps.line as 0 to 2, while 0 and 4 fail. The test
        // is made on the 64-bit number, before the cast could cut it down to one that fits.
        if (line < 1 || line > count)
            return pushFailure(L, "the control has no line " + std::to_string(line) + " (it has " +
                                      std::to_string(count) + ")");
        return pushText(L, steps.line(w, id, static_cast<int>(line - 1)));
    }

    bool acts =
        command == "Check" || command == "UnCheck" || command == "SelectString" || command == "SetCurrentSelection";
    // An unknown command is a mistake in the script, so it is thrown instead of returned as a
    // failure. The names listed for the suggestion repeat the comparisons in this function and
    // must be extended with them.
    if (!acts)
        throw ScriptError("ControlCommand: unknown command " + command +
                          didYouMean(command, {"IsVisible", "IsEnabled", "IsChecked", "GetCount", "GetList",
                                               "GetCurrentSelection", "GetSelected", "FindString", "GetLineCount",
                                               "GetLine", "Check", "UnCheck", "SelectString", "SetCurrentSelection"}));
    // Arguments first: a bad one is misuse whatever state the control is in.
    std::string prefix = command == "SelectString" ? option() : std::string();
    // For the other commands that act, prefix and index are mere placeholders that go unused.
    int64_t index = command == "SetCurrentSelection" ? position() : 0;
    if (std::string why = refusal(t); !why.empty())
        return pushFailure(L, why);
    if (command == "Check" || command == "UnCheck") {
        steps.check(w, id, command == "Check");
        return pushTrue(L);
    }
    if (command == "SelectString") {
        // Looked up before choosing, so a prefix without a match comes back to the script as a
        // failure and leaves the selection alone.
        if (steps.findEntry(w, id, prefix) < 0)
            return pushFailure(L, "no entry begins with \"" + prefix + "\"");
        lua_pushinteger(L, steps.chooseEntry(w, id, prefix));
        return 1;
    }
    int count = static_cast<int>(steps.entries(w, id).size());
    // Entries count from 0, unlike the lines of GetLine: with 5 entries, 0 to 4 are accepted, and
    // an empty list refuses every index.
    if (index < 0 || index >= count)
        return pushFailure(L, "the control has no entry " + std::to_string(index) + " (it has " +
                                  std::to_string(count) + ")");
    steps.chooseIndex(w, id, static_cast<int>(index));
    return pushTrue(L);
}

int luaControlGetHandle(lua_State* L)
{
    ControlTarget t = controlArgs(L, "ControlGetHandle");
    if (!t.failure.empty())
        return pushFailure(L, t.failure);
    lua_pushinteger(L, t.control);
    return 1;
}

// The control's place in the window's client area, as AutoIt gives it.
int luaControlGetPos(lua_State* L)
{
    ControlTarget t = controlArgs(L, "ControlGetPos");
    if (!t.failure.empty())
        return pushFailure(L, t.failure);
    return pushPlace(L, placeInClientArea(t.window, t.control));
}

// ControlShow, ControlHide, ControlEnable and ControlDisable: what the
// program itself would do to its control, not a person's step.
int changeControl(lua_State* L, const char* what, const std::function<void(HWND)>& change)
{
    ControlTarget t = controlArgs(L, what);
    if (!t.failure.empty())
        return pushFailure(L, t.failure);
    // Neither a Person nor refusal is involved, so this works on hidden and disabled controls as
    // well, which ControlShow and ControlEnable depend on.
    change(t.control);
    // True says that the control was found and the call made, not that its state changed: showing
    // a visible control gives true as well.
    return pushTrue(L);
}

int luaControlShow(lua_State* L)
{
    return changeControl(L, "ControlShow", [](HWND h) { ShowWindow(h, SW_SHOW); });
}
int luaControlHide(lua_State* L)
{
    return changeControl(L, "ControlHide", [](HWND h) { ShowWindow(h, SW_HIDE); });
}
int luaControlEnable(lua_State* L)
{
    return changeControl(L, "ControlEnable", [](HWND h) { EnableWindow(h, TRUE); });
}
int luaControlDisable(lua_State* L)
{
    return changeControl(L, "ControlDisable", [](HWND h) { EnableWindow(h, FALSE); });
}

}  // namespace

void installControlBindings(lua_State* L)
{
    // Each name here should match the label its function passes on when it reads arguments, since
    // that label tells the script which call went wrong. A function left out of the table cannot
    // be called from a script.
    const std::pair<const char*, BindingFn> fns[] = {
        {"ControlClick", luaControlClick},       {"ControlSetText", luaControlSetText},
        {"ControlGetText", luaControlGetText},   {"ControlFocus", luaControlFocus},
        {"ControlGetFocus", luaControlGetFocus}, {"ControlSend", luaControlSend},
        {"ControlCommand", luaControlCommand},   {"ControlGetHandle", luaControlGetHandle},
        {"ControlGetPos", luaControlGetPos},     {"ControlShow", luaControlShow},
        {"ControlHide", luaControlHide},         {"ControlEnable", luaControlEnable},
        {"ControlDisable", luaControlDisable},
    };
    for (auto& [name, fn] : fns)
        setGlobalBinding(L, name, fn);
}

}  // namespace host
