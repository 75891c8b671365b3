#include "editing/core/WritingHelp.h"

#include <algorithm>

#include "platform/AsciiCase.h"
#include "convert/core/Entities.h"
#include "editing/core/HtmlVocabulary.h"

namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) { return IsLetter(c) || IsDigit(c) || c == '-' || c == ':' || c == '_' || c == '.'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out) c = static_cast<char>(AsciiLowerByte(static_cast<unsigned char>(c)));
    return out;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CompareIgnoringAsciiCase(a, b) == 0;
}

bool StartsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view what)
{
    return at + what.size() <= text.size() && EqualIgnoringCase(text.substr(at, what.size()), what);
}

// The last "<" + `name` (any case, followed by something that ends a name)
// that starts before `before`; npos when none.
std::size_t RFindTagStart(std::string_view text, std::size_t before, std::string_view name)
{
    std::size_t p = before;
    while (p > 0) {
        p = text.rfind('<', p - 1);
        if (p == npos) return npos;
        const std::size_t after = p + 1 + name.size();
        if (StartsWithIgnoringCase(text, p + 1, name) && (after >= text.size() || !IsNameChar(text[after]))) return p;
    }
    return npos;
}

// Whether `at` lies inside a comment: a "<!--" before it with no "-->"
// between.
bool InComment(std::string_view text, std::size_t at)
{
    // One pass back over the "<" and ">": the nearer of "<!--" and "-->" decides.
    std::size_t i = std::min(at, text.size());
    while (i > 0) {
        i = text.find_last_of("<>", i - 1);
        if (i == npos) return false;
        if (text[i] == '>' && i >= 2 && text[i - 1] == '-' && text[i - 2] == '-') return false;
        if (text[i] == '<' && i + 4 <= at && text.compare(i, 4, "<!--") == 0) return true;
    }
    return false;
}

// The raw-text element (script or style) whose content `at` lies in, past
// its start tag's ">"; empty when none. One pass back over the "<": the
// nearest start or end tag of script or style decides.
std::string_view RawElementAt(std::string_view text, std::size_t at)
{
    std::size_t p = std::min(at, text.size());
    while (p > 0) {
        p = text.rfind('<', p - 1);
        if (p == npos) return {};
        const bool closing = p + 1 < text.size() && text[p + 1] == '/';
        const std::size_t nameAt = p + (closing ? 2 : 1);
        for (std::string_view name : {std::string_view("script"), std::string_view("style")}) {
            const std::size_t after = nameAt + name.size();
            if (!StartsWithIgnoringCase(text, nameAt, name) || (after < text.size() && IsNameChar(text[after])))
                continue;
            if (closing) return {};
            const std::size_t gt = text.find('>', p);
            return gt != npos && gt < at ? name : std::string_view(); // in the start tag: no content yet
        }
    }
    return {};
}

// One tag read from "<" to ">".
struct TTag {
    std::size_t start = 0, end = 0; // [start, end), the ">" included
    bool closing = false;
    bool selfClosed = false; // ends in "/>"
    std::string_view name;   // empty for "<!...", "<?..." and a lone "<"
};

TTag ReadTag(std::string_view text, std::size_t lt, std::size_t gt)
{
    TTag tag;
    tag.start = lt;
    tag.end = gt + 1;
    std::size_t p = lt + 1;
    if (p < gt && text[p] == '/') {
        tag.closing = true;
        ++p;
    }
    if (p < gt && IsLetter(text[p])) {
        std::size_t e = p;
        while (e < gt && IsNameChar(text[e])) ++e;
        tag.name = text.substr(p, e - p);
    }
    tag.selfClosed = gt > lt + 1 && text[gt - 1] == '/';
    return tag;
}

