// Built-in images: what a program or library file on the machine's drive
// holds. A file such as C:\WINDOWS\SYSTEM\TABSHEET.DLL is a small text file
// naming its image ("IMAGE TABSHEET"); the loader finds the image in the
// machine's catalogue. An image declares its export table (fixed: name,
// ordinal, signature), its load-time imports, its entry points and its
// resource script.
#pragma once

#include "platform/kernel/types.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A library's data segment, or a program instance's: made when the library
// is first loaded (or the program instance starts), gone when it is freed.
class ModuleInstance {
public:
    virtual ~ModuleInstance() = default;
};

enum class ImageKind { Library, Program };

struct Export {
    std::string name;       // as the module exports it
    uint16_t ordinal = 0;   // 0: numbered by the loader (not fixed)
    std::string signature;  // "result:param,..." (see export_binding.h for the codes)
    FARPROC proc = nullptr;
    // Calls the procedure with its arguments widened to integers/pointers.
    intptr_t (*invoke)(const intptr_t* args) = nullptr;
};

// A load-time import: the module file loaded (and initialised) before the
// importer, and the exports the importer needs from it (by name or ordinal).
struct Import {
    std::string file;
    std::vector<std::string> names;
    std::vector<uint16_t> ordinals;
};

struct Image {
    std::string name;        // the image's catalogue name
    std::string moduleName;  // the module name GetModuleHandle finds
    ImageKind kind = ImageKind::Library;
    std::vector<Export> exports;
    std::vector<Import> imports;
    std::function<std::unique_ptr<ModuleInstance>()> makeInstance;
    // Library initialisation (non-zero: loaded) and exit procedure.
    std::function<BOOL(HINSTANCE)> libMain;
    std::function<void()> wep;
    // A program's entry.
    std::function<int(HINSTANCE, HINSTANCE, LPSTR, int)> winMain;
    // The module's resource script (.rc text) and its file name for errors,
    // and the headers its #include lines name (path as written, text): C++
    // headers of #defines that the script and the module's code share.
    std::string_view resourceScript;
    std::string resourceFile;
    std::map<std::string, std::string_view> resourceHeaders;
};

// The start of every image: its catalogue name, the module name
// GetModuleHandle finds, and its kind; the caller adds entries and exports.
inline Image programImage(std::string name, std::string moduleName)
{
    Image image;
    image.name = std::move(name);
    image.moduleName = std::move(moduleName);
    image.kind = ImageKind::Program;
    return image;
}

inline Image libraryImage(std::string name, std::string moduleName)
{
    Image image = programImage(std::move(name), std::move(moduleName));
    image.kind = ImageKind::Library;
    return image;
}

// The images the machine knows, by name (case-insensitive).
class ImageCatalog {
public:
    void add(const Image& image);
    const Image* find(const std::string& name) const;

private:
    std::map<std::string, const Image*> images_;
};

}  // namespace platform
