/*
 * Formats the prepared input one document at a time: lead-in lines are written or dropped, body
 * lines are gathered in a paragraph buffer and written in the chosen layout, and the lines from a
 * separator on run to a form feed. All steps share one current line. Page handling may read ahead
 * and replace it, so its callers look at the line and the end-of-input flag again afterwards.
 */
#include "formatter/main_pass.h"

#include "formatter/layout_writers.h"
#include "formatter/markers.h"

#include <cctype>
#include <string>

namespace formatter {

namespace {

constexpr int kMostHeadsDropped = 6;
constexpr int kMostCitationLines = 22;

}  // namespace

MainPass::MainPass(const Settings& settings, LineReader& reader, Output& out, const RunningHeadTable& heads,
                   bool& atLineStart)
    : settings_(settings), reader_(reader), out_(out), heads_(heads), atLineStart_(atLineStart)
{}

void MainPass::run()
{
    while (!reader_.atEnd()) {
        readNext();
        heading_ = isFieldHeading(current_.view());
        document();
    }
}

// At the end of the input current_ is left empty and haveLine_ turns false; handlePageLine returns
// true even then, so its callers test haveLine_.
bool MainPass::readNext()
{
    haveLine_ = reader_.read(current_);
    return haveLine_;
}

void MainPass::writeBuffer() { writeOut(*buffer_, settings_, atLineStart_, out_); }

void MainPass::addEntry(std::string_view line)
{
    if (buffer_->full())
        writeBuffer();
    buffer_->add(line);
}

// A buffer just written holds one empty entry; the text goes into that one, since a further entry
// would leave an empty line ahead of it.
void MainPass::appendLine(std::string_view line)
{
    if (buffer_->holdsOnlyOneEmptyEntry())
        buffer_->append(line);
    else
        addEntry(line);
}

void MainPass::document()
{
    buffer_.emplace();
    bodyStarted_ = false;
    separatorSeen_ = false;
    if (settings_.documentIdLine) {
        std::string name = settings_.outputPath;
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        out_.unchecked("Document ID: " + name + "\n");
        out_.blankLine();
    }
    leadIn();
    body();
    tail();
    buffer_.reset();
}

// A field heading ends the loop, or keeps it from starting, with the heading still in current_,
// where body() takes it as its first entry.
void MainPass::leadIn()
{
    while (!heading_ && !bodyStarted_) {
        bool replaced = handlePageLine(false);
        if (!haveLine_)
            return;
        if (!bodyStarted_ && replaced && isFieldHeading(current_.view())) {
            heading_ = true;
            return;
        }
        if (!settings_.bodyOnly) {
            if (!bodyStarted_) {
                out_.line(current_.view());
            } else {
                buffer_->start(current_.view());
                writeBuffer();
            }
            current_.clear();
        }
        if (bodyStarted_)
            return;
        if (reader_.atEnd()) {
            // With bodyOnly the dropped line is still here, and body() would take it for text.
            current_.clear();
            return;
        }
        readNext();
        heading_ = isFieldHeading(current_.view());
    }
}

void MainPass::body()
{
    buffer_->start(current_.view());
    bool sentenceEnded = endsSentence(current_.view());
    while (!reader_.atEnd() && !separatorSeen_) {
        readNext();
        Line::Marks marks = current_.marks();
        if (marks.star && hasSeparator(current_.view())) {
            separatorSeen_ = true;
            break;
        }
        bool replaced = handlePageLine(sentenceEnded);
        if (!haveLine_)
            break;
        if (replaced) {
            marks = current_.marks();
            if (marks.star && hasSeparator(current_.view())) {
                separatorSeen_ = true;
                break;
            }
        }
        bool previousEnded = sentenceEnded;
        std::string_view line = current_.view();
        sentenceEnded = endsSentence(line);
        bool lineFeed = marks.lineFeed;
        // A line feed inside the line, or three blanks after a finished sentence, sets the line
        // off with an empty entry. If the previous sentence runs on, the line feeds are removed
        // and the line joins the buffer; otherwise they stay and the line starts a new buffer
        // below.
        if (lineFeed || (previousEnded && beginsWithThreeBlanks(line))) {
            addEntry({});
            if (lineFeed && !previousEnded) {
                deleteLineFeeds();
                line = current_.view();
                lineFeed = false;
            }
        }
        if (!line.empty() && !lineFeed) {
            appendLine(line);
        } else if (line.empty()) {
            writeBuffer();
            out_.emptyLine();
        } else {
            writeBuffer();
            buffer_->start(line);
        }
    }
}

// The separator line is still in current_ and comes first. With bodyOnly the lines are read but
// not written, so the next document still starts after the form feed.
void MainPass::tail()
{
    writeBuffer();
    out_.emptyLine();
    if (!separatorSeen_)
        return;
    for (;;) {
        if (!settings_.bodyOnly)
            out_.line(current_.view());
        if (current_.formFeed || reader_.atEnd())
            return;
        readNext();
    }
}

void MainPass::deleteLineFeeds()
{
    // n never passes i, so the text is packed in place. "A\n\nB" gives "A B": the first line feed
    // goes because another follows, the second becomes the blank. "A \nB" also gives "A B".
    int n = 0;
    for (int i = 0; i < current_.length; ++i) {
        char c = current_.text[i];
        if (c != '\n') {
            current_.text[n++] = c;
            continue;
        }
        bool betweenWords = n > 0 && current_.text[n - 1] != ' ' && i + 1 < current_.length &&
                            current_.text[i + 1] != ' ' && current_.text[i + 1] != '\n';
        if (betweenWords)
            current_.text[n++] = ' ';
    }
    current_.length = n;
}

// False leaves current_ untouched; true means a page line was consumed and current_ holds a later
// line, or nothing at the end of the input.
bool MainPass::handlePageLine(bool sentenceEnded)
{
    std::string_view line = current_.view();
    // When page lines and heads are both dropped and the sentence runs on, the buffer is kept so
    // the paragraph continues across the page.
    if (hasPageAbove60(line) && !(settings_.dropPageLines && settings_.dropRunningHeads && !sentenceEnded))
        writeBuffer();
    if (!isPageLine(line) || hasSeparator(line))
        return false;

    bool reflow = settings_.layout == Layout::Reflow;
    if ((!settings_.dropPageLines || !settings_.dropRunningHeads) && settings_.layout != Layout::Rewrapped)
        out_.blankLine();
    if (!settings_.dropRunningHeads && reflow)
        out_.blankLine();
    if (!settings_.dropPageLines) {
        out_.emptyLine();
        out_.line(line.substr(line.find("PAGE")));
    }

    if (!readNext())
        return true;
    if (isDocumentStart(current_.view())) {
        if (firstDocument_) {
            firstDocument_ = false;
        } else {
            writeBuffer();
            // The first call leaves one empty entry; writing it too puts an empty line before the
            // form feed.
            writeBuffer();
            out_.unchecked("\f");
        }
    }
    if (!isDateLine(current_.view())) {
        runningHeadsAfterPageLine();
        bodyStarted_ = true;
        return true;
    }
    if (settings_.bodyOnly)
        skipCitationBlocks();
    return true;
}

void MainPass::runningHeadsAfterPageLine()
{
    if (settings_.dropRunningHeads) {
        int dropped = 0;
        char unpaged[Line::kCapacity];
        auto isHead = [&] {
            std::string_view line = current_.view();
            // A line without a star has no paging to remove.
            return heads_.matchesWholeLine(line) || (line.find('*') != std::string_view::npos &&
                                                     heads_.matchesWholeLine(withoutStarPaging(line, unpaged)));
        };
        while (dropped < kMostHeadsDropped && isHead()) {
            ++dropped;
            if (!readNext())
                return;
        }
        if (dropped > 0 && current_.empty())
            out_.emptyLine();
        // A failed read leaves the line empty, so only the return ends this loop when the input
        // runs out.
        while (current_.empty())
            if (!readNext())
                return;
        return;
    }
    while (!current_.empty() && !beginsWithSeparator(current_.view())) {
        std::string_view head = current_.view();
        // One blank is added and at most one of the line's own is kept: "HEAD" comes out after one
        // blank, "   HEAD" after two.
        size_t lead = leadingBlanks(head);
        out_.emptyLine();
        out_.line(" " + std::string(head.substr(lead > 0 ? lead - 1 : 0)));
        if (!readNext())
            return;
    }
    if (current_.empty()) {
        out_.emptyLine();
        readNext();
    }
}

// The citation block of a date line at column 11 runs to a line holding
// "NUMBER OF " or "CITATION: " (22 lines at most); a "NUMBER OF " line is
// followed by one more, and then the next line is examined in its turn.
void MainPass::skipCitationBlocks()
{
    while (isDateLineAtColumn11(current_.view())) {
        // The date line is not counted; if no end is found, the 22nd line after it is the last one
        // skipped.
        for (int n = 0; n < kMostCitationLines; ++n) {
            if (!readNext())
                return;
            if (endsCitationBlock(current_.view()))
                break;
        }
        if (hasNumberOf(current_.view()) && !readNext())
            return;
        if (!readNext())
            return;
    }
}

}  // namespace formatter
