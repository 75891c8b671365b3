#include "app/core/SearchText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// The lower-case form of byte `b` whose preceding byte is `prev` (0 when
// none): ASCII letters, and the Latin letters of Windows-1252 by their second
// UTF-8 byte. A letter keeps its byte length.
inline unsigned char FoldByte(unsigned char b, unsigned char prev)
{
    if (b >= 'A' && b <= 'Z') return static_cast<unsigned char>(b + 0x20);
    if (prev == 0xC3) {
        // U+00C0..U+00DE, except U+00D7 (multiplication sign)
        if (b >= 0x80 && b <= 0x9E && b != 0x97) return static_cast<unsigned char>(b + 0x20);
    } else if (prev == 0xC5) {
        // U+0152 Œ, U+0160 Š, U+017D Ž
        if (b == 0x92 || b == 0xA0 || b == 0xBD) return static_cast<unsigned char>(b + 1);
    }
    return b;
}

// Lower-cases in place; `prev` is the byte before text[0] (0 when none).
void LowerCaseInPlace(std::string& s, unsigned char prev)
{
    for (char& c : s) {
        const auto b = static_cast<unsigned char>(c);
        c = static_cast<char>(FoldByte(b, prev));
        prev = b;
    }
}

std::string Folded(std::string_view text, std::size_t from)
{
    std::string s(text.substr(from));
    LowerCaseInPlace(s, from > 0 ? static_cast<unsigned char>(text[from - 1]) : 0);
    return s;
}

// A search for one text, ignoring case, that looks at each byte of the
// searched text a bounded number of times whatever the two texts hold
// (Knuth-Morris-Pratt over the lower-cased bytes, lower-cased as it goes, so
// nothing is copied). Between partial matches it skips quickly over bytes
// that cannot start one.
class TCaselessSearcher {
public:
    explicit TCaselessSearcher(std::string_view what) : needle_(LowerCaseText(what))
    {
        const std::size_t m = needle_.size();
        fail_.assign(m, 0);
        for (std::size_t i = 1, k = 0; i < m; ++i) {
            while (k > 0 && needle_[i] != needle_[k]) k = fail_[k - 1];
            if (needle_[i] == needle_[k]) ++k;
            fail_[i] = k;
        }
        if (m > 0) {
            const auto first = static_cast<unsigned char>(needle_[0]);
            for (int b = 0; b < 256; ++b) {
                const auto u = static_cast<unsigned char>(b);
                // Whatever byte comes before it, can `u` lower-case to `first`?
                canStart_[u] = FoldByte(u, 0) == first || FoldByte(u, 0xC3) == first || FoldByte(u, 0xC5) == first;
            }
        }
    }

    std::size_t size() const { return needle_.size(); }

    // Start of the first match at or after `from`, or npos.
    std::size_t Find(std::string_view text, std::size_t from) const
    {
        const std::size_t m = needle_.size();
        const std::size_t n = text.size();
        if (m == 0 || from > n || m > n - from) return std::string_view::npos;
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        const auto* want = reinterpret_cast<const unsigned char*>(needle_.data());
        std::size_t q = 0; // bytes of the needle matched so far
        for (std::size_t i = from; i < n; ++i) {
            if (q == 0) {
                while (i < n && !canStart_[bytes[i]]) ++i;
                if (i == n || n - i < m) return std::string_view::npos;
            }
            const unsigned char c = FoldByte(bytes[i], i > 0 ? bytes[i - 1] : 0);
            while (q > 0 && want[q] != c) q = fail_[q - 1];
            if (want[q] == c && ++q == m) return i + 1 - m;
        }
        return std::string_view::npos;
    }

private:
    std::string needle_;
    std::vector<std::size_t> fail_; // longest proper border of each prefix
    bool canStart_[256] = {};
};

