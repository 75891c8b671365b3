/*
 * Turns pattern matches into byte edits for one file, shows those edits as changed lines, and
 * writes them once the file is confirmed unchanged. PlanFiles takes a stamp of a file, reads it
 * and passes its bytes to TReplacePattern::Plan, which picks the encoding, expands the replacement
 * for every match and builds the preview lines. A plan's edits hold offsets into the exact bytes
 * that were searched, so they are valid only for those bytes; the stamp and digest stored with
 * them tie the two together. WritePlannedFile checks both before it applies the edits, so planning
 * has to come first. Preview text is UTF-8 whatever the file's encoding, while the edits stay in
 * the encoding of the bytes searched.
 */
#include "tools/ReplaceInFiles.h"

#include <algorithm>
#include <stdexcept>

#include "app/core/DocumentText.h"
#include "platform/RecoveryStore.h"
#include "platform/SafeFile.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Windows-1252 bytes as UTF-8, for showing.
std::string FromWindows1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    // The cast keeps bytes from 0x80 up from turning negative where char is signed.
    for (const char c : bytes) AppendUtf8(out, CodePointFromWindows1252(static_cast<unsigned char>(c)));
    return out;
}

// UTF-8 text as Windows-1252; false when a character has no Windows-1252 byte.
bool ToWindows1252(std::string_view text, std::string& out)
{
    TDocumentFormat format;
    format.encoding = TDocumentEncoding::Windows1252;
    TEncodedDocument encoded = EncodeDocument(text, format);
    // `out` is left as it was on failure, so the result has to be checked before `out` is used.
    if (encoded.switchedToUtf8) return false;
    out = std::move(encoded.bytes);
    return true;
}

// The end of the line that holds `at` (its line break not included); a match
// ending in a line break runs on to the end of the next line, which it joins.
std::size_t ShownLineEnd(std::string_view text, std::size_t at)
{
    // `at` is the end of a match. When the match took the line break, `at` is already the start of
    // the next line and the search finds that line's end.
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    // `end > at` keeps the end from falling before the match's own end: in "ab\r\ncd" a match
    // ending at 2 gives 2, but one that took the '\r' and ends at 3 gives 3.
    if (end > at && text[end - 1] == '\r') --end;
    return end;
}

} // namespace

std::string ExpandReplacement(std::string_view r, bool references, std::string_view subject,
                              const TFilePattern::TSpans& spans)
{
    if (!references) return std::string(r);
    std::string out;
    const auto group = [&](std::size_t g) {
        // A group number the pattern does not have gives nothing, like a group that took no part.
        if (g < spans.size() && spans[g].first != std::string_view::npos)
            out.append(subject.substr(spans[g].first, spans[g].second - spans[g].first));
    };
    for (std::size_t i = 0; i < r.size(); ++i) {
        // A "$" at the very end has nothing to refer to and stands for itself.
        if (r[i] != '$' || i + 1 == r.size()) {
            out += r[i];
            continue;
        }
        const char next = r[i + 1];
        if (next == '$') {
            out += '$';
            ++i;
        } else if (next == '&') {
            group(0);
            ++i;
        } else if (IsDigit(next)) {
            // Two digits when the pattern has that many groups ("$12"), else one.
            std::size_t g = static_cast<std::size_t>(next - '0');
            ++i;
            if (i + 1 < r.size() && IsDigit(r[i + 1])) {
                const std::size_t two = g * 10 + static_cast<std::size_t>(r[i + 1] - '0');
                // `spans` also holds the whole match, so its size is one more than the groups.
                // With 12 groups "$12" is group 12; with 3 groups (size 4) it is group 1 followed
                // by a plain "2".
                if (two < spans.size()) {
                    g = two;
                    ++i;
                }
            }
            group(g);
        } else if (next == '{') {
            const std::size_t close = r.find('}', i + 2);
            const std::string_view digits =
                close == std::string_view::npos ? std::string_view() : r.substr(i + 2, close - i - 2);
            // Anything but one or two digits in closed braces is plain text: only the "$" is
            // written here and the loop goes on with the "{". The limit of two digits also keeps
            // std::stoi within range. Braces separate a group from a digit after it: "${1}0" is
            // group 1 and then "0".
            if (digits.empty() || digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), IsDigit)) {
                out += '$';
                continue;
            }
            group(static_cast<std::size_t>(std::stoi(std::string(digits))));
            i = close;
        } else {
            // The character after the "$" is not consumed, so the next round writes it: "$x" stays
            // "$x".
            out += '$';
        }
    }
    return out;
}

