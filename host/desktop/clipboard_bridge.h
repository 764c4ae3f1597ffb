// The person's clipboard and the machine's: text copied outside reaches
// the machine's clipboard when the desktop window gets the focus back, and
// text a program put on the machine's clipboard reaches the person's when
// the window loses it. The machine's text is ANSI (Windows-1252) with CR LF
// line ends; the person's is UTF-8 with LF; a character the other side
// cannot hold becomes "?". Only a change on one side is carried over, so
// the machine's clipboard is never overwritten with what it already gave.
#pragma once

#include <optional>
#include <string>

namespace platform {
class Machine;
}

namespace host {

std::string ansiFromUtf8(const std::string& utf8);
std::string utf8FromAnsi(const std::string& ansi);

class ClipboardBridge {
public:
    explicit ClipboardBridge(platform::Machine& machine) : machine_(machine) {}

    // The person's clipboard text as the window got the focus: onto the
    // machine's clipboard when it changed since last seen. From a task of
    // the machine; false when the machine's clipboard is busy.
    bool fromPerson(const std::string& utf8);
    // The machine's clipboard text for the person's, when it changed since
    // last carried (or came from the person).
    std::optional<std::string> forPerson();

private:
    std::optional<std::string> machineText() const;  // ANSI

    platform::Machine& machine_;
    std::optional<std::string> lastPerson_;   // UTF-8, as last seen or given
    std::optional<std::string> lastMachine_;  // ANSI, as last seen or given
};

}  // namespace host