// The ">" that ends the tag opened at `lt`, past quoted values; npos when
// the text ends first.
std::size_t TagEnd(std::string_view text, std::size_t lt)
{
    char quote = 0;
    for (std::size_t i = lt + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            // Only a quote that opens a value counts; one in the text of a
            // stray "<" must not swallow the rest.
            if (i > 0 && text[i - 1] == '=') quote = c;
        } else if (c == '>') {
            return i;
        } else if (c == '<') {
            return npos; // a tag that never ended
        }
    }
    return npos;
}

// The next tag starting at or after `from`, with comments skipped; nullopt
// when none ends within the text.
std::optional<TTag> NextTag(std::string_view text, std::size_t from)
{
    std::size_t p = from;
    while (true) {
        const std::size_t lt = text.find('<', p);
        if (lt == npos) return std::nullopt;
        if (text.compare(lt, 4, "<!--") == 0) {
            const std::size_t close = text.find("-->", lt + 4);
            if (close == npos) return std::nullopt;
            p = close + 3;
            continue;
        }
        const std::size_t gt = TagEnd(text, lt);
        if (gt == npos) {
            p = lt + 1;
            continue;
        }
        return ReadTag(text, lt, gt);
    }
}

// The tag that ends before `before`, with comments skipped; nullopt when
// none starts within the text.
std::optional<TTag> PrevTag(std::string_view text, std::size_t before)
{
    std::size_t p = before;
    while (p > 0) {
        const std::size_t gt = text.rfind('>', p - 1);
        if (gt == npos) return std::nullopt;
        if (gt >= 2 && text[gt - 1] == '-' && text[gt - 2] == '-') {
            const std::size_t open = text.substr(0, gt).rfind("<!--");
            if (open == npos) return std::nullopt;
            p = open;
            continue;
        }
        const std::size_t lt = text.rfind('<', gt);
        if (lt == npos) return std::nullopt;
        return ReadTag(text, lt, gt);
    }
    return std::nullopt;
}

// Whether a tag opens an element that stays open until its end tag.
bool Opens(const TTag& tag) { return !tag.closing && !tag.name.empty() && !tag.selfClosed && !IsVoidElement(tag.name); }

// From a raw-text element's end tag back to its start tag.
std::optional<TTag> RawStartBefore(std::string_view text, std::size_t before, std::string_view name)
{
    const std::size_t open = RFindTagStart(text, before, name);
    if (open == npos) return std::nullopt;
    const std::size_t gt = TagEnd(text, open);
    if (gt == npos) return std::nullopt;
    return ReadTag(text, open, gt);
}

// The "<" of the first end tag of `name` at or after `from`.
std::optional<std::size_t> RawEndAfter(std::string_view text, std::size_t from, std::string_view name)
{
    std::size_t q = from;
    while (true) {
        const std::size_t lt = text.find("</", q);
        if (lt == npos) return std::nullopt;
        const std::size_t after = lt + 2 + name.size();
        if (StartsWithIgnoringCase(text, lt + 2, name) && (after >= text.size() || !IsNameChar(text[after]))) return lt;
        q = lt + 2;
    }
}

std::vector<std::string> EntityWords()
{
    std::vector<std::string> words;
    // The markup's own characters and the no-break space come first to mind;
    // the rest are the Latin-1 names the entity conversions know.
    for (const char* own : {"amp", "gt", "lt", "nbsp", "quot"}) words.push_back(std::string(own) + ";");
    for (std::string_view name : EntityTables().names) words.push_back(std::string(name) + ";");
    std::sort(words.begin(), words.end());
    return words;
}

std::vector<std::string> NameWords(const std::vector<std::string_view>& names, TTagCase tagCase)
{
    std::vector<std::string> words;
    words.reserve(names.size());
    for (std::string_view n : names) words.push_back(ToTagCase(n, tagCase));
    std::sort(words.begin(), words.end(),
              [](const std::string& a, const std::string& b) { return CompareIgnoringAsciiCase(a, b) < 0; });
    return words;
}

