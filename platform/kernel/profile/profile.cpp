/*
 * Answers each profile call by reading the whole file, parsing it into a ProfileDocument and
 * dropping that document on return, so calls share no state. The read functions go through load
 * and differ in how they shape the answer: a bounded caller buffer, a number, or whole strings.
 * Writing takes its own path because it needs the read status: read, parse, edit in memory,
 * compare the bytes, and replace the file only when they differ.
 */
#include "platform/kernel/profile/profile.h"

#include <string_view>

#include "platform/kernel/ansi/blanks.h"
#include "platform/kernel/profile/profile_document.h"
#include "platform/kernel/profile/result_buffer.h"

namespace platform::profile {
namespace {

// Drops the read status, so a missing or unreadable file gives an empty document and every lookup
// in it misses. That suits reads only; write calls readWholeFile itself to tell the two cases
// apart.
ProfileDocument load(const std::filesystem::path& file) { return ProfileDocument::parse(readWholeFile(file).bytes); }

std::string_view withoutTrailingBlanks(LPCSTR value)
{
    return platform::ansi::trimmedRight(value == nullptr ? std::string_view{} : std::string_view{value},
                                        platform::ansi::kSpaceAndTab);
}

int copyListOrDefault(const std::vector<std::string>& names, LPCSTR def, LPSTR buffer, int size)
{
    if (names.empty())
        return copyDefaultAsListToBuffer(withoutTrailingBlanks(def), buffer, size);
    return copyNameListToBuffer(names, buffer, size);
}

// Win16 reads the number with 16-bit arithmetic, so large values wrap.
UINT parseLeadingInteger(std::string_view text)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    UINT value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // The cast cuts each step to the width of UINT: with 16 bits, "70000" reaches 7000 and
        // then 70000 - 65536 = 4464. Text without a leading digit leaves 0.
        value = static_cast<UINT>(value * 10 + static_cast<UINT>(text[i] - '0'));
    }
    return negative ? static_cast<UINT>(-value) : value;
}

}  // namespace

int getString(const std::filesystem::path& file, LPCSTR section, LPCSTR key, LPCSTR def, LPSTR buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    const auto doc = load(file);
    // The section is tested before the key, so a null section lists the sections even when a key
    // is given.
    if (section == nullptr)
        return copyListOrDefault(doc.sectionNames(), def, buffer, size);
    if (key == nullptr)
        return copyListOrDefault(doc.keyNames(section), def, buffer, size);
    if (const auto value = doc.value(section, key))
        return copyTextToBuffer(*value, buffer, size);
    return copyTextToBuffer(withoutTrailingBlanks(def), buffer, size);
}

UINT getInt(const std::filesystem::path& file, LPCSTR section, LPCSTR key, int def)
{
    const auto fallback = static_cast<UINT>(def);
    if (section == nullptr || key == nullptr)
        return fallback;
    const auto value = load(file).value(section, key);
    // A value that is there but holds no number, such as "abc", does not take the default: it goes
    // on to parse as 0.
    if (!value || value->empty())
        return fallback;
    return parseLeadingInteger(*value);
}

WriteResult write(const std::filesystem::path& file, LPCSTR section, LPCSTR key, LPCSTR value,
                  const WriteFaultHook& faults)
{
    if (section == nullptr)
        return {false, "no section given for " + file.string()};
    const auto contents = readWholeFile(file);
    // Missing passes this test and goes on with no bytes, which is how a first write creates the
    // file.
    if (contents.status == ReadStatus::Failed)
        return {false, contents.error};

    auto doc = ProfileDocument::parse(contents.bytes);
    bool edited = false;
    if (key == nullptr) {
        edited = doc.deleteSection(section);
    } else if (value == nullptr) {
        edited = doc.deleteKey(section, key);
    } else {
        edited = doc.setValue(section, key, value);
    }
    if (!edited) {
        return {false, "cannot store section \"" + std::string(section) + "\"" +
                           (key ? ", key \"" + std::string(key) + "\"" : std::string()) + " in " + file.string()};
    }

    auto bytes = doc.bytes();
    // After a missing file there are no old bytes to compare, so only an empty result counts as
    // unchanged.
    const bool unchanged = contents.status == ReadStatus::Read ? bytes == contents.bytes : bytes.empty();
    if (unchanged)
        return {true, {}};  // also: deleting from a missing file creates none
    return replaceFileContents(file, bytes, faults);
}

bool writeString(const std::filesystem::path& file, LPCSTR section, LPCSTR key, LPCSTR value,
                 const WriteFaultHook& faults)
{
    return write(file, section, key, value, faults).ok;
}

std::optional<std::string> readString(const std::filesystem::path& file, const std::string& section,
                                      const std::string& key)
{
    return load(file).value(section, key);
}

std::vector<std::pair<std::string, std::string>> readSection(const std::filesystem::path& file,
                                                             const std::string& section)
{
    return load(file).entries(section);
}

std::vector<std::string> keyNames(const std::filesystem::path& file, const std::string& section)
{
    return load(file).keyNames(section);
}

std::vector<std::string> sectionNames(const std::filesystem::path& file) { return load(file).sectionNames(); }

}  // namespace platform::profile
