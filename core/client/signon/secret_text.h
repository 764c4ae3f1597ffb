// A logon ID passes through buffers on its way to the research client (the
// command of the sign-on, the last answer of a request, the logon ID
// library's buffer). Each is wiped once it has done its job, so the ID
// stays only where the session keeps it on purpose.
#pragma once

#include <cstddef>

namespace core {

// Overwrites `size` bytes with zeros in a way the compiler keeps.
inline void wipeText(char* text, std::size_t size)
{
    volatile char* p = text;
    for (std::size_t i = 0; i < size; ++i)
        p[i] = '\0';
}

template <std::size_t N>
void wipeText(char (&text)[N])
{
    wipeText(text, N);
}

}  // namespace core
