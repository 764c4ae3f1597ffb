#include "formatter/line_reader.h"

#include "formatter/message_pump.h"

namespace formatter {

bool LineReader::fill()
{
    pos_ = 0;
    filled_ = input_ ? crt::fread(block_, 1, kBlock, input_) : 0;
    return filled_ > 0;
}

bool LineReader::read(Line& line)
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
    clean(line);
    pumpMessages();
    return true;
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
