#include "formatter/prepass_while_copying.h"

#include "formatter/line_reader.h"
#include "formatter/running_head_prepass.h"

#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace formatter {

namespace {

// The copy as it is made: the block made last and how far it has been read.
class CopyCursor {
public:
    explicit CopyCursor(TemporaryCopy& copy) : copy_(copy) {}

    // Makes blocks until there is a byte to read; false once the input has
    // ended and every byte was read.
    bool ready()
    {
        while (pos_ == block_.size()) {
            block_ = copy_.nextBlock();
            pos_ = 0;
            if (block_.empty())
                return false;
        }
        return true;
    }
    const char* at() const { return block_.data() + pos_; }
    size_t left() const { return block_.size() - pos_; }
    void pass(size_t n) { pos_ += n; }

private:
    TemporaryCopy& copy_;
    std::string_view block_;
    size_t pos_ = 0;
};

// The copy from the cursor through its next line feed, or to its end, as
// the pieces of a line reader; the cursor stands after them when they end.
class UpToLineFeed : public LineReader::Pieces {
public:
    explicit UpToLineFeed(CopyCursor& cursor) : cursor_(cursor) {}

    std::string_view next() override
    {
        if (passedLineFeed_ || !cursor_.ready())
            return {};
        const char* from = cursor_.at();
        const void* lf = std::memchr(from, '\n', cursor_.left());
        size_t n = lf ? static_cast<size_t>(static_cast<const char*>(lf) - from) + 1 : cursor_.left();
        passedLineFeed_ = lf != nullptr;
        cursor_.pass(n);
        return {from, n};
    }

private:
    CopyCursor& cursor_;
    bool passedLineFeed_ = false;
};

// The length of the line that begins at `p` when it is the common one: at
// most 199 characters, none a NUL, a form feed or a carriage return, then
// CR CR LF, all within the `left` bytes. npos otherwise.
constexpr size_t kNotCommon = static_cast<size_t>(-1);
size_t commonLineLength(const char* p, size_t left)
{
    const size_t most = std::min<size_t>(left, LineReader::kSoftLimit + 1);  // where the CR may stand
    size_t i = 0;
    while (i < most) {
#if defined(__SSE2__)
        if (i + 16 <= left) {
            // Bytes up to 13 are marked: the stops and the line feed are among them.
            const __m128i thirteen = _mm_set1_epi8(13);
            __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(bytes, thirteen), bytes);
            unsigned marks = static_cast<unsigned>(_mm_movemask_epi8(low));
            if (!marks) {
                i += 16;
                continue;
            }
            i += static_cast<size_t>(std::countr_zero(marks));
            if (i >= most)
                return kNotCommon;
        }
#endif
        auto c = static_cast<unsigned char>(p[i]);
        if (c == '\r')
            return i + 2 < left && p[i + 1] == '\r' && p[i + 2] == '\n' ? i : kNotCommon;
        if (c == 0 || c == '\n' || c == '\f')
            return kNotCommon;
        ++i;
    }
    return kNotCommon;
}

// The line as the reader cleans it: trailing characters up to 32, 127 and
// above 127 go.
std::string_view cleaned(const char* p, size_t n)
{
    while (n > 0 && (static_cast<unsigned char>(p[n - 1]) <= 32 || static_cast<unsigned char>(p[n - 1]) >= 127))
        --n;
    return {p, n};
}

}  // namespace

PrepassResult collectRunningHeadsWhileCopying(TemporaryCopy& copy, RunningHeadTable& table)
{
    RunningHeadCollector collector(table);
    CopyCursor cursor(copy);
    uint64_t lines = 0;
    bool taking = true;
    while (taking && cursor.ready()) {
        if (size_t length = commonLineLength(cursor.at(), cursor.left()); length != kNotCommon) {
            ++lines;
            const std::string_view raw(cursor.at(), length);
            if (!collector.passesOver(raw))
                taking = collector.take(cleaned(raw.data(), raw.size()));
            cursor.pass(length + 3);
            continue;
        }
        UpToLineFeed pieces(cursor);
        LineReader reader(pieces, LineReader::Reading::DosText);
        Line line;
        while (taking && reader.readWithoutPump(line)) {
            ++lines;
            taking = collector.take(line.view());
        }
    }
    copy.finish();
    return {collector.result(), lines};
}

}  // namespace formatter
