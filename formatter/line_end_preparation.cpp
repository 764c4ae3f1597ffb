#include "formatter/line_end_preparation.h"

#include "formatter/result_codes.h"

#include <cstring>
#include <vector>

namespace formatter {

namespace {

constexpr size_t kLookedAt = 10000;
constexpr size_t kCopyBlock = 32768;

}  // namespace

bool hasEarlyEmptyLine(crt::FILE* input)
{
    std::vector<char> head(kLookedAt);
    size_t n = crt::fread(head.data(), 1, head.size(), input);
    for (size_t i = 1; i < n; ++i)
        if (head[i] == '\n' && head[i - 1] == '\n')
            return true;
    return false;
}

std::string directoryOf(const std::string& dosPath)
{
    size_t slash = dosPath.find_last_of('\\');
    if (slash != std::string::npos)
        return dosPath.substr(0, slash == 2 && dosPath[1] == ':' ? 3 : slash);
    if (dosPath.size() >= 2 && dosPath[1] == ':')
        return dosPath.substr(0, 2);
    return {};
}

TemporaryCopy::~TemporaryCopy()
{
    if (made())
        crt::remove(name_.c_str());
}

void TemporaryCopy::make(crt::FILE* input, const std::string& outputPath)
{
    std::string directory;
    if (const char* temp = crt::getenv("TEMP"); temp && *temp)
        directory = temp;
    else
        directory = directoryOf(outputPath);
    const char* name = crt::_tempnam(directory.empty() ? nullptr : directory.c_str(), "LF_");
    if (!name)
        throw Failure{kCopyNotCreated};
    std::string chosen = name;
    crt::UniqueFile copy(crt::fopen(chosen.c_str(), "w"));
    if (!copy)
        throw Failure{kCopyNotCreated};
    name_ = chosen;

    crt::fseek(input, 0, crt::SEEK_SET_);
    std::vector<char> in(kCopyBlock);
    std::vector<char> out;
    out.reserve(2 * kCopyBlock);
    char previous = '\0';
    while (size_t n = crt::fread(in.data(), 1, in.size(), input)) {
        out.clear();
        const char* p = in.data();
        const char* end = p + n;
        while (p < end) {
            const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            const char* stop = lf ? lf : end;
            out.insert(out.end(), p, stop);
            if (stop > p)
                previous = stop[-1];
            if (!lf)
                break;
            if (previous != '\r')
                out.push_back('\r');
            out.push_back('\n');
            previous = '\n';
            p = lf + 1;
        }
        if (crt::fwrite(out.data(), 1, out.size(), copy.get()) != out.size() || crt::ferror(copy.get()))
            throw Failure{kCopyWriteFailed};
    }
    if (crt::fclose(copy.release()) != 0)
        throw Failure{kCopyWriteFailed};
}

}  // namespace formatter
