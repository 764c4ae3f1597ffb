#include "formatter/line_end_preparation.h"

#include "formatter/result_codes.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <vector>

namespace formatter {

namespace {

constexpr size_t kLookedAt = 10000;
constexpr size_t kCopyBlock = 61440;  // the most the runtime reads at once

// The block is made in pieces of 64 bytes: each piece moves whole, and at
// each of its line feeds the carriage returns are put in and the rest of the
// piece moves again, further on. Both buffers have a piece's worth of room
// beyond the block for that (the copy's four: a piece moved again after its
// last line feed ends at most 255 bytes past three times the input before it).
constexpr size_t kPiece = 64;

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
    in_.resize(kCopyBlock + kPiece);
    out_.resize(3 * kCopyBlock + 4 * kPiece);
}

namespace {

struct Piece {
    const char* from;
    void moveTo(char* to) const
    {
#if defined(__SSE2__)
        for (size_t i = 0; i < kPiece; i += 16)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
#else
        std::memcpy(to, from, kPiece);
#endif
    }
    // One bit per byte, set for a line feed.
    uint64_t lineFeeds() const
    {
#if defined(__SSE2__)
        const __m128i lineFeed = _mm_set1_epi8('\n');
        uint64_t bits = 0;
        for (size_t i = 0; i < kPiece; i += 16) {
            __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
            bits |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeed))))
                    << i;
        }
        return bits;
#else
        uint64_t bits = 0;
        for (size_t i = 0; i < kPiece; ++i)
            bits |= static_cast<uint64_t>(from[i] == '\n') << i;
        return bits;
#endif
    }
};

}  // namespace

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
    size_t n = crt::fread(in_.data(), 1, kCopyBlock, input_.get());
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
    // The two characters before the piece looked at are kept in locals
    // while the block is made: stored byte by byte and read back as a pair,
    // the members would make the processor wait at every line end.
    char* o = out_.data();
    const char* in = in_.data();
    char beforeLast = beforeLast_;
    char last = last_;
    for (size_t k = 0; k < n; k += kPiece) {
        const size_t length = std::min(kPiece, n - k);
        Piece piece{in + k};
        uint64_t lineFeeds = piece.lineFeeds();
        if (length < kPiece)
            lineFeeds &= (uint64_t{1} << length) - 1;
        piece.moveTo(o);
        while (lineFeeds) {
            const auto at = static_cast<size_t>(std::countr_zero(lineFeeds));
            lineFeeds &= lineFeeds - 1;
            const char before = at >= 1 ? in[k + at - 1] : last;
            const char twoBefore = at >= 2 ? in[k + at - 2] : at == 1 ? last : beforeLast;
            if (before == '\r' && twoBefore == '\r')
                continue;
            o[at] = '\r';
            if (before != '\r') {  // a lone line feed
                o[at + 1] = '\r';
                o += 2;
            } else {
                o += 1;
            }
            Piece{in + k + at}.moveTo(o + at);
        }
        if (length >= 2) {
            beforeLast = in[k + length - 2];
            last = in[k + length - 1];
        } else {
            beforeLast = last;
            last = in[k];
        }
        o += length;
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