std::string ApplyEdits(std::string_view bytes, const std::vector<TByteEdit>& edits)
{
    std::string out;
    std::size_t size = bytes.size();
    // The final size, so that the result is built in one allocation: 10 bytes with 3 of them
    // becoming 1 give 8.
    for (const TByteEdit& e : edits) size = size - e.length + e.text.size();
    out.reserve(size);
    std::size_t at = 0;
    for (const TByteEdit& e : edits) {
        // Relies on the edits being in order and apart; an offset below `at` would make the length
        // wrap around and copy far too much.
        out.append(bytes.substr(at, e.offset - at));
        out.append(e.text);
        at = e.offset + e.length;
    }
    out.append(bytes.substr(std::min(at, bytes.size())));
    return out;
}

std::uint64_t ContentDigest(std::string_view bytes)
{
    // FNV-1a, 64 bits.
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        // The cast stops a byte from 0x80 up being sign-extended, which would flip the upper bits
        // of the hash and make the digest depend on the platform's char.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

namespace {

TFindOptions InWindows1252(const TFindOptions& o, bool& fits)
{
    TFindOptions converted = o;
    // When the pattern does not fit, `converted` still holds the UTF-8 pattern, so the caller must
    // look at `fits` before compiling it.
    fits = ToWindows1252(o.pattern, converted.pattern);
    return converted;
}

} // namespace

TReplacePattern::TReplacePattern(const TReplaceOptions& o)
    : references_(o.find.regularExpression), replacement_(o.replacement), utf8_(o.find)
{
    // A replacement that does not fit is only remembered here: it matters just for a Windows-1252
    // file that has matches, and Plan marks that file CannotEncode.
    replacementFits1252_ = ToWindows1252(o.replacement, replacement1252_);
    bool fits = false;
    const TFindOptions converted = InWindows1252(o.find, fits);
    if (!fits) return;
    // `utf8_` has compiled by now, and an error in it has already left the constructor. A failure
    // of the second form alone must not refuse the pattern for UTF-8 files.
    try {
        windows1252_ = std::make_unique<TFilePattern>(converted);
    } catch (const std::invalid_argument&) {
        // Left without a Windows-1252 form: such files are not matched.
    }
}

TFilePlan TReplacePattern::Plan(const std::string& path, std::string_view bytes, bool editorText) const
{
    TFilePlan plan;
    plan.path = path;
    // Matching starts after the byte order mark, but edits count from the start of `bytes`. With a
    // 3-byte mark, a match at 5 in `text` is an edit at 8.
    std::size_t base = 0;
    if (!editorText && bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
        base = kUtf8ByteOrderMark.size();
    const std::string_view text = bytes.substr(base);
    if (editorText) {
        plan.windows1252 = false;
    } else if (base == 0 && std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; })) {
        // Plain ASCII reads the same in both: the page's declaration decides,
        // as it does when the page is saved.
        plan.windows1252 = !IsUtf8Charset(DeclaredCharset(text));
    } else {
        plan.windows1252 = !IsValidUtf8(text);
    }
    const TFilePattern* pattern = plan.windows1252 ? windows1252_.get() : &utf8_;
    if (!pattern) return plan; // the pattern cannot occur in a Windows-1252 file
    const std::string& replacement = plan.windows1252 ? replacement1252_ : replacement_;
    pattern->ForEachMatch(text, [&](const TFilePattern::TSpans& spans) {
        plan.edits.push_back({base + spans[0].first, spans[0].second - spans[0].first,
                              ExpandReplacement(replacement, references_, text, spans)});
    });
    // A plan without edits keeps a digest of 0 and no lines; PlanFiles drops it by its Matches().
    if (plan.edits.empty()) return plan;
    plan.digest = ContentDigest(bytes);
    // The edits stay in the plan, so Matches() still tells how many were found, but no preview
    // lines are made.
    if (plan.windows1252 && !replacementFits1252_) {
        plan.skip = TReplaceSkip::CannotEncode;
        return plan;
    }

    // The changed lines: the lines each match touches, matches on the same
    // lines together.
    const auto shown = [&](std::string_view s) { return plan.windows1252 ? FromWindows1252(s) : std::string(s); };
    int line = 1;
    std::size_t counted = base;
    for (std::size_t i = 0; i < plan.edits.size();) {
        const TByteEdit& first = plan.edits[i];
        // The search starts one byte before the match, so that a match beginning with a line break
        // belongs to the line it ends. In "ab\ncd\n" a match at 5 finds the break at 2, and its
        // line starts at 3. Offset 0 is handled apart because 0 - 1 would wrap around.
        const std::size_t lineStart = bytes.rfind('\n', first.offset == 0 ? 0 : first.offset - 1);
        const std::size_t from =
            first.offset == 0 || lineStart == std::string_view::npos || lineStart < base ? base : lineStart + 1;
        // Only the breaks since the last changed line are counted, so the whole file is gone
        // through about once, however many matches it has.
        line += static_cast<int>(std::count(bytes.begin() + counted, bytes.begin() + from, '\n'));
        counted = from;
        std::size_t to = ShownLineEnd(bytes, first.offset + first.length);
        std::size_t j = i + 1;
        // A match that spans lines moves `to` further on, which can draw in the matches of the
        // lines it reaches; they then share one entry.
        while (j < plan.edits.size() && plan.edits[j].offset <= to) {
            to = std::max(to, ShownLineEnd(bytes, plan.edits[j].offset + plan.edits[j].length));
            ++j;
        }
        TChangedLine changed;
        changed.line = line;
        changed.before = shown(bytes.substr(from, to - from));
        std::vector<TByteEdit> local(plan.edits.begin() + i, plan.edits.begin() + j);
        // Only the copies are shifted to count from the start of the line; `plan.edits` must keep
        // the file's offsets for the write.
        for (TByteEdit& e : local) e.offset -= from;
        changed.after = shown(ApplyEdits(bytes.substr(from, to - from), local));
        changed.firstMatch = shown(bytes.substr(first.offset, first.length));
        changed.firstReplacement = shown(first.text);
        // Measured after conversion, since one Windows-1252 byte can become several in UTF-8: a
        // match at byte 2 after "é " stands at column 3 of `before`.
        changed.column = shown(bytes.substr(from, first.offset - from)).size();
        changed.matches = j - i;
        plan.lines.push_back(std::move(changed));
        i = j;
    }
    return plan;
}

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; a cut must not fall in front of one.
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Line breaks as arrows, so that a row stays one line.
std::string OneLine(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The '\n' that follows gives the arrow, so "\r\n" shows one and not two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\r' || text[i] == '\n')
            out += "\xE2\x86\xB5"; // U+21B5
        else
            out += text[i];
    }
    return out;
}

} // namespace

