/*
 * Turns the two-byte UTF-8 characters 161 to 255 into named entities and back. Each conversion
 * goes through the text once and copies the untouched stretch from `run` in one piece whenever a
 * replacement is due, then the remainder at the end. Codes find their entity by index in an array
 * of ready texts, while names find their code by a search in two sorted lists. Both tables are
 * built from the one list of names on first use.
 */
#include "convert/core/Entities.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/AsciiCase.h"

namespace {

// HTML 4 Latin-1 entity names of the codes 161..255, in code order.
constexpr std::string_view kLatin1Names[95] = {
    "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",   "laquo",
    "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",
    "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute",
    "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",
    "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute",
    "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash",
    "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

constexpr int kFirstEntityCode = 161;

// "&name;" of each code 161..255, ready to append.
struct TEntityTexts {
    // The longest names have six letters, so with "&" and ";" at most 8 of the 10 bytes are used.
    // A name of more than eight letters would overrun its row.
    char text[95][10];
    unsigned char length[95];
};

const TEntityTexts& EntityTexts()
{
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static const TEntityTexts texts = [] {
        TEntityTexts t{};
        for (int i = 0; i < 95; ++i) {
            const std::string_view name = kLatin1Names[i];
            t.text[i][0] = '&';
            std::memcpy(t.text[i] + 1, name.data(), name.size());
            t.text[i][name.size() + 1] = ';';
            t.length[i] = static_cast<unsigned char>(name.size() + 2);
        }
        return t;
    }();
    return texts;
}

inline bool IsCapital(unsigned char c) { return c >= 'A' && c <= 'Z'; }
inline bool IsSmall(unsigned char c) { return c >= 'a' && c <= 'z'; }

// Appends the UTF-8 form of a code point below 0x800.
inline void AppendUtf8(std::string& out, int code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else {
        // The upper bits go into the lead byte and the low six into the second: 233 (0xE9) gives
        // C3 A9.
        const char bytes[2] = {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
        out.append(bytes, 2);
    }
}

// First byte at or after p with its high bit set, or end.
inline const char* FindHighByte(const char* p, const char* end)
{
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    // One test on four words joined by OR covers 32 bytes. A hit only tells that a high byte is
    // somewhere among them, so the byte loop below finds the exact place and also handles a tail
    // shorter than 32.
    while (end - p >= 32) {
        std::uint64_t a, b, c, d;
        // memcpy is used because p may stand at any alignment.
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + 8, 8);
        std::memcpy(&c, p + 16, 8);
        std::memcpy(&d, p + 24, 8);
        if ((a | b | c | d) & kHigh) break;
        p += 32;
    }
    while (p < end && !(static_cast<unsigned char>(*p) & 0x80)) ++p;
    return p;
}

inline const char* FindByte(const char* p, const char* end, char c)
{
    const void* hit = std::memchr(p, c, static_cast<std::size_t>(end - p));
    return hit ? static_cast<const char*>(hit) : end;
}

inline bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

} // namespace

const TEntityTables& EntityTables()
{
    static const TEntityTables tables = [] {
        TEntityTables t;
        // The field starts at 0, which std::min would never leave, so a real length has to come
        // first.
        t.minNameLength = kLatin1Names[0].size();
        for (int i = 0; i < 95; ++i) {
            const std::string_view name = kLatin1Names[i];
            t.names[i] = name;
            const TEntityName entry{name, kFirstEntityCode + i};
            // "Agrave" and "agrave" are different characters but compare equal without case.
            // Keeping them in separate lists leaves every name unique within its list.
            if (IsCapital(static_cast<unsigned char>(name[0])))
                t.capitals.push_back(entry);
            else
                t.smalls.push_back(entry);
            t.minNameLength = std::min(t.minNameLength, name.size());
            t.maxNameLength = std::max(t.maxNameLength, name.size());
        }
        // The search in LookupEntityName relies on this same ordering.
        const auto byName = [](const TEntityName& x, const TEntityName& y) {
            return CompareIgnoringAsciiCase(x.name, y.name) < 0;
        };
        std::sort(t.capitals.begin(), t.capitals.end(), byName);
        std::sort(t.smalls.begin(), t.smalls.end(), byName);
        return t;
    }();
    return tables;
}

std::string EntityTableEntry(int code)
{
    std::string out;
    if (code < 0 || code > 255) return out;
    if (code >= kFirstEntityCode) {
        const TEntityTexts& texts = EntityTexts();
        const int i = code - kFirstEntityCode;
        out.assign(texts.text[i], texts.length[i]);
    } else {
        // Codes 128 to 160 have no entity here and come out as two bytes, 160 as C2 A0.
        AppendUtf8(out, code);
    }
    return out;
}

int LookupEntityName(std::string_view name)
{
    const TEntityTables& t = EntityTables();
    // With a shortest name of three letters this also turns away an empty name, before name[0] is
    // read.
    if (name.size() < t.minNameLength || name.size() > t.maxNameLength) return -1;
    const unsigned char first = static_cast<unsigned char>(name[0]);
    const std::vector<TEntityName>* list;
    if (IsCapital(first))
        list = &t.capitals;
    else if (IsSmall(first))
        list = &t.smalls;
    else
        return -1;
    // Halving search over the list sorted without regard to case.
    std::size_t lo = 0, hi = list->size();
    // The candidates are [lo, hi). Only the first letter's case decides the list, so "eACUTE"
    // gives 233 and "EACUTE" gives 201.
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        const int cmp = CompareIgnoringAsciiCase((*list)[mid].name, name);
        if (cmp == 0) return (*list)[mid].code;
        if (cmp < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return -1;
}

void CharsToEntities(std::string_view text, std::string& out)
{
    const TEntityTexts& texts = EntityTexts();
    const char* p = text.data();
    const char* const end = p + text.size();
    out.clear();
    // An entity takes 5 to 8 bytes in place of 2, so some room for growth is added; the string
    // still grows by itself if that is too little.
    out.reserve(text.size() + text.size() / 16 + 16);
    const char* run = p; // start of the text not yet copied
    for (;;) {
        p = FindHighByte(p, end);
        if (p == end) break;
        const unsigned char lead = static_cast<unsigned char>(p[0]);
        // Only the lead bytes C2 and C3 encode 0x80 to 0xFF. The length test keeps p[1] inside a
        // text that ends in a lone lead byte.
        if ((lead == 0xC2 || lead == 0xC3) && end - p >= 2) {
            const unsigned char next = static_cast<unsigned char>(p[1]);
            if ((next & 0xC0) == 0x80) {
                // C3 A9 gives (3 << 6) | 0x29 = 233, which is index 72, "&eacute;".
                const int code = ((lead & 0x1F) << 6) | (next & 0x3F);
                if (code >= kFirstEntityCode) {
                    out.append(run, p);
                    const int i = code - kFirstEntityCode;
                    out.append(texts.text[i], texts.length[i]);
                    p += 2;
                    run = p;
                    continue;
                }
            }
        }
        // One byte is enough, since a continuation byte is never C2 or C3 and is simply passed
        // over.
        ++p;
    }
    out.append(run, end);
}

std::string CharsToEntities(std::string_view text)
{
    std::string out;
    CharsToEntities(text, out);
    return out;
}

void EntitiesToChars(std::string_view text, std::string& out)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    out.clear();
    // An entity of at least 5 bytes becomes 2, so the result never outgrows the text.
    out.reserve(text.size());
    const char* run = p;
    for (;;) {
        const char* amp = FindByte(p, end, '&');
        if (amp == end) break;
        const char* semi = FindByte(amp + 1, end, ';');
        if (semi == end || semi == amp + 1) break; // the rest stays as it is
        // In "a & b &eacute;" the name tried is " b &eacute", which is not found, so the whole
        // text stays as it is.
        const int code = LookupEntityName(std::string_view(amp + 1, static_cast<std::size_t>(semi - amp - 1)));
        if (code >= 0) {
            out.append(run, amp);
            AppendUtf8(out, code);
            run = semi + 1;
        }
        // The scan moves on even when the name is unknown; `run` then stays behind, so the unknown
        // entity is copied with the stretch around it.
        p = semi + 1;
    }
    out.append(run, end);
}

std::string EntitiesToChars(std::string_view text)
{
    std::string out;
    EntitiesToChars(text, out);
    return out;
}

void EntitiesToCharsByLine(std::string_view text, std::string& out)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    out.clear();
    out.reserve(text.size());
    const char* run = p;
    for (;;) {
        const char* amp = FindByte(p, end, '&');
        if (amp == end) break;
        // The name ends at the next ";" of the same line.
        const char* q = amp + 1;
        while (q < end && *q != ';' && !IsLineBreak(*q)) ++q;
        if (q == end) break; // no ";" on the last line: the rest stays
        if (*q != ';') {     // no ";" on this line: go on with the next one
            // In "a & b\n&yen;" the second line is still converted, whereas EntitiesToChars would
            // take " b\n&yen" as one name.
            p = q;
            continue;
        }
        if (q == amp + 1) { // "&;" leaves the rest of its line as it is
            const char* lineEnd = q + 1;
            while (lineEnd < end && !IsLineBreak(*lineEnd)) ++lineEnd;
            // In "&;&yen;\n&yen;" only the second "&yen;" is converted.
            p = lineEnd;
            continue;
        }
        const int code = LookupEntityName(std::string_view(amp + 1, static_cast<std::size_t>(q - amp - 1)));
        if (code >= 0) {
            // This stretch may span several lines, whose breaks are copied exactly as they were.
            out.append(run, amp);
            AppendUtf8(out, code);
            run = q + 1;
        }
        p = q + 1;
    }
    out.append(run, end);
}

std::string EntitiesToCharsByLine(std::string_view text)
{
    std::string out;
    EntitiesToCharsByLine(text, out);
    return out;
}
