// Window descriptors ("[CLASS:#32770; TITLE:x; INSTANCE:2]") on any text:
// a query or a WindowQueryError, never anything else.
#include "platform/user/window_query.h"

#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    for (bool anywhere : {false, true}) {
        try {
            platform::user::WindowQuery::parse(text, anywhere);
        } catch (const platform::user::WindowQueryError&) {}
    }
    return 0;
}