// The start tag the caret stands in, read from its "<" up to the caret.
struct TOpenTag {
    std::string_view element;
    std::vector<std::string_view> attributes; // those written before the caret
    bool inName = false;                      // the caret is in the element name
    bool inAttributeName = false;             // ... in an attribute's name (or at its start)
    bool inValue = false;                     // ... in a quoted value
    std::string_view valueOf;                 // the attribute of that value
    std::size_t valueStart = 0;               // the byte after its opening quote
};

std::optional<TOpenTag> OpenTagAt(std::string_view text, std::size_t caret)
{
    // The tag's "<": the last one before the caret with no ">" after it.
    // A ">" inside a quoted value ends the search early; such a tag gets no
    // completion, which is the safe side.
    constexpr std::size_t kTagReach = 8 * 1024;
    const std::size_t from = caret > kTagReach ? caret - kTagReach : 0;
    std::size_t lt = npos;
    for (std::size_t i = caret; i > from; --i) {
        const char c = text[i - 1];
        if (c == '>') return std::nullopt;
        if (c == '<') {
            lt = i - 1;
            break;
        }
    }
    if (lt == npos || lt + 1 >= caret || !IsLetter(text[lt + 1])) return std::nullopt;
    TOpenTag tag;
    std::size_t p = lt + 1;
    while (p < caret && IsNameChar(text[p])) ++p;
    tag.element = text.substr(lt + 1, p - lt - 1);
    if (p == caret) {
        tag.inName = true;
        return tag;
    }
    if (!IsBlank(text[p])) return std::nullopt;
    while (p < caret) {
        while (p < caret && (IsBlank(text[p]) || text[p] == '/')) ++p;
        if (p == caret) {
            tag.inAttributeName = true;
            return tag;
        }
        const std::size_t nameStart = p;
        while (p < caret && IsNameChar(text[p])) ++p;
        const std::string_view name = text.substr(nameStart, p - nameStart);
        if (p == caret) {
            tag.inAttributeName = !name.empty();
            return tag;
        }
        if (name.empty()) return std::nullopt; // something that is no attribute
        tag.attributes.push_back(name);
        while (p < caret && IsBlank(text[p])) ++p;
        if (p == caret || text[p] != '=') continue;
        ++p;
        while (p < caret && IsBlank(text[p])) ++p;
        if (p == caret) return tag; // after "=": nothing offered until a quote
        if (text[p] == '"' || text[p] == '\'') {
            const char quote = text[p];
            const std::size_t close = text.substr(0, caret).find(quote, p + 1);
            if (close == npos) {
                tag.inValue = true;
                tag.valueOf = name;
                tag.valueStart = p + 1;
                return tag;
            }
            p = close + 1;
        } else {
            while (p < caret && !IsBlank(text[p])) ++p;
            if (p == caret) return tag; // in an unquoted value
        }
    }
    return tag;
}

} // namespace

TCompletion CompletionAt(std::string_view text, std::size_t caret, TTagCase tagCase)
{
    TCompletion none;
    if (caret > text.size()) return none;
    // The word being typed.
    std::size_t w = caret;
    while (w > 0 && IsNameChar(text[w - 1])) --w;

    if (w > 0 && text[w - 1] == '&') {
        // Entity names are letters and digits only.
        for (std::size_t i = w; i < caret; ++i)
            if (!IsLetter(text[i]) && !IsDigit(text[i])) return none;
        if (InComment(text, caret) || !RawElementAt(text, caret).empty()) return none;
        TCompletion c;
        c.kind = TCompletionKind::Entity;
        c.typed = caret - w;
        c.words = EntityWords();
        return c;
    }

    const std::optional<TOpenTag> tag = OpenTagAt(text, caret);
    if (!tag) return none;
    if (InComment(text, caret) || !RawElementAt(text, caret).empty()) return none;
    TCompletion c;
    if (tag->inName) {
        c.kind = TCompletionKind::Element;
        c.typed = caret - w;
        std::vector<std::string_view> names;
        for (const THtmlElement& e : HtmlElements()) names.push_back(e.name);
        c.words = NameWords(names, tagCase);
        return c;
    }
    if (tag->inAttributeName && caret > w) {
        std::vector<std::string_view> names;
        for (std::string_view a : AttributesOf(tag->element)) {
            const bool written = std::any_of(tag->attributes.begin(), tag->attributes.end(),
                                             [&](std::string_view b) { return EqualIgnoringCase(a, b); });
            if (!written) names.push_back(a);
        }
        c.kind = TCompletionKind::Attribute;
        c.typed = caret - w;
        c.words = NameWords(names, tagCase);
        return c;
    }
    if (tag->inValue) {
        // Only a value still made of one word: the list replaces it whole.
        for (std::size_t i = tag->valueStart; i < caret; ++i)
            if (!IsNameChar(text[i]) && text[i] != '/') return none;
        const std::vector<std::string_view> values = ValuesOf(tag->element, tag->valueOf);
        if (values.empty()) return none;
        c.kind = TCompletionKind::Value;
        c.typed = caret - tag->valueStart;
        for (std::string_view v : values) c.words.emplace_back(v);
        return c;
    }
    return none;
}

