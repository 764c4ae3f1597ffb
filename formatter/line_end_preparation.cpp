#include "formatter/line_end_preparation.h"

#include "formatter/result_codes.h"

#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <vector>

namespace formatter {

namespace {

constexpr size_t kLookedAt = 10000;
constexpr size_t kCopyBlock = 61440;  // the most the runtime reads at once

// Copies the bytes before the first line feed of `from` (all `count` when
// there is none) to `to` and returns how many; `to` has room for `count`.
size_t copyBeforeLineFeed(char* to, const char* from, size_t count)
{
    size_t run = 0;
#if defined(__SSE2__)
    const __m128i lineFeed = _mm_set1_epi8('\n');
    for (; run + 16 <= count; run += 16) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + run));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + run), bytes);
        if (int marks = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeed)))
            return run + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(marks)));
    }
#endif
    const void* lf = std::memchr(from + run, '\n', count - run);
    size_t rest = lf ? static_cast<size_t>(static_cast<const char*>(lf) - (from + run)) : count - run;
    std::memcpy(to + run, from + run, rest);
    return run + rest;
}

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

void TemporaryCopy::make(const std::string& inputPath, const std::string& outputPath)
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
    crt::UniqueFile input(crt::fopen(inputPath.c_str(), "rb"));
    if (!input)
        throw Failure{kCannotOpen};
    // Written in binary too: each line end is made here in the form a
    // text-mode write gives it, so the runtime moves whole blocks.
    crt::UniqueFile copy(crt::fopen(chosen.c_str(), "wb"));
    if (!copy)
        throw Failure{kCopyNotCreated};
    name_ = chosen;

    // The input is read as its bytes and taken as DOS text here: Ctrl-Z
    // ends it, and a line feed after a carriage return is that line end's
    // line feed. Every line feed of the text then reaches the copy as
    // CR LF, with one carriage return more when the character before it
    // was no carriage return: a lone line feed, or CR LF after anything but
    // a carriage return, becomes CR CR LF; CR CR LF stays as it is. A block
    // grows at most to three times its size.
    std::vector<char> in(kCopyBlock);
    std::vector<char> out(3 * kCopyBlock);
    char beforeLast = '\0';  // the two bytes before the one looked at
    char last = '\0';
    bool ended = false;
    while (!ended) {
        size_t n = crt::fread(in.data(), 1, in.size(), input.get());
        if (n == 0)
            break;
        if (const void* ctrlZ = std::memchr(in.data(), 0x1A, n)) {
            n = static_cast<size_t>(static_cast<const char*>(ctrlZ) - in.data());
            ended = true;
        }
        char* o = out.data();
        for (size_t k = 0; k < n;) {
            size_t run = copyBeforeLineFeed(o, in.data() + k, n - k);
            bool lf = run < n - k;
            o += run;
            if (run >= 2) {
                beforeLast = in[k + run - 2];
                last = in[k + run - 1];
            } else if (run == 1) {
                beforeLast = last;
                last = in[k];
            }
            k += run;
            if (!lf)
                break;
            if (last != '\r')  // a lone line feed
                *o++ = '\r';
            if (last != '\r' || beforeLast != '\r')
                *o++ = '\r';
            *o++ = '\n';
            beforeLast = last;
            last = '\n';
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
