// What the library knows of its configuration: the application table, read
// once at the library's start, and the settings of the current session.
#pragma once

#include "core/config/application_table.h"
#include "core/config/config_files.h"
#include "core/config/config_snapshot.h"

namespace core::config {

struct ConfigState {
    ApplicationTable applications;  // loaded once, at the library's start
    ConfigSnapshot settings;        // replaced at every session start
    const char* file = nullptr;     // QUIRA-VK.INI once a session has loaded its settings

    // The configuration file a session reads and writes: the one it loaded
    // its settings from, QUIRA-VK.INI before any session did.
    const char* chosenFile() const { return file ? file : kConfigFile; }
};

}  // namespace core::config