std::string ElementToClose(std::string_view text, std::size_t at)
{
    if (at > text.size()) return {};
    text = text.substr(0, at);
    if (InComment(text, at)) return {};
    const std::string_view raw = RawElementAt(text, at);
    if (!raw.empty()) return std::string(raw);
    // Back from `at`: end tags wait for their start tags; a start tag with no
    // end tag waiting is the open element, unless an outer end tag waits (then
    // it was left open inside that element and is closed with it).
    std::vector<std::string> waiting;
    std::size_t p = at;
    while (std::optional<TTag> tag = PrevTag(text, p)) {
        p = tag->start;
        if (tag->name.empty()) continue;
        if (tag->closing) {
            if (IsRawTextElement(tag->name)) {
                const std::optional<TTag> open = RawStartBefore(text, tag->start, tag->name);
                if (!open) return {};
                p = open->start;
                continue;
            }
            waiting.push_back(Lower(tag->name));
            continue;
        }
        if (!Opens(*tag)) continue;
        const std::string name = Lower(tag->name);
        auto found = std::find(waiting.rbegin(), waiting.rend(), name);
        if (found != waiting.rend()) {
            waiting.erase(std::next(found).base(), waiting.end());
            continue;
        }
        if (waiting.empty()) return name;
    }
    return {};
}

std::string StartTagEndedAt(std::string_view text, std::size_t gt)
{
    if (gt >= text.size() || text[gt] != '>') return {};
    const std::size_t lt = text.rfind('<', gt);
    if (lt == npos) return {};
    if (TagEnd(text, lt) != gt) return {};
    const TTag tag = ReadTag(text, lt, gt);
    if (!Opens(tag)) return {};
    if (InComment(text, lt) || !RawElementAt(text, lt).empty()) return {};
    return std::string(tag.name);
}

bool CaretInTag(std::string_view text, std::size_t caret)
{
    if (caret > text.size()) return false;
    // At a "<", right after a ">", or with a "<" as the nearest of the two
    // before the caret.
    if (caret < text.size() && text[caret] == '<') return true;
    if (caret == 0) return false;
    if (text[caret - 1] == '>') return true;
    const std::size_t mark = text.find_last_of("<>", caret - 1);
    return mark != npos && text[mark] == '<';
}

