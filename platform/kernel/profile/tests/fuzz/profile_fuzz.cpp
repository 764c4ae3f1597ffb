// The profile reader and writer on any file: the input's first part is the
// file as found, the rest a section, a key and a value to write into it.
// After the write the value reads back as written (the documented
// trimming and quote rule aside), and every other section reads as before:
// no key injected, none lost.
#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/profile/profile.h"

#include <unistd.h>

#include "cmake/fuzz_input.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// A name the writer can store as given: letters, digits and "_".
std::string nameFrom(const std::string& bytes)
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
    std::string name;
    for (unsigned char c : bytes)
        name += kChars[c % (sizeof kChars - 1)];
    return name.empty() ? std::string("K") : name;
}

// A value of printable characters, as it reads back: blanks at both ends
// trimmed, one pair of enclosing quotes removed.
std::string printable(const std::string& bytes)
{
    std::string value;
    for (unsigned char c : bytes)
        value += static_cast<char>(0x20 + c % 95);
    return value;
}
std::string asRead(std::string v)
{
    size_t start = v.find_first_not_of(" \t");
    if (start == std::string::npos)
        return {};
    v = v.substr(start, v.find_last_not_of(" \t") - start + 1);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace profile = platform::profile;
    static const std::filesystem::path folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("tessaline-profile-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    const std::filesystem::path file = folder / "FUZZ.INI";
    auto p = fuzz::fields(data, size, 4);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << p[0];

    std::map<std::string, std::vector<std::pair<std::string, std::string>>> before;
    for (const std::string& s : profile::sectionNames(file))
        before[s] = profile::readSection(file, s);
    const std::string section = nameFrom(p[1]), key = nameFrom(p[2]), value = printable(p[3]);
    if (!profile::writeString(file, section.c_str(), key.c_str(), value.c_str()))
        std::abort();
    auto read = profile::readString(file, section, key);
    if (!read || *read != asRead(value))
        std::abort();
    for (auto& [name, rows] : before)
        if (!platform::ansi::equalsNoCase(name, section) && profile::readSection(file, name) != rows)
            std::abort();
    std::filesystem::remove(file);
    return 0;
}
