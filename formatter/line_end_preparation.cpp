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
    // Written in binary: each line end is made here in the form a text-mode
    // write gives it, so the runtime moves whole blocks.
    crt::UniqueFile copy(crt::fopen(chosen.c_str(), "wb"));
    if (!copy)
        throw Failure{kCopyNotCreated};
    name_ = chosen;

    crt::fseek(input, 0, crt::SEEK_SET_);
    // A block of the input grows at most to three times its size in the copy.
    std::vector<char> in(kCopyBlock);
    std::vector<char> out(3 * kCopyBlock);
    char previous = '\0';
    while (size_t n = crt::fread(in.data(), 1, in.size(), input)) {
        char* o = out.data();
        for (size_t k = 0; k < n;) {
            const void* lf = std::memchr(in.data() + k, '\n', n - k);
            size_t run = lf ? static_cast<size_t>(static_cast<const char*>(lf) - (in.data() + k)) : n - k;
            std::memcpy(o, in.data() + k, run);
            o += run;
            if (run)
                previous = in[k + run - 1];
            k += run;
            if (!lf)
                break;
            // A line feed gets a carriage return, and reaches the disk as
            // a text-mode write puts a line feed: CR LF.
            if (previous != '\r')
                *o++ = '\r';
            *o++ = '\r';
            *o++ = '\n';
            previous = '\n';
            ++k;
        }
        size_t made = static_cast<size_t>(o - out.data());
        if (crt::fwrite(out.data(), 1, made, copy.get()) != made || crt::ferror(copy.get()))
            throw Failure{kCopyWriteFailed};
    }
    if (crt::fclose(copy.release()) != 0)
        throw Failure{kCopyWriteFailed};
}

}  // namespace formatter
