// The scripted user's key language (the host's Send) on any text: strokes
// or a KeyLanguageError, every key pressed is released, in order.
#include "platform/user/key_language.h"

#include <cstdlib>
#include <map>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        std::map<int, int> down;
        for (const platform::user::KeyStroke& k : platform::user::parseKeys(text)) {
            if (k.vk == 0)
                continue;  // a character typed as itself
            int& n = down[k.vk];
            n += k.up ? -1 : 1;
            if (n < 0)
                std::abort();  // released before it was pressed
        }
        for (auto& [vk, n] : down)
            if (n != 0)
                std::abort();  // left held
    } catch (const platform::user::KeyLanguageError&) {}
    return 0;
}