std::string ChangeText(const TChangedLine& line, std::size_t context)
{
    const std::string& b = line.before;
    const std::string& a = line.after;
    // The common start and end, on character boundaries.
    std::size_t prefix = 0;
    while (prefix < b.size() && prefix < a.size() && b[prefix] == a[prefix]) ++prefix;
    while (prefix > 0 && prefix < b.size() && Continues(b[prefix])) --prefix;
    // The common end may not run into the common start. For "aa" becoming "aaa" the start takes 2
    // bytes, which leaves the end 0, and the added "a" is what shows.
    std::size_t suffix = 0;
    while (suffix < b.size() - prefix && suffix < a.size() - prefix &&
           b[b.size() - 1 - suffix] == a[a.size() - 1 - suffix])
        ++suffix;
    while (suffix > 0 && Continues(b[b.size() - suffix])) --suffix;
    // Back and on by `context` characters.
    std::size_t from = prefix;
    // Stepping back through `b` alone is enough: up to `prefix` both strings hold the same bytes,
    // so `from` fits `a` as well.
    for (std::size_t n = 0; from > 0 && n < context; ++n) {
        --from;
        while (from > 0 && Continues(b[from])) --from;
    }
    std::size_t kept = 0; // bytes of the common end shown
    for (std::size_t n = 0; kept < suffix && n < context; ++n) {
        ++kept;
        while (kept < suffix && Continues(b[b.size() - suffix + kept])) ++kept;
    }
    const auto cut = [&](const std::string& s) {
        // The end is counted from each string's own size, as the two may differ in length. With a
        // context of 2, "foo bar" becoming "foo baz" differs from 6 on and is cut from 4, giving
        // "…bar  →  …baz".
        const std::size_t to = s.size() - suffix + kept;
        return (from > 0 ? "\xE2\x80\xA6" : "") + OneLine(std::string_view(s).substr(from, to - from)) +
               (to < s.size() ? "\xE2\x80\xA6" : "");
    };
    return cut(b) + "  \xE2\x86\x92  " + cut(a);
}

