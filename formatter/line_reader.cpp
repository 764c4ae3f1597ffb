#include "formatter/line_reader.h"

#include "formatter/message_pump.h"
#include "formatter/result_codes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace formatter {

namespace {

// The bytes that end a run of ordinary characters.
constexpr auto kRunStops = [] {
    std::array<bool, 256> stops{};
    stops[0] = stops[static_cast<unsigned char>('\r')] = stops[static_cast<unsigned char>('\f')] = true;
    return stops;
}();

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

// The high bit of the first byte of the word (in memory order) below 14, as
// the stops (NUL, form feed, CR) are, is the lowest bit set; bits above it
// may be set without meaning.
constexpr uint64_t bytesBelow14(uint64_t word) { return (word - kOnes * 14) & ~word & kHighs; }
size_t firstMarked(uint64_t marks) { return static_cast<size_t>(std::countr_zero(marks)) / 8; }

}  // namespace

bool LineReader::fill()
{
    pos_ = 0;
    filled_ = 0;
    if (!textEnded_ && pieces_) {
        std::string_view piece = pieces_->next();
        data_ = piece.data();
        filled_ = piece.size();
    } else if (!textEnded_ && input_) {
        filled_ = crt::fread(block_, 1, kBlock, input_);
        if (crt::ferror(input_))
            throw Failure{kCannotOpen};  // a text cut short is no success
    }
    if (dosText_ && filled_ > 0)
        if (const void* ctrlZ = std::memchr(data_, 0x1A, filled_)) {
            filled_ = static_cast<size_t>(static_cast<const char*>(ctrlZ) - data_);
            textEnded_ = true;
        }
    return filled_ > 0;
}

bool LineReader::read(Line& line)
{
    if (!readWithoutPump(line))
        return false;
    pumpMessages();
    return true;
}

bool LineReader::readWithoutPump(Line& line)
{
    line.clear();
    prime();
    if (lookAhead_ == kEnd)
        return false;
    int c = lookAhead_;
    while (c != kEnd && c != '\r' && c != '\f') {
        if (line.length >= Line::kCapacity || (line.length >= kSoftLimit && c == ' '))
            break;
        line.text[line.length++] = static_cast<char>(c);
        copyOrdinaryRun(line);
        if (takeCopysLineEnd())
            goto ended;
        c = next();
    }
    while (c == '\r' || c == '\f') {
        if (c == '\f')
            line.formFeed = true;
        c = next();
    }
    while (c == '\n')
        c = next();
    lookAhead_ = c;
ended:
    clean(line);
    return true;
}

// Below the soft limit only a CR, a form feed or a NUL can stop the line, so
// the run up to the next of them moves in one go: sixteen bytes at a time
// where the processor compares that many at once, else eight at a time,
// each word looked at for any byte below 14 (the stops are), a tab or a
// line feed found that way copied and passed over.
void LineReader::copyOrdinaryRun(Line& line)
{
    if (line.length >= kSoftLimit)
        return;
    const char* from = data_ + pos_;
    char* to = line.text + line.length;
    size_t most = std::min(filled_ - pos_, static_cast<size_t>(kSoftLimit - line.length));
    size_t run = 0;
#if defined(__SSE2__)
    // Bytes up to 13 are marked (the stops are among them); a tab or a line
    // feed so marked is copied and passed over.
    const __m128i thirteen = _mm_set1_epi8(13);
    while (run + 16 <= most) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + run));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + run), bytes);
        __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(bytes, thirteen), bytes);
        if (int marks = _mm_movemask_epi8(low)) {
            run += static_cast<size_t>(std::countr_zero(static_cast<unsigned>(marks)));
            if (kRunStops[static_cast<unsigned char>(from[run])]) {
                line.length += static_cast<int>(run);
                pos_ += run;
                return;
            }
            ++run;
            continue;
        }
        run += 16;
    }
#endif
    while (run + 8 <= most) {
        uint64_t word;
        std::memcpy(&word, from + run, sizeof word);
        std::memcpy(to + run, &word, sizeof word);
        uint64_t marks = bytesBelow14(word);
        if (!marks) {
            run += 8;
            continue;
        }
        run += firstMarked(marks);
        if (kRunStops[static_cast<unsigned char>(from[run])])
            break;
        ++run;
    }
    if (run + 8 > most)
        while (run < most && !kRunStops[static_cast<unsigned char>(from[run])]) {
            to[run] = from[run];
            ++run;
        }
    line.length += static_cast<int>(run);
    pos_ += run;
}

void LineReader::clean(Line& line)
{
    int n = line.length;
    auto removable = [](unsigned char c) { return c <= 32 || c >= 127; };
    while (n > 0 && removable(static_cast<unsigned char>(line.text[n - 1])))
        --n;
    // Blanks only give an empty line, which the trailing rule already does.
    line.length = n;
}

}  // namespace formatter
