#include "core/delivery/download/temporary_names.h"

#include "platform/kernel/crt.h"
#include "platform/kernel/files.h"

namespace core::delivery {

namespace {

bool isDirectory(const char* path) { return path && *path && crt::_access(path, 0) == 0; }

}  // namespace

std::string temporaryDirectory()
{
    for (const char* variable : {"TMP", "TEMP"}) {
        const char* value = crt::getenv(variable);
        if (value && *value) {
            std::string directory = value;
            if (isDirectory(directory.c_str()))
                return directory;
            break;  // TEMP is only asked when TMP is not set
        }
    }
    char windows[144] = {};
    GetWindowsDirectory(windows, sizeof windows);
    return windows;
}

std::string nextSerialName(DeliveryState& delivery, const std::string& directory)
{
    // Every number is tried at most once; the serial goes on from where it
    // stopped, as it would in a long session.
    for (unsigned tries = 0; tries < 0x10000u; ++tries) {
        const uint16_t serial = delivery.temporarySerial++;
        std::string name = "\\" + std::to_string(serial);
        if (crt::_access((directory + name).c_str(), 0) != 0)
            return name;
    }
    return {};
}

std::string newTemporaryPath(DeliveryState& delivery)
{
    const std::string directory = temporaryDirectory();
    const std::string name = nextSerialName(delivery, directory);
    return name.empty() ? std::string() : directory + name;
}

}  // namespace core::delivery
