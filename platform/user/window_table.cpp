#include "platform/user/window_table.h"

#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/modules.h"

#include "platform/user/winuser_constants.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>

namespace platform::user {

std::string upperAscii(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::optional<WORD> WindowBytes::word(int offset) const
{
    if (!fits(offset, 2))
        return std::nullopt;
    // The low byte comes first: bytes 0x34, 0x12 read as 0x1234.
    return static_cast<WORD>(bytes_[offset] | (bytes_[offset + 1] << 8));
}

bool WindowBytes::setWord(int offset, WORD value)
{
    if (!fits(offset, 2))
        return false;
    bytes_[offset] = static_cast<uint8_t>(value & 0xFF);
    bytes_[offset + 1] = static_cast<uint8_t>(value >> 8);
    return true;
}

std::optional<LONG_PTR> WindowBytes::longValue(int offset) const
{
    if (!fits(offset, 4))
        return std::nullopt;
    // Assembles the four bytes from the highest down, so the one at offset ends up lowest.
    uint32_t low = 0;
    for (int i = 3; i >= 0; --i)
        low = (low << 8) | bytes_[offset + i];
    // A pointer stored here comes back whole while its four bytes stand.
    if (auto it = pointers_.find(offset); it != pointers_.end() && static_cast<uint32_t>(it->second) == low)
        return it->second;
    // Without a matching pointer the 32 bits are sign-extended, so 0xFFFFFFFF reads back as -1.
    return static_cast<LONG_PTR>(static_cast<int32_t>(low));
}

bool WindowBytes::setLong(int offset, LONG_PTR value)
{
    if (!fits(offset, 4))
        return false;
    auto low = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes_[offset + i] = static_cast<uint8_t>((low >> (8 * i)) & 0xFF);
    // Longs overlapping this one lose their pointer meaning.
    for (int o = offset - 3; o <= offset + 3; ++o)
        pointers_.erase(o);
    // Only a value that sign extension of its low half cannot restore is kept whole. -1 needs no
    // entry, while 0x123456780 does, since its low half alone would give 0x23456780.
    if (value != static_cast<LONG_PTR>(static_cast<int32_t>(low)))
        pointers_[offset] = value;
    return true;
}

WindowTable::WindowTable(Machine& machine) : machine_(machine)
{
    auto desktopClass = std::make_shared<WindowClass>();
    desktopClass->name = "#32769";
    desktopClass->system = true;
    auto d = std::make_unique<Window>();
    d->handle = machine_.handles().allocate();
    d->cls = desktopClass;
    d->style = WS_VISIBLE | WS_CLIPCHILDREN;
    desktop_ = d->handle;
    store(desktop_, std::move(d));
}

WindowTable::~WindowTable() = default;

Window& WindowTable::add(std::unique_ptr<Window> w, bool atTop)
{
    w->handle = machine_.handles().allocate();
    HWND h = w->handle;
    HWND parent = w->parent ? w->parent : desktop_;
    Window& ref = *w;
    store(h, std::move(w));
    auto& siblings = find(parent)->children;
    if (atTop)
        siblings.insert(siblings.begin(), h);
    else
        siblings.push_back(h);
    if (ref.cls)
        ++ref.cls->liveWindows;
    machine_.accounting().add(Counted::Window);
    return ref;
}

void WindowTable::unlink(Window& w)
{
    HWND parent = w.parent ? w.parent : desktop_;
    if (Window* p = find(parent))
        std::erase(p->children, w.handle);
}

void WindowTable::store(HWND h, std::unique_ptr<Window> w)
{
    if (h >= windows_.size())
        windows_.resize(static_cast<size_t>(h) + 1);
    if (!windows_[h])
        ++liveWindows_;
    windows_[h] = std::move(w);
}

void WindowTable::remove(HWND h)
{
    Window* found = find(h);
    if (!found || h == desktop_)
        return;
    Window& w = *found;
    unlink(w);
    if (w.cls)
        --w.cls->liveWindows;
    windows_[h].reset();
    --liveWindows_;
    machine_.handles().release(h);
    machine_.accounting().remove(Counted::Window);
}

void WindowTable::placeAtTop(HWND h)
{
    Window* w = find(h);
    if (!w || h == desktop_)
        return;
    auto& siblings = find(w->parent ? w->parent : desktop_)->children;
    std::erase(siblings, h);
    siblings.insert(siblings.begin(), h);
}

void WindowTable::placeAtBottom(HWND h)
{
    Window* w = find(h);
    if (!w || h == desktop_)
        return;
    auto& siblings = find(w->parent ? w->parent : desktop_)->children;
    std::erase(siblings, h);
    siblings.push_back(h);
}

void WindowTable::placeAfter(HWND h, HWND after)
{
    Window* w = find(h);
    if (!w || h == desktop_ || h == after)
        return;
    // h is taken out before the position is sought, so the iterator stays valid for the insert.
    // From A, B, C, placing A after B gives B, A, C. When after is not a sibling, h goes to the
    // bottom.
    auto& siblings = find(w->parent ? w->parent : desktop_)->children;
    std::erase(siblings, h);
    auto pos = std::find(siblings.begin(), siblings.end(), after);
    siblings.insert(pos == siblings.end() ? siblings.end() : pos + 1, h);
}

const std::vector<HWND>& WindowTable::topLevel() const { return find(desktop_)->children; }

std::vector<HWND> WindowTable::childrenOf(HWND h) const
{
    // Returns a copy, so a caller can go on iterating while windows are created or destroyed.
    const Window* w = find(h);
    return w ? w->children : std::vector<HWND>{};
}

std::vector<HWND> WindowTable::all() const
{
    std::vector<HWND> out;
    // Depth first, each window before its children and in Z order. The lists are pushed in reverse
    // because the stack yields the last entry first: with A above B and C a child of A, the result
    // is A, C, B. The desktop is not included.
    std::vector<HWND> stack(topLevel().rbegin(), topLevel().rend());
    while (!stack.empty()) {
        HWND h = stack.back();
        stack.pop_back();
        out.push_back(h);
        if (const Window* w = find(h))
            for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
                stack.push_back(*it);
    }
    return out;
}

HWND WindowTable::topLevelOf(HWND h) const
{
    const Window* w = find(h);
    // The climb stops at parent 0, so a top-level window returns itself. An unknown handle gives
    // 0.
    while (w && w->parent)
        w = find(w->parent);
    return w ? w->handle : 0;
}

bool WindowTable::isVisible(HWND h) const
{
    const Window* w = find(h);
    if (!w || h == desktop_)
        return w != nullptr;
    // A window counts as visible only if its whole chain of parents has WS_VISIBLE too. The
    // desktop is visible by definition.
    for (; w; w = w->parent ? find(w->parent) : nullptr)
        if (!(w->style & WS_VISIBLE))
            return false;
    return true;
}

bool WindowTable::instanceLive(HINSTANCE h) const { return h == 0 || machine_.modules().moduleOf(h) != nullptr; }

bool WindowTable::sameModule(HINSTANCE a, HINSTANCE b) const
{
    // Equal handles match before any module lookup, which also covers 0 with 0. Different handles
    // match only if both lead to the same existing module.
    if (a == b)
        return true;
    Module* ma = machine_.modules().moduleOf(a);
    return ma && ma == machine_.modules().moduleOf(b);
}

std::shared_ptr<WindowClass> WindowTable::findClassExact(const std::string& name, HINSTANCE instance)
{
    std::string key = upperAscii(name);
    for (auto& c : classes_)
        if (upperAscii(c->name) == key && !(c->style & CS_GLOBALCLASS) && !c->system &&
            sameModule(c->instance, instance) && instanceLive(c->instance))
            return c;
    return nullptr;
}

std::shared_ptr<WindowClass> WindowTable::findClass(const std::string& name, HINSTANCE instance)
{
    if (auto c = findClassExact(name, instance))
        return c;
    std::string key = upperAscii(name);
    // After the instance's own class come the global ones, then the system ones, so a program can
    // override a platform class under the same name.
    for (bool system : {false, true})
        for (auto& c : classes_)
            if (upperAscii(c->name) == key && c->system == system && (system || (c->style & CS_GLOBALCLASS)) &&
                instanceLive(c->instance))
                return c;
    return nullptr;
}

std::shared_ptr<WindowClass> WindowTable::findClassByAtom(ATOM atom)
{
    for (auto& c : classes_)
        if (c->atom == atom && instanceLive(c->instance))
            return c;
    return nullptr;
}

ATOM WindowTable::addClass(std::shared_ptr<WindowClass> cls)
{
    // Classes of modules that are gone no longer block their name.
    std::erase_if(classes_, [&](const std::shared_ptr<WindowClass>& c) { return !instanceLive(c->instance); });
    std::string key = upperAscii(cls->name);
    for (auto& c : classes_) {
        if (upperAscii(c->name) != key)
            continue;
        // A name clashes within one module, or when both classes are visible to everyone. Two
        // programs may thus each have a private "MAIN", but a second global one gets 0.
        bool global = (c->style & CS_GLOBALCLASS) || c->system;
        bool newGlobal = (cls->style & CS_GLOBALCLASS) || cls->system;
        if ((global && newGlobal) || sameModule(c->instance, cls->instance))
            return 0;
    }
    cls->atom = nextAtom_++;
    classes_.push_back(std::move(cls));
    return classes_.back()->atom;
}

bool WindowTable::removeClass(const std::string& name, HINSTANCE instance)
{
    std::string key = upperAscii(name);
    for (auto it = classes_.begin(); it != classes_.end(); ++it) {
        auto& c = *it;
        if (upperAscii(c->name) == key && !c->system && sameModule(c->instance, instance)) {
            // A class with live windows stays registered, and the call fails.
            if (c->liveWindows > 0)
                return false;
            classes_.erase(it);
            return true;
        }
    }
    return false;
}

void WindowTable::removeClassesOf(HINSTANCE instance)
{
    std::erase_if(classes_,
                  [&](const std::shared_ptr<WindowClass>& c) { return !c->system && c->instance == instance; });
}

std::string WindowTable::reportedText(const Window& w) const
{
    // A report leaves the machine: no secret the machine knows, and no
    // edit's text, which may be a logon ID typed and not yet sent anywhere.
    if (w.cls && ansi::equalsNoCase(w.cls->name, "Edit"))
        return std::string(w.text.size(), '*');
    return machine_.events().masked(w.text);
}

std::string WindowTable::describe() const
{
    std::ostringstream out;
    auto list = all();
    if (list.empty())
        return "open windows: none\n";
    out << "open windows:\n";
    for (HWND h : list) {
        const Window* w = find(h);
        int depth = 0;
        for (const Window* p = w; p && p->parent; p = find(p->parent))
            ++depth;
        out << "  " << std::string(static_cast<size_t>(depth) * 2, ' ') << "0x" << std::hex << h << std::dec << " ["
            << (w->cls ? w->cls->name : std::string("?")) << "] \"" << reportedText(*w) << "\"";
        if (w->parent)
            out << " id " << w->id;
        if (Task* t = machine_.scheduler().find(w->task))
            out << " task " << t->name();
        if (!isVisible(h))
            out << " hidden";
        if (w->style & WS_DISABLED)
            out << " disabled";
        out << "\n";
    }
    return out.str();
}

}  // namespace platform::user
