/*
 * Turns a text into positioned lines. Prefix marks are resolved first, then the text is cut into
 * spans: one for DT_SINGLELINE, otherwise one per paragraph, wrapped further with DT_WORDBREAK.
 * Each span is measured into a line and aligned in the rectangle. Spans are only indices into the
 * prefix-free text, while the finished lines hold copies, so the result does not depend on the
 * source.
 */
#include "platform/gdi/text_layout.h"

#include "platform/gdi/gdi_constants.h"

#include <algorithm>

namespace platform::gdi {

namespace {

// Half-open range of indices; begin equal to end is a blank line, which still takes up a line's
// height.
struct Span {
    size_t begin;
    size_t end;
};

// Keeps references to the source and the measure, so both must outlive it. tabWidth must not be
// zero, as advanceFrom divides by it.
class Layouter {
public:
    Layouter(const PrefixedText& source, bool expandTabs, int tabWidth, const TextMeasure& measure)
        : src_(source), expandTabs_(expandTabs), tabWidth_(tabWidth), measure_(measure)
    {}

    int advanceFrom(int x, char c) const
    {
        if (c == '\t' && expandTabs_)
            return (x / tabWidth_ + 1) * tabWidth_;
        return x + measure_.advance(static_cast<unsigned char>(c));
    }

    LaidOutLine line(Span s) const
    {
        LaidOutLine out;
        // Restarts at zero for each line, so tab stops count from the line's own start.
        int x = 0;
        for (size_t i = s.begin; i < s.end; ++i) {
            out.text.push_back(src_.text[i]);
            out.underlined.push_back(src_.underlined[i]);
            out.offsets.push_back(x);
            x = advanceFrom(x, src_.text[i]);
        }
        out.width = x;
        return out;
    }

    // Breaks a paragraph into lines no wider than `width` at spaces; the
    // spaces at a break belong to no line.
    std::vector<Span> wrap(Span p, int width) const
    {
        std::vector<Span> lines;
        const std::string& t = src_.text;
        size_t pos = p.begin;
        // Runs at least once, so an empty paragraph still yields one empty span.
        do {
            // breakAt: the first space after the last word that fitted;
            // resume: where the word after that space starts.
            size_t start = pos, breakAt = std::string::npos, resume = p.end, end = p.end, next = p.end;
            bool content = false;
            int x = 0;
            for (size_t j = start; j < p.end; ++j) {
                char c = t[j];
                int nx = advanceFrom(x, c);
                if (c == ' ') {
                    // Only the first space after a word is a break point. Leading spaces set none,
                    // so they stay on the line and a break always leaves a word behind it, which
                    // keeps the loop moving forward.
                    if (content && t[j - 1] != ' ')
                        breakAt = j;
                    x = nx;
                    continue;
                }
                if (j > start && t[j - 1] == ' ')
                    resume = j;
                // At 5 pixels a character and width 25, "aa bb cc" reaches exactly 25 after "bb"
                // and 35 at the first "c", so the line ends at 5 and the next starts at 6. Spaces
                // are never tested against the width.
                if (nx > width && content && breakAt != std::string::npos) {
                    end = breakAt;
                    next = resume;
                    break;
                }
                content = true;
                x = nx;
            }
            lines.push_back({start, end});
            pos = next;
        } while (pos < p.end);
        return lines;
    }

private:
    const PrefixedText& src_;
    bool expandTabs_;
    int tabWidth_;
    const TextMeasure& measure_;
};

// CR, LF and the pair CR LF each end one paragraph. A break at the very end leaves an empty last
// paragraph: "a" with CR LF gives 0 to 1 and 3 to 3.
std::vector<Span> paragraphs(const std::string& t)
{
    std::vector<Span> out;
    size_t start = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '\r' && t[i] != '\n')
            continue;
        out.push_back({start, i});
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    out.push_back({start, t.size()});
    return out;
}

}  // namespace

TextLayout layoutText(std::string_view text, UINT format, const Box& rect, const TextMeasure& measure)
{
    // With DT_TABSTOP the high byte is the tab size, not flags.
    int tabCharacters = kDefaultTabCharacters;
    if (format & DT_TABSTOP) {
        int size = (format >> 8) & 0xFF;
        // A size of zero keeps the default. Size 3 at an average width of 7 puts stops 21 pixels
        // apart.
        if (size > 0)
            tabCharacters = size;
        // Keeps the bits of the tab size from being read as DT_NOPREFIX below.
        format &= 0xFF;
    }
    PrefixedText source = (format & DT_NOPREFIX) ? withoutPrefixes(text) : parsePrefixes(text);
    Layouter layouter(source, (format & DT_EXPANDTABS) != 0, std::max(1, tabCharacters * measure.averageWidth),
                      measure);

    std::vector<Span> spans;
    if (!source.text.empty()) {
        if (format & DT_SINGLELINE) {
            spans.push_back({0, source.text.size()});
        } else {
            for (Span p : paragraphs(source.text)) {
                if (format & DT_WORDBREAK) {
                    auto wrapped = layouter.wrap(p, rect.width());
                    spans.insert(spans.end(), wrapped.begin(), wrapped.end());
                } else {
                    spans.push_back(p);
                }
            }
        }
    }

    TextLayout out;
    int widest = 0;
    int y = rect.top;
    for (Span s : spans) {
        LaidOutLine line = layouter.line(s);
        if (format & DT_CENTER)
            line.x = rect.left + (rect.width() - line.width) / 2;
        else if (format & DT_RIGHT)
            line.x = rect.right - line.width;
        else
            line.x = rect.left;
        line.y = y;
        y += measure.lineHeight;
        widest = std::max(widest, line.width);
        out.lines.push_back(std::move(line));
    }
    int height = static_cast<int>(out.lines.size()) * measure.lineHeight;
    out.result = height;
    if ((format & DT_SINGLELINE) && !out.lines.empty() && (format & (DT_VCENTER | DT_BOTTOM))) {
        int top = (format & DT_BOTTOM) ? rect.bottom - measure.lineHeight
                                       : rect.top + (rect.height() - measure.lineHeight) / 2;
        out.lines.front().y = top;
        // The distance from the rectangle's top to the text's bottom. For top 10, bottom 50 and
        // line height 16, centring puts the line at 22 and returns 28; DT_BOTTOM, which wins if
        // both are set, puts it at 34 and returns 40. The extent below still uses the plain
        // height.
        out.result = top - rect.top + measure.lineHeight;
    }
    out.extent = {rect.left, rect.top, rect.left + widest, rect.top + height};
    return out;
}

}  // namespace platform::gdi
