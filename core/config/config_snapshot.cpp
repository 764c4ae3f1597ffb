#include "core/config/config_snapshot.h"

#include "core/config/config_files.h"
#include "core/config/options.h"
#include "platform/kernel/profile_api.h"

namespace core::config {

int16_t readValidationMode(const char* clientIniPath)
{
    if (!clientIniPath || clientIniPath[0] == '\0')
        return 0;
    return static_cast<int16_t>(GetPrivateProfileInt(kClientSettingsSection, kValidationKey, 0, clientIniPath));
}

void loadSessionSettings(ConfigSnapshot& snapshot, HINSTANCE module, const char* file)
{
    snapshot.clientIniPath = readQuiraIniFile(file);
    snapshot.timeoutMinutes = readTimeoutAtSessionStart(file);
    snapshot.pageThreshold = readPageThreshold(file);
    snapshot.riruVivaOutline = readRiruVivaOutline(module, file);
    snapshot.clientIdMask = readClientIdMask(file);
    snapshot.ruzaruvuSelection = readRuzaruvuOptions(module, file);
    snapshot.validationMode = readValidationMode(snapshot.clientIniPath.c_str());
}

}  // namespace core::config
