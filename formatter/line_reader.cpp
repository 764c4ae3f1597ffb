#include "formatter/line_reader.h"

#include "formatter/message_pump.h"
#include "formatter/result_codes.h"
#include "formatter/run_copy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace formatter {

namespace {

// The bytes that end a run of ordinary characters.
constexpr RunStops kRunStops = [] {
    RunStops stops{};
    stops[0] = stops[static_cast<unsigned char>('\r')] = stops[static_cast<unsigned char>('\f')] = true;
    return stops;
}();
constexpr unsigned char kHighestRunStop = '\r';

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
// the run up to the next of them moves in one go.
void LineReader::copyOrdinaryRun(Line& line)
{
    if (line.length >= kSoftLimit)
        return;
    const size_t most = std::min(filled_ - pos_, static_cast<size_t>(kSoftLimit - line.length));
    const size_t run = copyRun(line.text + line.length, data_ + pos_, most, kRunStops, kHighestRunStop);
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
