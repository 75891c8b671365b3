#include "convert/core/LineConversions.h"

#include <algorithm>
#include <cstring>

#include "platform/AsciiCase.h"
#include "convert/core/TextLines.h"
#include "editing/core/MarkupCase.h"

void JoinSelectedLines(std::string_view text, std::size_t selStart, std::size_t selLength, TTextReplacement& r)
{
    const std::size_t n = text.size();
    const std::size_t p = std::min(selStart, n);
    const std::size_t e = std::min(n, p + std::min(selLength, n - p));
    r.changed = false;
    // The caret stays at the selection start (after the blank, when the
    // selection starts inside a CR LF).
    r.caret = p;
    // A CR LF pair cut by the selection start is joined as a whole.
    std::size_t start = p;
    if (start > 0 && start < e && text[start] == '\n' && text[start - 1] == '\r') --start;
    r.start = start;
    r.length = e - start;
    // Each break becomes one blank, so the result is never longer.
    r.text.resize(e - start);
    char* out = r.text.data();
    const char* s = text.data();
    const char* const end = s + e;
    const char* i = s + start;
    while (i < end) {
        const char* j = FindLineBreak(i, end);
        std::memcpy(out, i, static_cast<std::size_t>(j - i));
        out += j - i;
        if (j == end) break;
        // A CR whose LF lies after the selection is only half a break: it stays.
        if (*j == '\r' && j + 1 == end && e < n && s[e] == '\n') {
            *out++ = '\r';
            break;
        }
        *out++ = ' ';
        r.changed = true;
        i = (*j == '\r' && j + 1 < end && j[1] == '\n') ? j + 2 : j + 1;
    }
    r.text.resize(static_cast<std::size_t>(out - r.text.data()));
}

TTextReplacement JoinSelectedLines(std::string_view text, std::size_t selStart, std::size_t selLength)
{
    TTextReplacement r;
    JoinSelectedLines(text, selStart, selLength, r);
    return r;
}

TListTags ListTags(bool ordered, bool upperTagCase)
{
    TListTags t;
    t.open = ToTagCase(ordered ? "<ol>" : "<ul>", upperTagCase ? TTagCase::Upper : TTagCase::Lower);
    t.close = ToTagCase(ordered ? "</ol>" : "</ul>", upperTagCase ? TTagCase::Upper : TTagCase::Lower);
    t.itemPrefix = ToTagCase("  <li>", upperTagCase ? TTagCase::Upper : TTagCase::Lower);
    t.itemSuffix = ToTagCase("</li>", upperTagCase ? TTagCase::Upper : TTagCase::Lower);
    return t;
}

void ConvertLinesToList(std::string_view text, std::size_t selStart, std::size_t selLength, bool ordered,
                        bool upperTagCase, std::string_view lineBreak, TTextReplacement& r)
{
    const std::size_t n = text.size();
    const std::size_t p = std::min(selStart, n);
    const std::size_t e = std::min(n, p + std::min(selLength, n - p));
    const TListTags tags = ListTags(ordered, upperTagCase);

    const std::size_t first = LineStartAt(text, p); // start of line F
    const std::size_t last = LineStartAt(text, e);  // start of line G, not part of the list

    r.start = first;
    r.length = last - first;

    // Written through a pointer into a buffer that grows when needed: most
    // lines are short, and appending four pieces per line would cost more
    // than the copying itself. The item prefix and suffix (at most eight
    // bytes each) go as one eight-byte store each, overwritten by what
    // follows; kSlack keeps room for that.
    constexpr std::size_t kSlack = 8;
    char prefix[kSlack] = {}, suffix[kSlack] = {};
    const std::size_t prefixSize = std::min(tags.itemPrefix.size(), kSlack);
    const std::size_t suffixSize = std::min(tags.itemSuffix.size(), kSlack);
    std::memcpy(prefix, tags.itemPrefix.data(), prefixSize);
    std::memcpy(suffix, tags.itemSuffix.data(), suffixSize);
    const std::size_t itemExtra = prefixSize + suffixSize;

    std::string& out = r.text;
    // A first size for lines of forty-odd characters; shorter lines make
    // the buffer grow. Every byte sized here is written once, so the guess
    // is kept close rather than generous.
    out.resize(r.length + r.length / 4 + 2 * itemExtra + tags.open.size() + tags.close.size() + 2 * lineBreak.size() +
               kSlack);
    std::size_t used = 0;
    const auto put = [&out, &used](const char* data, std::size_t size) {
        std::memcpy(out.data() + used, data, size);
        used += size;
    };
    const auto room = [&out, &used](std::size_t size) {
        if (out.size() - used < size) out.resize(std::max(out.size() * 2, used + size));
    };
    put(tags.open.data(), tags.open.size());
    put(lineBreak.data(), lineBreak.size());
    const char* s = text.data();
    std::size_t i = first;
    while (i < last) {
        const std::size_t lineEnd = static_cast<std::size_t>(FindLineBreak(s + i, s + last) - s);
        const std::size_t next = SkipLineBreak(text, lineEnd);
        room(next - i + itemExtra + tags.close.size() + lineBreak.size() + kSlack);
        char* w = out.data() + used;
        std::memcpy(w, prefix, kSlack);
        w += prefixSize;
        std::memcpy(w, s + i, lineEnd - i);
        w += lineEnd - i;
        std::memcpy(w, suffix, kSlack);
        w += suffixSize;
        for (std::size_t k = lineEnd; k < next; ++k) *w++ = s[k];
        used = static_cast<std::size_t>(w - out.data());
        i = next;
    }
    put(tags.close.data(), tags.close.size());
    put(lineBreak.data(), lineBreak.size());
    out.resize(used);
    r.caret = r.start + out.size();
    r.changed = true;
}

TTextReplacement ConvertLinesToList(std::string_view text, std::size_t selStart, std::size_t selLength, bool ordered,
                                    bool upperTagCase, std::string_view lineBreak)
{
    TTextReplacement r;
    ConvertLinesToList(text, selStart, selLength, ordered, upperTagCase, lineBreak, r);
    return r;
}
