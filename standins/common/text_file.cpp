#include "standins/common/text_file.h"

#include "platform/kernel/crt.h"

#include <cstdio>

namespace standin {

std::string readTextFile(const std::string& dosPath, std::string& text)
{
    crt::UniqueFile f(crt::fopen(dosPath.c_str(), "rb"));
    if (!f)
        return "cannot open " + dosPath;
    text.clear();
    char buffer[512];
    for (size_t n; (n = crt::fread(buffer, 1, sizeof buffer, f.get())) > 0;)
        text.append(buffer, n);
    if (crt::ferror(f.get()))
        return "cannot read " + dosPath;
    return {};
}

namespace {

// A name beside `dosPath`, in its folder, that no file has: the save is
// written there first, so a failed write never touches the file itself.
std::string sparePathBeside(const std::string& dosPath)
{
    const size_t slash = dosPath.find_last_of("\\:");
    const std::string folder = slash == std::string::npos ? std::string() : dosPath.substr(0, slash + 1);
    for (int n = 0; n < 0x1000; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "~SAV%04X.TMP", n);
        if (crt::_access((folder + name).c_str(), 0) != 0)
            return folder + name;
    }
    return {};
}

bool writeWhole(const std::string& dosPath, const std::string& text)
{
    crt::UniqueFile f(crt::fopen(dosPath.c_str(), "wb"));
    if (!f)
        return false;
    bool ok = crt::fwrite(text.data(), 1, text.size(), f.get()) == text.size();
    return crt::fclose(f.release()) == 0 && ok;
}

}  // namespace

std::string writeTextFile(const std::string& dosPath, const std::string& text)
{
    const std::string failure = "cannot write " + dosPath;
    const std::string spare = sparePathBeside(dosPath);
    if (spare.empty() || !writeWhole(spare, text)) {
        crt::remove(spare.c_str());
        return failure;
    }
    // DOS renames only onto a free name: the old file goes once the new
    // text is safely on the disk beside it.
    const bool existed = crt::_access(dosPath.c_str(), 0) == 0;
    if ((existed && crt::remove(dosPath.c_str()) != 0) || crt::rename(spare.c_str(), dosPath.c_str()) != 0) {
        if (crt::_access(dosPath.c_str(), 0) == 0 || !existed)
            crt::remove(spare.c_str());
        return failure;
    }
    return {};
}

}  // namespace standin