std::optional<TTagPair> MatchingTag(std::string_view text, std::size_t caret)
{
    if (caret > text.size()) return std::nullopt;
    // The tag the caret stands in: its "<" at or before the caret.
    auto tagAround = [&](std::size_t at) -> std::optional<TTag> {
        constexpr std::size_t kTagReach = 8 * 1024;
        const std::size_t from = at > kTagReach ? at - kTagReach : 0;
        for (std::size_t i = std::min(at + 1, text.size()); i > from; --i) {
            const char c = text[i - 1];
            if (c == '>' && i - 1 < at) return std::nullopt;
            if (c == '<') {
                const std::size_t gt = TagEnd(text, i - 1);
                if (gt == npos || gt < at) return std::nullopt;
                return ReadTag(text, i - 1, gt);
            }
        }
        return std::nullopt;
    };
    std::optional<TTag> here = tagAround(caret);
    if (!here && caret > 0 && text[caret - 1] == '>') here = tagAround(caret - 1);
    if (!here || here->name.empty() || here->selfClosed) return std::nullopt;
    if (!here->closing && IsVoidElement(here->name)) return std::nullopt;
    if (InComment(text, here->start)) return std::nullopt;
    const std::string_view raw = RawElementAt(text, here->start);
    if (!raw.empty() && !(here->closing && EqualIgnoringCase(here->name, raw))) return std::nullopt;

    const std::string_view name = here->name;
    const TTagSpan hereSpan{here->start, here->end};
    if (!here->closing) {
        if (IsRawTextElement(name)) {
            // The content is no markup: the first end tag of the name ends it.
            const std::optional<std::size_t> close = RawEndAfter(text, here->end, name);
            if (!close) return std::nullopt;
            const std::size_t gt = TagEnd(text, *close);
            if (gt == npos) return std::nullopt;
            return TTagPair{hereSpan, {*close, gt + 1}};
        }
        int depth = 1;
        std::size_t p = here->end;
        while (std::optional<TTag> tag = NextTag(text, p)) {
            p = tag->end;
            if (tag->name.empty()) continue;
            if (!tag->closing && IsRawTextElement(tag->name)) {
                // Skip the content up to its own end tag.
                const std::optional<std::size_t> close = RawEndAfter(text, tag->end, tag->name);
                if (!close) return std::nullopt;
                const std::size_t gt = TagEnd(text, *close);
                if (gt == npos) return std::nullopt;
                p = gt + 1;
                continue;
            }
            if (!EqualIgnoringCase(tag->name, name)) continue;
            if (tag->closing) {
                if (--depth == 0) return TTagPair{hereSpan, {tag->start, tag->end}};
            } else if (!tag->selfClosed) {
                ++depth;
            }
        }
        return std::nullopt;
    }
    if (IsRawTextElement(name)) {
        const std::optional<TTag> open = RawStartBefore(text, here->start, name);
        if (!open) return std::nullopt;
        return TTagPair{hereSpan, {open->start, open->end}};
    }
    int depth = 1;
    std::size_t p = here->start;
    while (std::optional<TTag> tag = PrevTag(text, p)) {
        p = tag->start;
        if (tag->name.empty()) continue;
        if (tag->closing && IsRawTextElement(tag->name)) {
            const std::optional<TTag> open = RawStartBefore(text, tag->start, tag->name);
            if (!open) return std::nullopt;
            p = open->start;
            continue;
        }
        if (!EqualIgnoringCase(tag->name, name)) continue;
        if (tag->closing) {
            ++depth;
        } else if (!tag->selfClosed) {
            if (--depth == 0) return TTagPair{hereSpan, {tag->start, tag->end}};
        }
    }
    return std::nullopt;
}

std::vector<TTagSpan> StyleSheetsIn(std::string_view before, std::string_view text)
{
    std::vector<TTagSpan> out;
    std::size_t p = 0;
    auto contentTo = [&](std::size_t start) {
        const std::optional<std::size_t> close = RawEndAfter(text, start, "style");
        const std::size_t end = close ? *close : text.size();
        if (end > start) out.push_back({start, end});
        return end;
    };
    if (RawElementAt(before, before.size()) == "style") p = contentTo(0);
    // Forward from there, past comments and script content (where a
    // "<style>" is text).
    auto named = [&](std::size_t lt, std::string_view name) {
        const std::size_t after = lt + 1 + name.size();
        return StartsWithIgnoringCase(text, lt + 1, name) && (after >= text.size() || !IsNameChar(text[after]));
    };
    while (p < text.size()) {
        const std::size_t lt = text.find('<', p);
        if (lt == npos) return out;
        if (text.compare(lt, 4, "<!--") == 0) {
            const std::size_t close = text.find("-->", lt + 4);
            if (close == npos) return out;
            p = close + 3;
            continue;
        }
        if (named(lt, "script")) {
            const std::optional<std::size_t> close = RawEndAfter(text, lt + 7, "script");
            if (!close) return out;
            p = *close + 2;
            continue;
        }
        if (!named(lt, "style")) {
            p = lt + 1;
            continue;
        }
        const std::size_t gt = TagEnd(text, lt);
        if (gt == npos) return out;
        p = contentTo(gt + 1);
    }
    return out;
}