bool IsLineBreakAt(std::string_view text, std::size_t i, std::size_t& length)
{
    if (text[i] == '\r') {
        length = (i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        return true;
    }
    if (text[i] == '\n') {
        length = 1;
        return true;
    }
    return false;
}

// Decimal integer, with optional blanks around it and an optional sign.
bool ParseLineNumber(std::string_view entry, long& value)
{
    std::size_t b = 0, e = entry.size();
    while (b < e && entry[b] == ' ') ++b;
    while (e > b && entry[e - 1] == ' ') --e;
    std::string s(entry.substr(b, e - b));
    if (s.empty()) return false;
    std::size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (i == s.size()) return false;
    for (std::size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtol(s.c_str(), &end, 10);
    return errno != ERANGE && end == s.c_str() + s.size();
}

// `pos`, or the start of the next character when `pos` falls inside one: a
// selection never cuts a UTF-8 character in two.
std::size_t CharBoundary(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
    return std::min(pos, text.size());
}

} // namespace

std::string LowerCaseText(std::string_view text) { return Folded(text, 0); }

std::optional<std::size_t> SearchFrom(std::string_view text, std::string_view what, std::size_t from)
{
    const std::size_t at = TCaselessSearcher(what).Find(text, from);
    if (at == std::string_view::npos) return std::nullopt;
    return at;
}

std::string NotFoundMessage(std::string_view what) { return "\"" + std::string(what) + "\" not found."; }

std::string ReplacementsMadeMessage(std::size_t count) { return std::to_string(count) + " replacements made."; }

TFindStep FindNext(std::string_view text, std::string_view what, std::size_t findStart, TFindDialog dialog)
{
    TFindStep step;
    if (what.empty()) return step;
    step.acted = true;
    if (const auto at = SearchFrom(text, what, findStart)) {
        step.found = true;
        step.selStart = *at;
        step.selLength = what.size();
        step.findStart = *at + what.size() + (dialog == TFindDialog::Replace ? 1 : 0);
    } else {
        step.message = NotFoundMessage(what);
        step.findStart = 0;
    }
    return step;
}

TReplaceStep ReplaceNext(std::string_view text, std::size_t selStart, std::size_t selLength, std::string_view what,
                         std::string_view with, std::size_t findStart)
{
    TReplaceStep step;
    if (what.empty()) return step;
    step.acted = true;
    selStart = std::min(selStart, text.size());
    selLength = std::min(selLength, text.size() - selStart);

    std::string changed;
    std::string_view after = text;
    std::size_t currentSelStart = selStart;
    if (selLength > 0) {
        // The selection is replaced whatever it holds; then the editor is left
        // with the replacement's length selected at FindStart.
        step.replaced = true;
        step.editStart = selStart;
        step.editLength = selLength;
        changed.reserve(text.size() - selLength + with.size());
        changed.append(text.substr(0, selStart));
        changed.append(with);
        changed.append(text.substr(selStart + selLength));
        after = changed;
        currentSelStart = CharBoundary(after, std::min(findStart, after.size()));
        step.selStart = currentSelStart;
        step.selLength = CharBoundary(after, currentSelStart + std::min(with.size(), after.size() - currentSelStart)) -
                         currentSelStart;
    } else {
        step.selStart = selStart;
        step.selLength = 0;
    }

    if (const auto at = SearchFrom(after, what, findStart)) {
        step.found = true;
        step.selStart = *at;
        step.selLength = what.size();
        step.findStart = *at + with.size() + 1;
    } else {
        step.message = NotFoundMessage(what);
        step.findStart = currentSelStart + with.size() + 1;
    }
    return step;
}

TReplaceAll ReplaceAll(std::string_view text, std::string_view what, std::string_view with)
{
    TReplaceAll result;
    if (what.empty()) return result;
    result.acted = true;
    const TCaselessSearcher searcher(what);
    std::size_t copied = 0;
    for (std::size_t at; (at = searcher.Find(text, copied)) != std::string_view::npos;) {
        if (result.count == 0) result.text.reserve(text.size());
        result.text.append(text.substr(copied, at - copied));
        result.text.append(with);
        result.lastEnd = result.text.size();
        copied = at + what.size();
        ++result.count;
    }
    result.text.append(text.substr(copied));
    result.message = ReplacementsMadeMessage(result.count);
    return result;
}

namespace {

// The lower-case form of byte `b` after byte `prev`, as LowerCaseText makes it.
inline unsigned char FoldedByte(unsigned char b, unsigned char prev)
{
    if (b >= 'A' && b <= 'Z') return static_cast<unsigned char>(b + 0x20);
    if (prev == 0xC3 && b >= 0x80 && b <= 0x9E && b != 0x97) return static_cast<unsigned char>(b + 0x20);
    if (prev == 0xC5 && (b == 0x92 || b == 0xA0 || b == 0xBD)) return static_cast<unsigned char>(b + 1);
    return b;
}

} // namespace

TOccurrences FindAllOccurrences(std::string_view text, std::string_view what)
{
    TOccurrences result;
    if (what.empty()) return result;
    result.acted = true;
    // Knuth-Morris-Pratt over the text lower-cased byte by byte as it goes:
    // every byte is looked at a bounded number of times, whatever the search
    // text repeats. Between partial matches, bytes that cannot start an
    // occurrence are skipped in a tight loop.
    const std::string needle = LowerCaseText(what);
    const auto* want = reinterpret_cast<const unsigned char*>(needle.data());
    const std::size_t m = needle.size();
    std::vector<std::size_t> border(m, 0);
    for (std::size_t i = 1, k = 0; i < m; ++i) {
        while (k > 0 && want[i] != want[k]) k = border[k - 1];
        if (want[i] == want[k]) ++k;
        border[i] = k;
    }
    bool canStart[256] = {};
    for (int b = 0; b < 256; ++b) {
        const auto u = static_cast<unsigned char>(b);
        canStart[u] = FoldedByte(u, 0) == want[0] || FoldedByte(u, 0xC3) == want[0] || FoldedByte(u, 0xC5) == want[0];
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t q = 0; // bytes of the search text matched so far
    for (std::size_t i = 0; i < n; ++i) {
        if (q == 0) {
            while (i < n && !canStart[bytes[i]]) ++i;
            if (n - i < m) break;
        }
        const unsigned char c = FoldedByte(bytes[i], i > 0 ? bytes[i - 1] : 0);
        while (q > 0 && want[q] != c) q = border[q - 1];
        if (want[q] == c) ++q;
        if (q == m) {
            // The next occurrence starts behind this one: none overlap.
            result.at.push_back(i + 1 - m);
            q = 0;
        }
    }
    result.message = ReplacementsMadeMessage(result.at.size());
    return result;
}

std::size_t CountLines(std::string_view text)
{
    std::size_t breaks = 0, length = 0;
    bool endsWithBreak = false;
    for (std::size_t i = 0; i < text.size(); i += length) {
        length = 1;
        endsWithBreak = IsLineBreakAt(text, i, length);
        if (endsWithBreak) ++breaks;
    }
    return text.empty() || endsWithBreak ? breaks : breaks + 1;
}

TGoToLine GoToLine(std::string_view entry, std::string_view text)
{
    TGoToLine result;
    if (entry.empty()) return result;
    long n = 0;
    if (!ParseLineNumber(entry, n)) {
        result.action = TGoToLineAction::NotANumber;
        result.message = "'" + std::string(entry) + "' is not a valid integer value.";
        return result;
    }
    result.line = n;
    const auto lines = static_cast<long long>(CountLines(text));
    if (n > lines - 1) {
        result.action = TGoToLineAction::OutOfRange;
        result.message = kLineOutOfRangeMessage;
        return result;
    }
    result.action = TGoToLineAction::Go;
    if (n <= 0) return result; // caret at the start of the text
    // The end of line n counted from 1 is where its (n-th) line break starts.
    long seen = 0;
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); i += length) {
        length = 1;
        if (IsLineBreakAt(text, i, length) && ++seen == n) {
            result.caret = i;
            break;
        }
    }
    return result;
}

