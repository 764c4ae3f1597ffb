#include "standins/common/text_file.h"

#include "platform/kernel/crt.h"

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

std::string writeTextFile(const std::string& dosPath, const std::string& text)
{
    crt::UniqueFile f(crt::fopen(dosPath.c_str(), "wb"));
    if (!f)
        return "cannot write " + dosPath;
    bool ok = crt::fwrite(text.data(), 1, text.size(), f.get()) == text.size();
    ok = crt::fclose(f.release()) == 0 && ok;
    return ok ? std::string() : "cannot write " + dosPath;
}

}  // namespace standin