namespace {

// The fold state as one int: depth * 8 + mode.
enum TFoldMode {
    kText = 0,
    kInTag = 1,
    kInOpeningTag = 2,
    kInScriptTag = 3,
    kInStyleTag = 4,
    kInComment = 5,
    kInScript = 6,
    kInStyle = 7
};

} // namespace

void FoldLines(std::string_view text, int& state, std::vector<TFoldLine>& lines)
{
    if (text.empty()) return;
    int depth = state / 8;
    int mode = state % 8;
    std::size_t i = 0;
    const std::size_t n = text.size();
    int lineStartDepth = depth;
    int lineStartState = state;
    auto endLine = [&]() {
        lines.push_back({lineStartDepth, depth > lineStartDepth, lineStartState});
        lineStartDepth = depth;
        lineStartState = depth * 8 + mode;
    };
    char quote = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            endLine();
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            if (i == n) return void(state = depth * 8 + mode);
            continue;
        }
        switch (mode) {
        case kText:
            if (c == '<') {
                if (text.compare(i, 4, "<!--") == 0) {
                    mode = kInComment;
                    i += 4;
                    continue;
                }
                std::size_t p = i + 1;
                const bool closing = p < n && text[p] == '/';
                if (closing) ++p;
                std::size_t e = p;
                while (e < n && IsNameChar(text[e])) ++e;
                if (e == p || !IsLetter(text[p])) {
                    mode = (p < n && (text[p] == '!' || text[p] == '?')) ? kInTag : kText;
                    i = p;
                    continue;
                }
                const std::string_view name = text.substr(p, e - p);
                if (closing) {
                    depth = std::max(0, depth - 1);
                    mode = kInTag;
                } else if (IsVoidElement(name)) {
                    mode = kInTag;
                } else {
                    ++depth;
                    mode = EqualIgnoringCase(name, "script")  ? kInScriptTag
                           : EqualIgnoringCase(name, "style") ? kInStyleTag
                                                              : kInOpeningTag;
                }
                quote = 0;
                i = e;
                continue;
            }
            ++i;
            continue;
        case kInTag:
        case kInOpeningTag:
        case kInScriptTag:
        case kInStyleTag:
            if (quote) {
                if (c == quote) quote = 0;
            } else if ((c == '"' || c == '\'') && i > 0 && text[i - 1] == '=') {
                quote = c;
            } else if (c == '>') {
                const bool selfClosed = i > 0 && text[i - 1] == '/';
                if (selfClosed && mode != kInTag) depth = std::max(0, depth - 1);
                mode = selfClosed ? kText : mode == kInScriptTag ? kInScript : mode == kInStyleTag ? kInStyle : kText;
            }
            ++i;
            continue;
        case kInComment:
            if (c == '-' && text.compare(i, 3, "-->") == 0) {
                mode = kText;
                i += 3;
                continue;
            }
            ++i;
            continue;
        case kInScript:
        case kInStyle: {
            const std::string_view close = mode == kInScript ? "</script" : "</style";
            if (c == '<' && StartsWithIgnoringCase(text, i, close)) {
                mode = kText; // read as an end tag next
                continue;
            }
            ++i;
            continue;
        }
        }
    }
    endLine();
    state = depth * 8 + mode;
}
