// The .rc reader on any text: a script or a ResourceError naming the file
// and line, never anything else.
#include "platform/resources/resource_error.h"
#include "platform/resources/resource_script_parser.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        parseResourceScript(text, "fuzz.rc");
    } catch (const ResourceError&) {}
    return 0;
}