TUndoState ApplyUndoEvent(TUndoState state, TUndoEvent event)
{
    switch (event) {
    case TUndoEvent::TextChanged:
    case TUndoEvent::Cut:
    case TUndoEvent::Paste:
        state.menuEnabled = true;
        state.buttonEnabled = true;
        break;
    case TUndoEvent::WholeTextCommandFinished: state.menuEnabled = false; break;
    }
    return state;
}

TUndoAction UndoClickAction(const TUndoState& state)
{
    return state.menuEnabled ? TUndoAction::UndoInEditor : TUndoAction::ShowCannotUndo;
}

TScreenRect PlaceOffMatch(const TScreenRect& dialog, const TScreenRect& match, const TScreenRect& area)
{
    const bool covers = dialog.x < match.x + match.width && match.x < dialog.x + dialog.width &&
                        dialog.y < match.y + match.height && match.y < dialog.y + dialog.height;
    if (!covers) return dialog;
    constexpr int kGap = 8;
    TScreenRect placed = dialog;
    const int below = match.y + match.height + kGap;
    const int above = match.y - kGap - dialog.height;
    if (below + dialog.height <= area.y + area.height)
        placed.y = below;
    else if (above >= area.y)
        placed.y = above;
    else if (match.x + match.width + kGap + dialog.width <= area.x + area.width)
        placed.x = match.x + match.width + kGap; // too tall for either side: beside it
    else if (match.x - kGap - dialog.width >= area.x)
        placed.x = match.x - kGap - dialog.width;
    return placed;
}
