// Live counts of everything a program can leave open on the machine, so a
// test can check that a finished session left nothing behind.
#pragma once

#include <array>
#include <map>
#include <string>

namespace platform {

enum class Counted {
    Global,
    Window,
    Hook,
    Timer,
    DdeInstance,
    StringHandle,
    Conversation,
    DataHandle,
    File,
    Clipboard,
    GdiObject,
    DeviceContext,
    Menu,
    Module,
    Task,
    Count_
};

const char* countedName(Counted kind);

class Accounting {
public:
    void add(Counted kind) { ++live_[index(kind)]; }
    void remove(Counted kind) { --live_[index(kind)]; }
    int live(Counted kind) const { return live_[index(kind)]; }
    // Every kind by its name ("global", "window", ...), including zeros.
    std::map<std::string, int> snapshot() const;

private:
    static size_t index(Counted k) { return static_cast<size_t>(k); }
    std::array<int, static_cast<size_t>(Counted::Count_)> live_{};
};

}  // namespace platform
