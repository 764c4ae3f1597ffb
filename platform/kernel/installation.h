// The default installation: a manifest of what a fresh machine's drive
// holds. The kernel's part is the Windows and system directories and TEMP;
// every other piece (the system's modules, the stand-ins, the
// configuration files) adds its own entries, and the host installs the
// whole manifest on each new machine.
#pragma once

#include "platform/kernel/image.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Machine;

struct ManifestEntry {
    enum class Kind { Directory, Module, Text };
    Kind kind = Kind::Directory;
    std::string dosPath;
    std::string text;              // Text: the file's contents
    const Image* image = nullptr;  // Module: the image its file names
};

class Manifest {
public:
    Manifest& directory(std::string dosPath);
    // A program or library file naming `image`; the image joins the catalogue.
    Manifest& module(std::string dosPath, const Image& image);
    Manifest& text(std::string dosPath, std::string_view contents);
    Manifest& append(const Manifest& other);
    const std::vector<ManifestEntry>& entries() const { return entries_; }

private:
    std::vector<ManifestEntry> entries_;
};

// C:\WINDOWS, C:\WINDOWS\SYSTEM, C:\TEMP and an empty WIN.INI.
Manifest kernelManifest();

// The manifest of a piece that installs one module file and nothing else.
Manifest moduleManifest(std::string dosPath, const Image& image);

// Lays the manifest out on the machine's drive and registers its images.
// Works from outside the machine's tasks (before the first run).
void install(Machine& machine, const Manifest& manifest);

// The text of a module file naming `imageName`.
std::string moduleFileText(const std::string& imageName);

}  // namespace platform
