#include "formatter/line_end_preparation.h"

#include "formatter/result_codes.h"
#include "formatter/run_copy.h"

#include <cstring>
#include <vector>

namespace formatter {

namespace {

constexpr size_t kLookedAt = 10000;
constexpr size_t kCopyBlock = 61440;  // the most the runtime reads at once

constexpr RunStops kLineFeedStops = [] {
    RunStops stops{};
    stops[static_cast<unsigned char>('\n')] = true;
    return stops;
}();

// Copies the bytes before the first line feed of `from` (all `count` when
// there is none) to `to` and returns how many; `to` has room for `count`.
size_t copyBeforeLineFeed(char* to, const char* from, size_t count)
{
    return copyRun(to, from, count, kLineFeedStops, '\n');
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
    // The streams close before the copy goes.
    copy_.reset();
    input_.reset();
    if (made())
        crt::remove(name_.c_str());
}

void TemporaryCopy::make(const std::string& inputPath, const std::string& outputPath)
{
    start(inputPath, outputPath);
    finish();
}

void TemporaryCopy::start(const std::string& inputPath, const std::string& outputPath)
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
    input_.reset(crt::fopen(inputPath.c_str(), "rb"));
    if (!input_)
        throw Failure{kCannotOpen};
    // Written in binary too: each line end is made here in the form a
    // text-mode write gives it, so the runtime moves whole blocks.
    copy_.reset(crt::fopen(chosen.c_str(), "wb"));
    if (!copy_)
        throw Failure{kCopyNotCreated};
    name_ = chosen;
    in_.resize(kCopyBlock);
    out_.resize(3 * kCopyBlock);
}

// The input is read as its bytes and taken as DOS text here: Ctrl-Z ends
// it, and a line feed after a carriage return is that line end's line feed.
// Every line feed of the text then reaches the copy as CR LF, with one
// carriage return more when the character before it was no carriage
// return: a lone line feed, or CR LF after anything but a carriage return,
// becomes CR CR LF; CR CR LF stays as it is. A block grows at most to three
// times its size.
std::string_view TemporaryCopy::nextBlock()
{
    if (ended_)
        return {};
    size_t n = crt::fread(in_.data(), 1, in_.size(), input_.get());
    if (crt::ferror(input_.get()))
        throw Failure{kCannotOpen};  // a copy cut short is no success
    if (n == 0) {
        ended_ = true;
        return {};
    }
    if (const void* ctrlZ = std::memchr(in_.data(), 0x1A, n)) {
        n = static_cast<size_t>(static_cast<const char*>(ctrlZ) - in_.data());
        ended_ = true;
    }
    // The last two characters are kept in locals while the block is made:
    // stored byte by byte and read back as a pair, the members would make
    // the processor wait at every line end.
    char* o = out_.data();
    const char* in = in_.data();
    char beforeLast = beforeLast_;
    char last = last_;
    for (size_t k = 0; k < n;) {
        size_t run = copyBeforeLineFeed(o, in + k, n - k);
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
    beforeLast_ = beforeLast;
    last_ = last;
    size_t made = static_cast<size_t>(o - out_.data());
    if (crt::fwrite(out_.data(), 1, made, copy_.get()) != made || crt::ferror(copy_.get()))
        throw Failure{kCopyWriteFailed};
    return {out_.data(), made};
}

void TemporaryCopy::finish()
{
    while (!ended_)
        nextBlock();
    in_ = {};
    out_ = {};
    bool closed = crt::fclose(copy_.release()) == 0;
    input_.reset();
    if (!closed)
        throw Failure{kCopyWriteFailed};
}

}  // namespace formatter
