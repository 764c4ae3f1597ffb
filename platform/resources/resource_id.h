// A resource's identity: a 16-bit number or a name.
//
// Names compare without regard to case, as Win16 resource lookup does; the
// spelling of the script is kept for messages. A number never equals a name,
// even a name such as "#100".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/kernel/types.h"

class ResourceId {
public:
    ResourceId() = default;
    ResourceId(uint16_t number) : isNumber_(true), number_(number) {}
    ResourceId(std::string_view name) : name_(name) {}
    ResourceId(const char* name) : name_(name ? name : "") {}

    // The name a program hands to LoadMenu, DialogBox or FindResource: an
    // integer made with MAKEINTRESOURCE, "#123" (also a number, as Win16
    // reads it), or a name.
    static ResourceId fromApiName(LPCSTR name);

    bool isNumber() const { return isNumber_; }
    uint16_t number() const { return number_; }
    const std::string& name() const { return name_; }

    // "100" or "ABOUTBOX": how messages and logs show it.
    std::string toString() const;

    friend bool operator==(const ResourceId& a, const ResourceId& b);

private:
    bool isNumber_ = false;
    uint16_t number_ = 0;
    std::string name_;
};

bool equalsIgnoringCase(std::string_view a, std::string_view b);
