#include "platform/user/window_query.h"

#include "platform/kernel/machine.h"
#include "platform/user/user_system.h"
#include "platform/kernel/ansi/blanks.h"

#include <cctype>

namespace platform::user {

namespace {

std::string trim(std::string_view s) { return std::string(platform::ansi::trimmed(s, platform::ansi::kSpaceAndTab)); }

std::optional<int> number(const std::string& s)
{
    // At most five digits, so the value stays at or below 99999 and std::stoi cannot overflow. A
    // sign is not a digit, so "-1" is refused too.
    if (s.empty() || s.size() > 5)
        return std::nullopt;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    return std::stoi(s);
}

bool startsWithNoCase(const std::string& text, const std::string& prefix)
{
    // rfind from position 0 can only match at the very start, so the rest of the text is not
    // searched. An empty prefix matches every text.
    return upperAscii(text).rfind(upperAscii(prefix), 0) == 0;
}

bool containsNoCase(const std::string& text, const std::string& part)
{
    return upperAscii(text).find(upperAscii(part)) != std::string::npos;
}

}  // namespace

WindowQuery WindowQuery::byTitle(std::string title, bool anywhere)
{
    WindowQuery q;
    q.title = std::move(title);
    q.titleAnywhere = anywhere;
    return q;
}

WindowQuery WindowQuery::byClass(std::string className)
{
    WindowQuery q;
    q.className = std::move(className);
    return q;
}

WindowQuery WindowQuery::byHandle(HWND hwnd)
{
    WindowQuery q;
    q.handle = hwnd;
    // A handle names one exact window, so it is found even while hidden.
    q.includeHidden = true;
    return q;
}

std::optional<std::vector<DescriptorProperty>> descriptorProperties(const std::string& text, const std::string& what)
{
    std::string trimmed = trim(text);
    if (trimmed.empty() || trimmed.front() != '[')
        return std::nullopt;
    if (trimmed.back() != ']')
        throw WindowQueryError(what + " \"" + text + "\" has no closing \"]\"");
    std::vector<DescriptorProperty> out;
    std::string body = trimmed.substr(1, trimmed.size() - 2);
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find(';', start);
        std::string part = trim(body.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? body.size() + 1 : end + 1;
        if (part.empty())
            continue;
        size_t colon = part.find(':');
        out.push_back({upperAscii(trim(part.substr(0, colon))),
                       colon == std::string::npos ? std::string() : trim(part.substr(colon + 1))});
    }
    return out;
}

std::optional<int> descriptorNumber(const std::string& value) { return number(value); }

WindowQuery WindowQuery::parse(const std::string& textIn, bool titleAnywhere)
{
    auto properties = descriptorProperties(textIn, "window descriptor");
    if (!properties)
        return byTitle(textIn, titleAnywhere);
    WindowQuery q;
    q.titleAnywhere = titleAnywhere;
    for (const auto& property : *properties) {
        // Named, not bound: clang 14 cannot capture a structured binding.
        const std::string& key = property.key;
        const std::string& value = property.value;
        auto needNumber = [&](const char* what) {
            auto n = number(value);
            if (!n)
                throw WindowQueryError("window descriptor \"" + textIn + "\": " + what + " needs a number, not \"" +
                                       value + "\"");
            return *n;
        };
        if (key == "CLASS")
            q.className = value;
        else if (key == "TITLE")
            q.title = value;
        else if (key == "ACTIVE")
            q.active = true;
        else if (key == "INSTANCE")
            q.instance = needNumber("INSTANCE");
        else if (key == "DIALOG")
            q.dialog = static_cast<WORD>(needNumber("DIALOG"));
        else if (key == "CONTROL")
            q.control = static_cast<WORD>(needNumber("CONTROL"));
        else
            throw WindowQueryError("window descriptor \"" + textIn + "\": unknown property \"" + key + "\"");
    }
    return q;
}

std::string WindowQuery::describe() const
{
    // A handle outranks the other criteria in the description.
    if (handle)
        return "window " + std::to_string(handle);
    std::string out;
    auto add = [&](const std::string& s) { out += (out.empty() ? "" : "; ") + s; };
    if (className)
        add("CLASS:" + *className);
    if (title)
        add("TITLE:" + *title);
    if (active)
        add("ACTIVE");
    if (instance != 1)
        add("INSTANCE:" + std::to_string(instance));
    if (dialog)
        add("DIALOG:" + std::to_string(*dialog));
    if (control)
        add("CONTROL:" + std::to_string(*control));
    if (text)
        add("text \"" + *text + "\"");
    return "[" + out + "]";
}

bool matches(Machine& machine, HWND hwnd, const WindowQuery& q)
{
    UserSystem& s = UserSystem::of(machine);
    WindowTable& t = s.windows();
    const Window* w = t.find(hwnd);
    if (!w || hwnd == t.desktopHandle() || w->destroying)
        return false;
    if (q.handle && q.handle != hwnd)
        return false;
    // Child windows match only when asked for by handle.
    if (!q.handle && w->parent)
        return false;
    if (!q.includeHidden && !t.isVisible(hwnd))
        return false;
    // The class name is compared whole, unlike the title, which may match in part.
    if (q.className && (!w->cls || upperAscii(w->cls->name) != upperAscii(*q.className)))
        return false;
    if (q.title && !(q.titleAnywhere ? containsNoCase(w->text, *q.title) : startsWithNoCase(w->text, *q.title)))
        return false;
    if (q.active && s.active() != hwnd)
        return false;
    if (q.dialog && w->dialogTemplate != *q.dialog)
        return false;
    // Looks at direct children only, and hidden ones count as well.
    if (q.control) {
        bool found = false;
        for (HWND c : w->children)
            if (const Window* cw = t.find(c); cw && cw->id == *q.control)
                found = true;
        if (!found)
            return false;
    }
    // Here the child must be visible, itself and through its ancestors, so text on a hidden
    // control does not satisfy a wait.
    if (q.text) {
        bool found = false;
        for (HWND c : w->children)
            if (const Window* cw = t.find(c); cw && t.isVisible(c) && containsNoCase(cw->text, *q.text))
                found = true;
        if (!found)
            return false;
    }
    return true;
}

HWND findWindow(Machine& machine, const WindowQuery& q)
{
    UserSystem& s = UserSystem::of(machine);
    // The remaining criteria still apply to a window given by handle, and the instance number is
    // ignored.
    if (q.handle)
        return matches(machine, q.handle, q) ? q.handle : HWND{0};
    int seen = 0;
    // seen grows only after a match, because && stops before the increment otherwise. With
    // instance 2 and three matching windows, the second from the top is returned.
    for (HWND h : s.windows().topLevel())
        if (matches(machine, h, q) && ++seen == q.instance)
            return h;
    return 0;
}

}  // namespace platform::user
