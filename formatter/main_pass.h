// The main pass: reads the prepared input document by document and writes
// each one's lead-in, body and tail.
//
// A document's lead-in runs until a field heading or a page line opens its
// body; the body joins screen lines into paragraphs and hands them to the
// layout writer; the tail, from a document separator on, is copied as it is
// up to the first line that a form feed ended. Page lines, with the running
// heads or the citation block after them, are handled wherever they come.
//
// Where the steps leave a choice open this pass takes the one that loses no
// text and writes no line twice:
// - A line that the page-line handling leaves as the current line in the
//   lead-in is tested for a field heading, so a heading right after a
//   citation block opens the body instead of being passed over.
// - When the input ends inside the lead-in, its last line is a lead-in line
//   like the others (written as it is, or dropped for body only); the body
//   then starts empty.
// - The empty line that ends a run of kept running heads has had its empty
//   output line, so the handling moves on to the line after it.
// - A line-feed break after a line that did not end a sentence deletes the
//   line's line feeds; one that stood between two words leaves a blank, so
//   the words stay apart.
// - When the body ends at the end of the input, its last line is already in
//   the paragraph, so the tail copies nothing; the tail copies from the
//   separator line only.
#pragma once

#include "formatter/line_reader.h"
#include "formatter/output.h"
#include "formatter/paragraph_buffer.h"
#include "formatter/running_head_table.h"
#include "formatter/settings.h"

#include <optional>

namespace formatter {

class MainPass {
public:
    // `heads` is the pre-pass table (empty when running heads are kept);
    // `atLineStart` the reflow writer's flag in the library's data segment.
    MainPass(const Settings& settings, LineReader& reader, Output& out, const RunningHeadTable& heads,
             bool& atLineStart);

    // Throws Failure with kWriteFailed or kOutOfMemory.
    void run();

private:
    void document();
    void leadIn();
    void body();
    void tail();
    // Page-line handling on the current line; `sentenceEnded` is whether
    // the last body line ended a sentence (false in the lead-in). True when
    // it read further lines, so the current line is a new one.
    bool handlePageLine(bool sentenceEnded);
    void runningHeadsAfterPageLine();
    void skipCitationBlocks();

    // The next line into the current one; false (current empty) at the end.
    bool readNext();
    void writeBuffer();
    void addEntry(std::string_view line);
    void appendLine(std::string_view line);
    void deleteLineFeeds();

    const Settings& settings_;
    LineReader& reader_;
    Output& out_;
    const RunningHeadTable& heads_;
    bool& atLineStart_;

    Line current_;
    bool haveLine_ = false;  // false once a read found the input at its end
    bool heading_ = false;
    bool bodyStarted_ = false;
    bool separatorSeen_ = false;
    bool firstDocument_ = true;
    std::optional<ParagraphBuffer> buffer_;  // allocated for each document
};

}  // namespace formatter