bool SameFile(const TFileStamp& a, const TFileStamp& b)
{
    // Where device and inode are both 0 they identify nothing, and two unrelated files would
    // compare equal.
    return a.exists && b.exists && (a.device || a.inode) && a.device == b.device && a.inode == b.inode;
}

TReplaceCounts PlanFiles(const std::vector<std::string>& files, const TReplacePattern& pattern,
                         const std::function<void(TFilePlan&&)>& planned,
                         const std::function<void(std::size_t done)>& progress, const std::atomic<bool>& cancel,
                         const TOpenDocument* open, std::uintmax_t sizeLimit)
{
    TReplaceCounts counts;
    std::string bytes, error;
    std::size_t done = 0;
    // Stays below kNoReadLimit, so that a very large `sizeLimit` is not passed on as that value.
    const std::size_t limit = static_cast<std::size_t>(std::min<std::uintmax_t>(sizeLimit, kNoReadLimit - 1));
    for (const std::string& path : files) {
        // Looked at between files, so a file under way is finished first. Relaxed order is enough,
        // as the flag guards no other data.
        if (cancel.load(std::memory_order_relaxed)) break;
        // The stamp before the read: a change after it shows at the write.
        const TFileStamp stamp = ReadFileStamp(path);
        TFilePlan plan;
        bool searched = false;
        // Compared by device and inode, so the open document is recognised under another spelling
        // of its path too. Its digest and offsets are then those of the editor's text, not of the
        // file on disk.
        if (open && SameFile(stamp, open->stamp)) {
            plan = pattern.Plan(path, open->text, true);
            plan.openDocument = true;
            searched = true;
        } else {
            TReadFailure why = TReadFailure::None;
            if (!ReadFileBytes(path, bytes, error, &why, limit)) {
                ++(why == TReadFailure::TooLarge ? counts.find.tooLarge : counts.find.unreadable);
            } else if (LooksBinary(bytes)) {
                ++counts.find.binary;
            } else {
                plan = pattern.Plan(path, bytes);
                searched = true;
            }
        }
        if (searched) {
            ++counts.find.searched;
            // Counts all matches found, while `counts.matches` leaves out files that cannot be
            // written: 3 matches in a CannotEncode file add 3 here and 0 there. Such a file still
            // goes to `planned`, so that it can be listed with its reason.
            counts.find.matches += plan.Matches();
            if (plan.Matches()) {
                plan.stamp = stamp;
                if (plan.skip == TReplaceSkip::None) {
                    ++counts.files;
                    counts.matches += plan.Matches();
                }
                planned(std::move(plan));
            }
        }
        // Skipped files count as done too, so the progress reaches the number of files unless
        // cancelled.
        progress(++done);
    }
    return counts;
}

TReplaceSkip WritePlannedFile(TFilePlan& plan)
{
    // A plan already refused keeps its first reason, and its file is not touched.
    if (plan.skip != TReplaceSkip::None) return plan.skip;
    const TFileStamp now = ReadFileStamp(plan.path);
    // The cheap test comes first and spares reading a file whose size or time has changed.
    if (!now.exists || now.size != plan.stamp.size || now.modifiedNs != plan.stamp.modifiedNs)
        return plan.skip = TReplaceSkip::Changed;
    std::string bytes;
    if (!ReadFileBytes(plan.path, bytes, plan.error)) return plan.skip = TReplaceSkip::Unreadable;
    // Catches a change that left size and time alike. The edits are bare offsets, and in other
    // bytes they would replace the wrong text.
    if (ContentDigest(bytes) != plan.digest) return plan.skip = TReplaceSkip::Changed;
    if (!WriteFileSafely(plan.path, ApplyEdits(bytes, plan.edits), plan.error))
        return plan.skip = TReplaceSkip::WriteFailed;
    return TReplaceSkip::None;
}

std::string SkipReason(const TFilePlan& plan)
{
    switch (plan.skip) {
    case TReplaceSkip::None: return std::string();
    case TReplaceSkip::CannotEncode: return "skipped: its encoding (Windows-1252) cannot hold the replacement";
    case TReplaceSkip::Changed: return "skipped: changed since the search";
    // `plan.error` is filled by the failed read or write in WritePlannedFile, so only these two
    // reasons add it.
    case TReplaceSkip::Unreadable: return "skipped: could not be read: " + plan.error;
    case TReplaceSkip::WriteFailed: return "not written: " + plan.error;
    }
    return std::string();
}
