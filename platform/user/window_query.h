// Which window a scripted step or a wait means: a title (matched from its
// start without regard to case, or anywhere), a class, a descriptor such as
// "[CLASS:#32770; TITLE:QUIRA-MERVA]" (CLASS, TITLE, ACTIVE, INSTANCE - the
// n-th match -, DIALOG - made from that dialog template -, CONTROL - has a
// child control with that id), or a handle. Only top-level windows match,
// and hidden ones only when asked for.
#pragma once

#include "platform/kernel/types.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
class Machine;
}

namespace platform::user {

struct WindowQueryError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

struct WindowQuery {
    std::optional<std::string> title;
    bool titleAnywhere = false;
    std::optional<std::string> className;
    std::optional<std::string> text;  // a visible child's text contains it
    bool active = false;
    int instance = 1;
    std::optional<WORD> dialog;
    std::optional<WORD> control;
    HWND handle = 0;
    bool includeHidden = false;

    static WindowQuery byTitle(std::string title, bool anywhere = false);
    static WindowQuery byClass(std::string className);
    static WindowQuery byHandle(HWND hwnd);
    // A descriptor in brackets or a plain title; throws WindowQueryError
    // for a descriptor that does not parse.
    static WindowQuery parse(const std::string& text, bool titleAnywhere = false);
    std::string describe() const;
};

// The properties of a descriptor "[KEY: value; KEY2: value]" in order,
// keys upper-cased and both sides trimmed; nothing when `text` is no
// descriptor (a plain text). Throws WindowQueryError, naming it `what`,
// for one without its closing bracket. Control descriptors read the same.
struct DescriptorProperty {
    std::string key;
    std::string value;
};
std::optional<std::vector<DescriptorProperty>> descriptorProperties(const std::string& text, const std::string& what);
// A descriptor's number: 0 to 99999 in digits, else nothing.
std::optional<int> descriptorNumber(const std::string& value);

bool matches(Machine& machine, HWND hwnd, const WindowQuery& query);
// The matching top-level window (the query's instance-th, in Z order), or 0.
HWND findWindow(Machine& machine, const WindowQuery& query);

}  // namespace platform::user
