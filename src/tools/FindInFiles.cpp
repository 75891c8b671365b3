/*
 * Searches files on disk with a PCRE2 pattern and reports each match through a callback as it is
 * found. FilesToSearch collects the paths, and SearchFiles reads them one after the other into a
 * single buffer, sorting out those it can't or shouldn't search. The rest go to
 * TFilePattern::Search, which turns the byte offsets from ForEachMatch into line, column and
 * length. The pattern is compiled once in the constructor, which throws when it is malformed, so a
 * search starts only with a usable one.
 */
#include "tools/FindInFiles.h"

// Has to be defined before pcre2.h is included: it selects the 8-bit functions, whose offsets
// count bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/SafeFile.h"
#include "sideview/core/SideRules.h"

struct TFilePattern::TCode {
    pcre2_code* code = nullptr;
    pcre2_match_data* match = nullptr;
    bool jit = false;
    // Either pointer may still be null: when the TFilePattern constructor throws, its code_ member
    // is destroyed all the same and ends up here.
    ~TCode()
    {
        if (match) pcre2_match_data_free(match);
        if (code) pcre2_code_free(code);
    }
};

namespace {

// A literal text as a pattern: every character that is not a letter or a
// digit is escaped (an escaped one of those stands for itself in PCRE2).
std::string EscapeLiteral(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up, as in UTF-8 letters, pass through unescaped. "a.b" becomes "a\.b",
        // so its dot matches only a dot.
        if (u < 0x80 && !std::isalnum(u)) out += '\\';
        out += c;
    }
    return out;
}

} // namespace

TFilePattern::TFilePattern(const TFindOptions& o) : code_(std::make_unique<TCode>())
{
    std::string pattern = o.regularExpression ? o.pattern : EscapeLiteral(o.pattern);
    // The group holds alternatives together: without it, "cat|dog" would have the word boundary
    // only before "cat" and after "dog".
    if (o.wholeWord) pattern = "\\b(?:" + pattern + ")\\b";
    // PCRE2_MULTILINE lets "^" and "$" match at each line of the file, not just at its two ends.
    uint32_t flags = PCRE2_MULTILINE;
    if (!o.matchCase) flags |= PCRE2_CASELESS;
    int error = 0;
    PCRE2_SIZE errorAt = 0;
    // "$" stands before a CR LF line break as before an LF.
    pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
    pcre2_set_newline(context, PCRE2_NEWLINE_ANYCRLF);
    code_->code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &error, &errorAt, context);
    pcre2_compile_context_free(context);
    if (!code_->code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        throw std::invalid_argument(reinterpret_cast<const char*>(message));
    }
    // Where JIT compilation isn't available this stays false and ForEachMatch uses the
    // interpreting matcher.
    code_->jit = pcre2_jit_compile(code_->code, PCRE2_JIT_COMPLETE) == 0;
    code_->match = pcre2_match_data_create_from_pattern(code_->code, nullptr);
}

TFilePattern::~TFilePattern() = default;

// Though const, this writes its results into the shared match data, so one TFilePattern must not
// run in two threads at once.
void TFilePattern::ForEachMatch(std::string_view text, const std::function<void(const TSpans&)>& each) const
{
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    PCRE2_SIZE at = 0;
    TSpans spans;
    while (at <= text.size()) {
        // The whole text is passed with an offset, not a cut-off rest, so "\b", "^" and
        // lookbehinds still see what comes before `at`.
        const int rc = code_->jit ? pcre2_jit_match(code_->code, subject, text.size(), at, 0, code_->match, nullptr)
                                  : pcre2_match(code_->code, subject, text.size(), at, 0, code_->match, nullptr);
        if (rc < 0) break; // no more matches, or a match limit reached
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(code_->match);
        const std::size_t start = ov[0], end = ov[1];
        // Empty matches are not reported. "x*" on "abxx" is empty at 0 and 1, then gives the span
        // 2 to 4.
        if (end <= start) { // an empty match: step on
            at = start + 1;
            continue;
        }
        // rc counts the groups up to the last one set; the others are unset.
        const std::size_t groups = pcre2_get_ovector_count(code_->match);
        // Entry 0 is the whole match. For "(a)|(b)" on "a" there are three entries, and the last
        // keeps npos.
        spans.assign(groups, {std::string_view::npos, std::string_view::npos});
        for (std::size_t g = 0; g < groups && g < static_cast<std::size_t>(rc == 0 ? groups : rc); ++g)
            if (ov[2 * g] != PCRE2_UNSET) spans[g] = {ov[2 * g], ov[2 * g + 1]};
        each(spans);
        at = end;
    }
}

