// The line reader: the next line of a prepared input, with one character of
// look-ahead kept from one line to the next.
//
// A line takes characters until the look-ahead is a carriage return or a
// form feed, or the input ends; a line feed does not end a line and stays in
// it. A line holds at most 229 characters, and once it holds 199 it also
// ends before the next blank, which begins the following line. Then a run of
// carriage returns and form feeds is skipped, and after it a run of line
// feeds; a form feed among them sets the line's form-feed flag. The line is
// cleaned: blanks only become empty, otherwise trailing characters up to 32,
// 127 and above 127 go.
//
// Two bytes need a word: a NUL is no text and would end the line as a string,
// so the reader passes over it; a byte 255 is an ordinary character (it is
// "y" with diaeresis in the ANSI set), so it is kept and never taken for the
// end of the input.
#pragma once

#include "formatter/line.h"
#include "platform/kernel/crt.h"

#include <cstddef>
#include <string_view>

namespace formatter {

class LineReader {
public:
    static constexpr int kSoftLimit = 199;

    // How the stream's bytes become characters. AsGiven: as the stream hands
    // them over (a text-mode stream has applied the DOS text rules already).
    // DosText: the stream is a binary one and the reader applies the rules
    // as it goes: CR LF reads as one line feed, and Ctrl-Z ends the text.
    // Done here, the rules cost nothing beyond the look at each carriage
    // return that ends a line anyway.
    enum class Reading { AsGiven, DosText };

    // Where the bytes come from when no stream holds them: pieces of memory,
    // each valid until the next is asked for; an empty piece ends the input.
    class Pieces {
    public:
        virtual std::string_view next() = 0;

    protected:
        ~Pieces() = default;
    };

    explicit LineReader(crt::FILE* input, Reading reading = Reading::AsGiven)
        : input_(input), dosText_(reading == Reading::DosText)
    {}
    LineReader(Pieces& pieces, Reading reading) : pieces_(&pieces), dosText_(reading == Reading::DosText) {}
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // True when no line is left.
    bool atEnd()
    {
        prime();
        return lookAhead_ == kEnd;
    }
    // Reads the next line and runs the message pump; false (and an empty
    // line) when the input had already ended.
    bool read(Line& line);
    // The same without the pump, for a caller that runs it itself.
    bool readWithoutPump(Line& line);

private:
    static constexpr int kNothingRead = 0;  // the look-ahead at the start of a pass
    static constexpr int kEnd = -1;
    static constexpr size_t kBlock = 61440;

    void prime()
    {
        if (lookAhead_ == kNothingRead)
            lookAhead_ = next();
    }
    int next()
    {
        for (;;) {
            if (pos_ == filled_ && !fill())
                return kEnd;
            auto c = static_cast<unsigned char>(data_[pos_++]);
            if (c == '\r' && dosText_ && takeLineFeed())
                return '\n';
            if (c != 0)
                return c;
        }
    }
    // After a carriage return: takes the line feed that follows it, if one does.
    bool takeLineFeed()
    {
        if (pos_ == filled_ && !fill())
            return false;
        if (data_[pos_] != '\n')
            return false;
        ++pos_;
        return true;
    }
    bool fill();
    void copyOrdinaryRun(Line& line);
    // The temporary copy ends every line in CR CR LF, which reads as a
    // carriage return and a line feed: the line ends there, and when an
    // ordinary character follows, it is the look-ahead, taken here at once.
    bool takeCopysLineEnd()
    {
        if (!dosText_ || filled_ - pos_ < 4 || data_[pos_] != '\r' || data_[pos_ + 1] != '\r' ||
            data_[pos_ + 2] != '\n')
            return false;
        auto after = static_cast<unsigned char>(data_[pos_ + 3]);
        if (after == '\r' || after == '\f' || after == '\n' || after == 0)
            return false;
        lookAhead_ = after;
        pos_ += 4;
        return true;
    }
    static void clean(Line& line);

    crt::FILE* input_ = nullptr;
    Pieces* pieces_ = nullptr;
    bool dosText_;
    bool textEnded_ = false;  // a Ctrl-Z was met (DosText)
    int lookAhead_ = kNothingRead;
    const char* data_ = block_;  // the block, or the piece being read
    char block_[kBlock];
    size_t pos_ = 0;
    size_t filled_ = 0;
};

}  // namespace formatter
