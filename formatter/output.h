// The output file as the writers use it. A write of a line is checked: when
// the stream reports a failure (this write's or an earlier unchecked one's,
// since the runtime's error stays set) the call ends with code 7. Blank
// lines, form feeds and the heading line are written unchecked.
#pragma once

#include "formatter/result_codes.h"
#include "platform/kernel/crt.h"

#include <string_view>

namespace formatter {

class Output {
public:
    explicit Output(crt::FILE* file) : file_(file) {}

    // The text and a line end.
    void line(std::string_view text)
    {
        put(text);
        crt::fputc('\n', file_);
        check();
    }
    // The text without a line end.
    void text(std::string_view text)
    {
        put(text);
        check();
    }
    void unchecked(std::string_view text) { put(text); }
    void emptyLine() { unchecked("\n"); }
    void blankLine() { unchecked(" \n"); }

    // A table row the reflow writer left without a line end is open until
    // the next write, which must not run on into its last column.
    void markRowOpen() { rowOpen_ = true; }
    bool rowOpen() const { return rowOpen_; }

private:
    void put(std::string_view text)
    {
        rowOpen_ = false;
        crt::fwrite(text.data(), 1, text.size(), file_);
    }
    void check()
    {
        if (crt::ferror(file_))
            throw Failure{kWriteFailed};
    }

    crt::FILE* file_;
    bool rowOpen_ = false;
};

}  // namespace formatter
