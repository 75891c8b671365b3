#include "check/MarkupCheck.h"

#include <algorithm>
#include <cstring>

#include "check/TidyDocument.h"

namespace {

struct TCollect {
    std::string_view text;
    TTextPlaces places;
    std::size_t most;
    std::vector<TProblem> problems;
};

Bool TIDY_CALL CollectMessage(TidyMessage message)
{
    auto* collect = static_cast<TCollect*>(TTidyDocument::MessageData(message));
    const TidyReportLevel level = tidyGetMessageLevel(message);
    TProblem p;
    switch (level) {
    case TidyWarning: p.level = TProblemLevel::Warning; break;
    case TidyError:
    case TidyBadDocument:
    case TidyFatal: p.level = TProblemLevel::Error; break;
    default: return no;
    }
    if (collect->problems.size() >= collect->most) return no;
    p.kind = TProblemKind::Markup;
    const char* text = tidyGetMessage(message);
    p.message = text ? text : "";
    while (!p.message.empty() && (p.message.back() == '\n' || p.message.back() == ' ')) p.message.pop_back();
    // A place tidy puts past a line's end is moved to a real one.
    p.line = static_cast<std::size_t>(std::max(tidyGetMessageLine(message), 1));
    p.column = static_cast<std::size_t>(std::max(tidyGetMessageColumn(message), 1));
    p.offset = collect->places.Offset(p.line, p.column);
    p.length = ProblemSpan(collect->text, p.offset);
    collect->problems.push_back(std::move(p));
    return no;
}

} // namespace

