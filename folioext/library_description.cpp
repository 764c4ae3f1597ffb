#include "folioext/library_description.h"

#include "folioext/extension_state.h"
#include "folioext/folio_interface.h"

#include "platform/kernel/files.h"
#include "platform/kernel/profile_api.h"
#include "platform/user/user.h"

#include <cstring>

namespace folioext {

namespace {

constexpr char kBrowserIni[] = "browser.ini";
constexpr char kLibrariesSection[] = "Libraries";
constexpr int kLibraryValueSize = 256;
constexpr size_t kReadLimit = 40;
constexpr size_t kExtensionLength = 4;

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The infobase name: the file name after the last backslash without its
// last four characters; "" when the path is not one.
std::string infobaseName(const std::string& path)
{
    const size_t slash = path.rfind('\\');
    if (path.size() < kExtensionLength || slash == std::string::npos)
        return "";
    const std::string file = path.substr(slash + 1);
    return file.size() >= kExtensionLength ? file.substr(0, file.size() - kExtensionLength) : "";
}

std::string descriptionFilePath(const std::string& name)
{
    char value[kLibraryValueSize] = {};
    GetPrivateProfileString(kLibrariesSection, (name + "LIB").c_str(), "", value, sizeof value, kBrowserIni);
    const std::string library = value;
    const size_t slash = library.rfind('\\');
    if (library.empty() || slash == std::string::npos)
        return "";
    return library.substr(0, slash + 1) + name + "lib";
}

// The file's bytes, or false when it cannot be read or is too long.
bool readDescription(const std::string& path, std::string& bytes)
{
    const HFILE file = _lopen(path.c_str(), OF_READ);
    if (file == HFILE_ERROR)
        return false;
    char buffer[kReadLimit] = {};
    const UINT read = _lread(file, buffer, kReadLimit);
    _lclose(file);
    if (read == static_cast<UINT>(HFILE_ERROR) || read > kMaxDescriptionBytes)
        return false;
    bytes.assign(buffer, read);
    return true;
}

void appendBounded(char* text, const std::string& more)
{
    const size_t length = std::strlen(text);
    const size_t room = kUpdateRequestBytes - 1 - length;
    std::strncat(text, more.c_str(), room);
}

}  // namespace

std::string scrambleLibraryDescription(const std::string& plain)
{
    std::string bytes = plain;
    for (char& c : bytes)
        if (!isLineEnd(c))
            c = static_cast<char>(static_cast<unsigned char>(c) + kScrambleOffset);
    return bytes;
}

LibraryDescription parseLibraryDescription(const std::string& scrambled)
{
    std::string lines[3];
    size_t line = 0;
    for (size_t i = 0; i < scrambled.size() && line < 3; ++i) {
        const char c = scrambled[i];
        if (isLineEnd(c)) {
            const bool pair = i + 1 < scrambled.size() && isLineEnd(scrambled[i + 1]) && scrambled[i + 1] != c;
            if (pair) {
                ++line;
                ++i;
            }
            continue;  // a lone CR or LF is dropped
        }
        lines[line] += static_cast<char>(static_cast<unsigned char>(c) - kScrambleOffset);
    }
    return {lines[0], lines[1], lines[2]};
}

bool checkLibraryDescription(HWND frame, char* updateRequest)
{
    updateRequest[0] = '\0';
    char title[kUpdateRequestBytes] = {};
    if (SendMessage(frame, kInfobaseTitle, 0, reinterpret_cast<LPARAM>(title)) != 0)
        return false;
    title[kUpdateRequestBytes - 1] = '\0';
    std::strcpy(updateRequest, title);
    char path[kPathBufferSize] = {};
    if (SendMessage(frame, kInfobasePath, 0, reinterpret_cast<LPARAM>(path)) != 0)
        return false;
    path[kPathBufferSize - 1] = '\0';
    const std::string name = infobaseName(path);
    if (name.empty())
        return false;
    const std::string file = descriptionFilePath(name);
    std::string bytes;
    if (file.empty() || !readDescription(file, bytes))
        return false;
    const LibraryDescription description = parseLibraryDescription(bytes);
    if (description.flag.empty() || description.flag[0] != '1')
        return false;
    appendBounded(updateRequest, "|" + description.library + ";" + description.files);
    return true;
}

}  // namespace folioext
