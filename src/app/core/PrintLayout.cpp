/*
 * Breaks a header and a text into lines that fit the page width and stacks them on pages.
 * LayoutPrintPages wraps the header, then each line of the text, with a TLineWrapper and passes
 * the results in print order to one TPager, which sets their y and opens pages as the height runs
 * out. The header is laid out once, so later pages hold body lines only. PrintLineColumns turns a
 * finished line back into plain text.
 */
#include "app/core/PrintLayout.h"

#include <algorithm>

namespace {

// Length in bytes of the character that starts at text[i]: a UTF-8 lead
// byte with the continuation bytes it announces (as many as follow), or one
// byte that starts no valid sequence, a stray continuation byte included.
// Every byte belongs to exactly one character, so nothing is dropped.
std::size_t CharacterLength(std::string_view text, std::size_t i)
{
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t want = 0;
    if (b >= 0xC2 && b <= 0xDF)
        want = 1;
    else if (b >= 0xE0 && b <= 0xEF)
        want = 2;
    else if (b >= 0xF0 && b <= 0xF4)
        want = 3;
    // Starting at 1 keeps the loops that advance by this length from standing still. A sequence
    // cut short ends early: E2 82 followed by "A" gives 2.
    std::size_t n = 1;
    while (n <= want && i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

int CountCharacters(std::string_view text)
{
    int n = 0;
    for (std::size_t i = 0; i < text.size(); i += CharacterLength(text, i)) ++n;
    return n;
}

// Byte offsets of the character starts of `text`, and its end.
std::vector<std::size_t> CharacterBounds(std::string_view text)
{
    std::vector<std::size_t> bounds;
    bounds.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); i += CharacterLength(text, i)) bounds.push_back(i);
    // The end offset lets character k be sliced as bounds[k] to bounds[k + 1], the last one
    // included; the number of characters is therefore size() - 1.
    bounds.push_back(text.size());
    return bounds;
}

// Wraps one line at a time at any character, not only at blanks. It keeps references to the
// options and their measure function, so the options must outlive it.
class TLineWrapper {
public:
    TLineWrapper(const TPrintLayoutOptions& options, bool header)
        : options_(options), header_(header), measure_(header ? options.measureHeader : options.measureBody)
    {
    }

    std::vector<TPrintLine> Wrap(std::string_view line)
    {
        out_.clear();
        // There is at least one line from the start, so an empty line of text still takes its
        // height on the page.
        out_.push_back(NewLine());
        x_ = 0;
        std::size_t start = 0;
        for (bool first = true;; first = false) {
            const std::size_t tab = line.find('\t', start);
            const std::string_view piece =
                line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
            if (!first) AdvanceToTabStop();
            Place(piece);
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
        // Leaves out_ moved from; the clear() at the start of the next call makes it usable again.
        return std::move(out_);
    }

private:
    TPrintLine NewLine() const
    {
        TPrintLine l;
        l.header = header_;
        return l;
    }

    void BreakLine()
    {
        out_.push_back(NewLine());
        x_ = 0;
    }

    // Without a measure function widths are counted in characters, and x, tabWidth and pageWidth
    // are then columns.
    int Width(std::string_view text) const { return measure_ ? measure_(text) : CountCharacters(text); }

    void AdvanceToTabStop()
    {
        const int step = std::max(1, options_.tabWidth);
        // A tab moves at least one unit: with a step of 8, x 5 goes to 8 and x 8 to 16. A step of
        // 0 would divide by zero, hence the minimum of 1.
        const int stop = (x_ / step + 1) * step;
        if (stop > options_.pageWidth)
            BreakLine();
        else
            x_ = stop;
    }

    // Puts text without tabs at the current position, continuing on new
    // lines where it does not fit.
    void Place(std::string_view text)
    {
        if (text.empty()) return;
        const std::vector<std::size_t> bounds = CharacterBounds(text);
        const std::size_t chars = bounds.size() - 1;
        std::size_t from = 0; // index into bounds
        while (from < chars) {
            auto fits = [&](std::size_t count) {
                const std::string_view part = text.substr(bounds[from], bounds[from + count] - bounds[from]);
                return x_ + Width(part) <= options_.pageWidth;
            };
            // Widest prefix that fits: grow by doubling, then halve the gap.
            const std::size_t left = chars - from;
            // `good` is a count that fits and `bad` one that does not; left + 1 stands for "past
            // the end". With 10 characters left and room for 6, probes 1, 2 and 4 fit and 8 fails,
            // then 6 fits and 7 fails. This relies on a longer prefix never being narrower.
            std::size_t good = 0, bad = left + 1;
            for (std::size_t k = 1;; k *= 2) {
                const std::size_t probe = std::min(k, left);
                if (!fits(probe)) {
                    bad = probe;
                    break;
                }
                good = probe;
                if (probe == left) break;
            }
            while (bad - good > 1) {
                const std::size_t mid = good + (bad - good) / 2;
                if (fits(mid))
                    good = mid;
                else
                    bad = mid;
            }
            if (good == 0) {
                // Nothing fits behind the earlier text, so the same character is tried again on a
                // fresh line.
                if (x_ > 0) {
                    BreakLine();
                    continue;
                }
                // Without this step `from` would never advance and the loop would not end.
                good = 1; // not even one character fits: print it anyway
            }
            const std::string_view part = text.substr(bounds[from], bounds[from + good] - bounds[from]);
            out_.back().runs.push_back(TPrintRun{x_, std::string(part)});
            x_ += Width(part);
            from += good;
            // Breaks only when characters remain, so text that exactly fills the line leaves no
            // empty line behind it.
            if (from < chars) BreakLine();
        }
    }

    const TPrintLayoutOptions& options_;
    bool header_;
    const std::function<int(std::string_view)>& measure_;
    std::vector<TPrintLine> out_;
    int x_ = 0;
};

// Stacks lines downwards in the order they are added. The constructor makes the first page, so
// pages_.back() is valid until Take() hands the pages over, which has to be the last call.
class TPager {
public:
    explicit TPager(int pageHeight) : pageHeight_(pageHeight) { pages_.emplace_back(); }