std::vector<TProblem> CheckMarkup(std::string_view text, std::size_t most, const std::function<bool()>& stop)
{
    TCollect collect{text, TTextPlaces(text, true), most, {}};
    TTidyDocument tidy;
    tidy.SetMessageCallback(CollectMessage, &collect);
    // What tidy says about the document type the page declares comes from
    // its diagnostics, after the repair.
    if (tidy.Parse(text, stop) >= 0 && !tidy.stopped() && tidy.Run(tidyCleanAndRepair)) tidy.Run(tidyRunDiagnostics);
    // The same message can come from the parse and from the repair.
    SortProblems(collect.problems);
    auto same = [](const TProblem& a, const TProblem& b) {
        return a.offset == b.offset && a.level == b.level && a.message == b.message;
    };
    collect.problems.erase(std::unique(collect.problems.begin(), collect.problems.end(), same), collect.problems.end());
    return std::move(collect.problems);
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameChar(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }

// A byte that may be typed or deleted without tidy reading the page
// differently: printable ASCII but the three that start or end markup and
// character references, and line breaks and spaces.
bool IsPlainByte(char c)
{
    return c == '\n' || c == '\r' || (c >= ' ' && c <= '~' && c != '<' && c != '>' && c != '&');
}

bool AllPlain(std::string_view s) { return std::all_of(s.begin(), s.end(), IsPlainByte); }

bool HasNonBlank(std::string_view s)
{
    return std::any_of(s.begin(), s.end(), [](char c) { return !IsBlank(c); });
}

bool StartsWithNoCase(std::string_view s, std::size_t at, std::string_view word)
{
    if (at + word.size() > s.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = s[at + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// Past the end of the markup that starts with "<" at `i`: a comment, a
// doctype or processing instruction, or a tag with its attributes (quoted
// values may hold ">"); for a script or style start tag, up to the "<" of
// its end tag, its content being no element content.
std::size_t MarkupEnd(std::string_view s, std::size_t i)
{
    if (s.compare(i, 4, "<!--") == 0) {
        const std::size_t end = s.find("-->", i + 4);
        return end == std::string_view::npos ? s.size() : end + 3;
    }
    if (s[i + 1] == '!' || s[i + 1] == '?') {
        const std::size_t end = s.find('>', i + 1);
        return end == std::string_view::npos ? s.size() : end + 1;
    }
    const bool closing = s[i + 1] == '/';
    std::size_t j = i + (closing ? 2 : 1);
    const std::size_t name = j;
    while (j < s.size() && IsNameChar(s[j])) ++j;
    const std::string_view tagName = s.substr(name, j - name);
    while (j < s.size() && s[j] != '>') {
        if (s[j] == '"' || s[j] == '\'') {
            const std::size_t end = s.find(s[j], j + 1);
            if (end == std::string_view::npos) return s.size();
            j = end;
        }
        ++j;
    }
    if (j >= s.size()) return s.size();
    ++j;
    if (!closing) {
        for (const char* raw : {"script", "style"}) {
            if (tagName.size() != std::strlen(raw) || !StartsWithNoCase(tagName, 0, raw)) continue;
            for (std::size_t k = s.find("</", j); k != std::string_view::npos; k = s.find("</", k + 2))
                if (StartsWithNoCase(s, k + 2, raw)) return k;
            return s.size();
        }
    }
    return j;
}

// Whether a "<" at `i` starts markup (a tag, an end tag, a comment, a
// doctype or a processing instruction) rather than standing as text.
bool StartsMarkup(std::string_view s, std::size_t i)
{
    if (i + 1 >= s.size()) return false;
    const char c = s[i + 1];
    return IsLetter(c) || c == '!' || c == '?' || (c == '/' && i + 2 < s.size() && IsLetter(s[i + 2]));
}

// The run of element content (the text between two pieces of markup) that
// holds all of [from, to); false when none does.
bool ContentRun(std::string_view s, std::size_t from, std::size_t to, std::size_t& runStart, std::size_t& runEnd)
{
    std::size_t i = 0;
    while (i <= s.size()) {
        std::size_t j = s.find('<', i);
        while (j != std::string_view::npos && !StartsMarkup(s, j)) j = s.find('<', j + 1);
        if (j == std::string_view::npos) j = s.size();
        if (from >= i && to <= j) {
            runStart = i;
            runEnd = j;
            return true;
        }
        if (from < j || j == s.size()) return false;
        i = MarkupEnd(s, j);
        if (from < i) return false; // in the markup
    }
    return false;
}

} // namespace

bool MovedMarkupProblems(std::string_view before, const std::vector<TProblem>& problems, std::string_view text,
                         std::vector<TProblem>& moved)
{
    // What differs: [at, at + removed) of `before` became [at, at + added).
    std::size_t at = 0;
    const std::size_t common = std::min(before.size(), text.size());
    while (at < common && before[at] == text[at]) ++at;
    std::size_t tail = 0;
    while (tail < common - at && before[before.size() - 1 - tail] == text[text.size() - 1 - tail]) ++tail;
    const std::size_t removed = before.size() - at - tail, added = text.size() - at - tail;
    if (!AllPlain(before.substr(at, removed)) || !AllPlain(text.substr(at, added))) return false;
    // Not part of a character reference or of what a "<" starts.
    std::size_t back = at;
    while (back > 0 && (IsNameChar(text[back - 1]) || text[back - 1] == '#' || text[back - 1] == '/' ||
                        text[back - 1] == '!' || text[back - 1] == '?'))
        --back;
    if (back > 0 && (text[back - 1] == '&' || text[back - 1] == '<')) return false;
    std::size_t runStart = 0, runEnd = 0;
    if (!ContentRun(text, at, at + added, runStart, runEnd)) return false;
    // Text before and after: tidy treats a run of blanks (or none) apart.
    const std::size_t oldRunEnd = runEnd - added + removed;
    if (!HasNonBlank(text.substr(runStart, runEnd - runStart)) ||
        !HasNonBlank(before.substr(runStart, oldRunEnd - runStart)))
        return false;
    // A message whose wording may follow from reading the markup otherwise
    // than the run above does: check the page again.
    for (const TProblem& p : problems)
        if (p.message.find("quote") != std::string::npos || p.message.find("end of file") != std::string::npos ||
            p.message.find("comment") != std::string::npos)
            return false;

    // A problem in the run is about its text (text where none is allowed,
    // say), and where tidy places it depends on the text (its blanks, for
    // one): check again.
    const auto inRun = std::lower_bound(problems.begin(), problems.end(), runStart,
                                        [](const TProblem& p, std::size_t from) { return p.offset < from; });
    if (inRun != problems.end() && inRun->offset < oldRunEnd) return false;

    moved.clear();
    moved.reserve(problems.size());
    TTextPlaces places(text, false);
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const TProblem& p = problems[i];
        // Before the run nothing moves; what follows it moves with the edit.
        const std::size_t offset = p.offset >= oldRunEnd ? p.offset - removed + added : p.offset;
        // Two places that become one: their order may then differ from tidy's.
        if (i > 0 && offset == moved.back().offset && p.offset != problems[i - 1].offset) return false;
        TProblem q = p;
        q.offset = offset;
        q.length = ProblemSpan(text, offset);
        places.Place(offset, q.line, q.column);
        moved.push_back(std::move(q));
    }
    return true;
}
