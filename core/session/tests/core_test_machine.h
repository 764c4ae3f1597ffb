// A fresh machine for the core library's tests: the kernel's files, the
// default configuration files (unless asked not to), and a library whose
// resource script is the core library's, so LoadString answers the core
// library's own texts.
#pragma once

#include "core/resources/install/default_files.h"
#include "core/resources/quira_vk_script.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"

#include <gtest/gtest.h>

#include <functional>

namespace core::tests {

enum class Configuration { Default, None };

class CoreTestMachine {
public:
    explicit CoreTestMachine(Configuration configuration = Configuration::Default)
    {
        strings_.name = "CORESTRINGS";
        strings_.moduleName = "CORESTRINGS";
        strings_.resourceScript = kQuiraVkResourceScript;
        strings_.resourceFile = kQuiraVkResourceFile;
        strings_.resourceHeaders = quiraVkResourceHeaders();
        platform::Manifest manifest = platform::kernelManifest();
        manifest.module("C:\\WINDOWS\\SYSTEM\\CORESTR.DLL", strings_);
        if (configuration == Configuration::Default)
            manifest.append(configurationManifest());
        platform::install(machine, manifest);
    }

    // Runs body in a task of the machine with the strings library loaded.
    void run(const std::function<void(HINSTANCE)>& body)
    {
        machine.run("test", [&] {
            HINSTANCE module = LoadLibrary("CORESTR.DLL");
            ASSERT_GE(module, 32) << "the strings library did not load";
            body(module);
            FreeLibrary(module);
        });
    }

private:
    platform::Image strings_;  // before the machine: the catalogue points at it

public:
    platform::Machine machine;
};

}  // namespace core::tests