// The whole match is not counted, so the spans given to `each` have one entry more than this.
std::size_t TFilePattern::Groups() const
{
    uint32_t count = 0;
    pcre2_pattern_info(code_->code, PCRE2_INFO_CAPTURECOUNT, &count);
    return count;
}

void TFilePattern::Search(const std::string& path, std::string_view text,
                          const std::function<void(TFileMatch&&)>& found) const
{
    int line = 1;
    std::size_t counted = 0; // newlines are counted up to here
    std::size_t lineStart = 0;
    ForEachMatch(text, [&](const TSpans& spans) {
        const std::size_t start = spans[0].first, end = spans[0].second;
        // Matches arrive in ascending order, so counting resumes where the last one stopped and
        // the text is scanned for line breaks just once.
        for (std::size_t i = counted; i < start; ++i) {
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        counted = start;
        std::size_t lineEnd = text.find('\n', start);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        std::size_t shownEnd = lineEnd;
        if (shownEnd > lineStart && text[shownEnd - 1] == '\r') --shownEnd;
        TFileMatch m;
        m.path = path;
        m.line = line;
        m.lineText.assign(text.substr(lineStart, shownEnd - lineStart));
        m.column = start - lineStart;
        // A match that runs over its line is cut at the shown end: "b\r\nc" in "ab\r\ncd" starts
        // at 1 and ends at 5, but shownEnd is 2, so the length is 1. One that starts at the line
        // break gets 0.
        m.length = std::min(end, shownEnd) > start ? std::min(end, shownEnd) - start : 0;
        found(std::move(m));
    });
}

// Each part begins with a comma, ready to be appended to a summary; with nothing skipped the
// result is empty.
std::string SkippedFilesText(const TFindCounts& counts)
{
    std::string text;
    if (counts.binary) text += ", " + std::to_string(counts.binary) + " binary files skipped";
    if (counts.tooLarge)
        text += ", " + std::to_string(counts.tooLarge) + " files over " +
                std::to_string(kFindFileLimit / (1024 * 1024)) + " MB skipped";
    if (counts.unreadable) text += ", " + std::to_string(counts.unreadable) + " files could not be read";
    return text;
}

// A zero byte beyond the first 8192 bytes doesn't count.
bool LooksBinary(std::string_view start) { return start.substr(0, 8192).find('\0') != std::string_view::npos; }

std::vector<std::string> FilesToSearch(const std::string& folder, const std::string& mask)
{
    namespace fs = std::filesystem;
    const TSideMask fits(mask);
    std::vector<std::string> files;
    std::error_code ec;
    // Errors go to `ec` instead of being thrown: a folder that can't be opened gives an empty
    // list, and a failure on the way keeps what was found so far.
    fs::recursive_directory_iterator it(fs::u8path(folder), fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // Kept apart from `ec`, so that one entry whose type can't be read is passed over without
        // ending the walk.
        std::error_code kindError;
        if (!it->is_regular_file(kindError)) continue;
        if (fits.Matches(it->path().filename().u8string())) files.push_back(it->path().u8string());
    }
    // Directory order is unspecified; sorting gives results a stable order.
    std::sort(files.begin(), files.end());
    return files;
}

TFindCounts SearchFiles(const std::vector<std::string>& files, const TFilePattern& pattern,
                        const std::function<void(TFileMatch&&)>& found,
                        const std::function<void(std::size_t done)>& progress, const std::atomic<bool>& cancel,
                        std::uintmax_t sizeLimit)
{
    TFindCounts counts;
    std::string buffer;
    std::size_t done = 0;
    const auto count = [&](TFileMatch&& m) {
        ++counts.matches;
        found(std::move(m));
    };
    const std::size_t limit = static_cast<std::size_t>(std::min<std::uintmax_t>(sizeLimit, kNoReadLimit));
    for (const std::string& path : files) {
        // Looked at between files only: the current file is finished first, and the counts up to
        // then are returned.
        if (cancel.load(std::memory_order_relaxed)) break;
        // Read by the system's own file names (wide ones on Windows), and
        // refused unread when over the limit.
        std::string error;
        TReadFailure why = TReadFailure::None;
        if (ReadFileBytes(path, buffer, error, &why, limit)) {
            if (LooksBinary(buffer)) {
                ++counts.binary;
            } else {
                ++counts.searched;
                pattern.Search(path, buffer, count);
            }
        } else if (why == TReadFailure::TooLarge) {
            ++counts.tooLarge;
        } else {
            ++counts.unreadable;
        }
        // Skipped files count as done too, so the number reaches files.size() unless the search is
        // cancelled.
        progress(++done);
    }
    return counts;
}