    void Add(TPrintLine line, int height)
    {
        // With a height of 100 and lines of 30, y runs 0, 30, 60 and the fourth line opens a new
        // page. A line taller than the page stays on an empty one, since a new page would give it
        // no more room.
        if (y_ + height > pageHeight_ && !pages_.back().lines.empty()) {
            pages_.emplace_back();
            y_ = 0;
        }
        line.y = y_;
        pages_.back().lines.push_back(std::move(line));
        y_ += height;
    }

    std::vector<TPrintPage> Take() { return std::move(pages_); }

private:
    int pageHeight_;
    int y_ = 0;
    std::vector<TPrintPage> pages_;
};

} // namespace

std::string PrintHeaderLine(std::string_view documentPath, std::string_view dateText)
{
    return std::string(documentPath) + "  -  Quillet " + std::string(dateText);
}

std::vector<TPrintPage> LayoutPrintPages(std::string_view header, std::string_view text,
                                         const TPrintLayoutOptions& options)
{
    TPager pager(options.pageHeight);
    TLineWrapper headerWrapper(options, true);
    for (TPrintLine& l : headerWrapper.Wrap(header)) pager.Add(std::move(l), options.headerLineHeight);
    TPrintLine gap;
    gap.header = true;
    // An empty line of header height separates the header from the text.
    pager.Add(std::move(gap), options.headerLineHeight);

    TLineWrapper bodyWrapper(options, false);
    std::size_t start = 0;
    // A break at the very end adds no line: "a\n" gives one and "a\n\n" two. Empty text leaves
    // just the header and the gap.
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        std::size_t next;
        if (end == std::string_view::npos) {
            end = text.size();
            next = end;
        } else {
            // CR LF is skipped as one break; taken singly it would give an extra empty line.
            next = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
        }
        for (TPrintLine& l : bodyWrapper.Wrap(text.substr(start, end - start)))
            pager.Add(std::move(l), options.bodyLineHeight);
        start = next;
    }
    return pager.Take();
}

std::string PrintLineColumns(const TPrintLine& line)
{
    std::string out;
    int column = 0;
    for (const TPrintRun& run : line.runs) {
        // Blanks fill the gap up to a run's start: a run at x 8 after "ab" gets 6. This takes x as
        // a column, which holds when the line was laid out without a measure function.
        if (run.x > column) {
            out.append(static_cast<std::size_t>(run.x - column), ' ');
            column = run.x;
        }
        out += run.text;
        // Counts characters, not bytes, to match how x was counted.
        column += CountCharacters(run.text);
    }
    return out;
}
