/*
 * Converts documents between the bytes of a file and the UTF-8 text held in memory, and handles
 * their line breaks. DecodeDocument picks UTF-8 or Windows-1252 from the bytes and records the
 * choice in a TDocumentFormat, which EncodeDocument takes back when the text is written. Pure
 * ASCII fits both encodings, so there the choice is left to the charset the text declares, read by
 * DeclaredCharset. Utf8SequenceAt is the one strict UTF-8 check that validation, display and
 * encoding rest on. Nothing here keeps state between calls.
 */
#include "app/core/DocumentText.h"

#include <utility>
#include <vector>

#include <cstdint>
#include <cstring>

namespace {

// Code points of the bytes 0x80..0x9F. The undefined bytes map to the
// control character of the same number, so that they survive a round trip.
constexpr char32_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// Length of the well-formed UTF-8 sequence at `i`, or 0 when there is none.
// On success `cp` holds its code point.
std::size_t Utf8SequenceAt(std::string_view s, std::size_t i, char32_t& cp)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    // `min` is the smallest code point that needs `len` bytes; the final check uses it to reject
    // overlong forms.
    std::size_t len;
    char32_t min;
    // 0xC0 and 0xC1 could only start overlong forms, 0x80 to 0xBF are continuation bytes, and 0xF5
    // upwards would pass 0x10FFFF, so all of these end in the last branch.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to `len` bytes without a further bounds check.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // E0 80 80 decodes to 0, below its `min` of 0x800, and F4 90 80 80 to 0x110000; both fail
    // here, as do surrogates. `cp` then holds a leftover value that callers must not use.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// `text` is already UTF-8 and is copied unchecked; only the mark in front is optional.
std::string EncodeUtf8(std::string_view text, bool bom)
{
    std::string out;
    out.reserve(text.size() + 3);
    if (bom) out += kUtf8ByteOrderMark;
    out += text;
    return out;
}

} // namespace

// The number of bytes follows from the size of the code point: 0x20AC takes the third branch and
// becomes E2 82 AC. The caller must pass a valid code point, since surrogates and values above
// 0x10FFFF are not checked.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsValidUtf8(std::string_view bytes)
{
    char32_t cp;
    for (std::size_t i = 0; i < bytes.size();) {
        // Shortcut for ASCII, which spares the call for the bulk of a usual document.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t len = Utf8SequenceAt(bytes, i, cp);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

// Gives valid UTF-8 for any input. Well-formed sequences are kept, and each byte that starts none
// becomes U+FFFD.
std::string ShownText(std::string_view bytes)
{
    if (IsValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    char32_t cp;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t len = static_cast<unsigned char>(bytes[i]) < 0x80 ? 1 : Utf8SequenceAt(bytes, i, cp);
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            // Moves on by a single byte, so that a good sequence right after a bad byte is still
            // found. A cut-off E2 82 at the end therefore shows as two replacement characters.
            ++i;
        } else {
            out.append(bytes, i, len);
            i += len;
        }
    }
    return out;
}

char32_t CodePointFromWindows1252(unsigned char byte)
{
    // Outside 0x80 to 0x9F, the byte and its code point have the same number.
    if (byte >= 0x80 && byte <= 0x9F) return kHigh1252[byte - 0x80];
    return byte;
}

// The reverse of CodePointFromWindows1252, or -1 when no byte stands for `cp`. U+20AC gives 0x80
// through the table, while U+0080 gives -1, because byte 0x80 is taken by U+20AC.
int Windows1252FromCodePoint(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int k = 0; k < 32; ++k)
        if (kHigh1252[k] == cp) return 0x80 + k;
    return -1;
}

namespace {

// False means pure ASCII, whose bytes are the same in UTF-8 and Windows-1252.
bool HasHighByte(std::string_view bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Only `s` is folded, so `word` must be given in lower case. A word that would run past the end of
// `s` does not match.
bool StartsWithNoCase(std::string_view s, std::size_t at, std::string_view word)
{
    if (at + word.size() > s.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (LowerAscii(s[at + i]) != word[i]) return false;
    return true;
}

// "/" counts as a blank so that the slash of a self-closing tag is not read as an attribute name.
// It also ends an unquoted value.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '/'; }

// The attributes of the tag whose name ends at `pos`, up to its ">", as
// (lower-case name, value) pairs.
std::vector<std::pair<std::string, std::string>> TagAttributes(std::string_view s, std::size_t pos)
{
    std::vector<std::pair<std::string, std::string>> attributes;
    while (pos < s.size()) {
        while (pos < s.size() && IsBlank(s[pos])) ++pos;
        // "?" ends the list too, for the closing of an XML declaration.
        if (pos >= s.size() || s[pos] == '>' || s[pos] == '?') break;
        std::string name;
        while (pos < s.size() && !IsBlank(s[pos]) && s[pos] != '=' && s[pos] != '>') name += LowerAscii(s[pos++]);
        while (pos < s.size() && IsBlank(s[pos])) ++pos;
        std::string value;
        if (pos < s.size() && s[pos] == '=') {
            ++pos;
            while (pos < s.size() && IsBlank(s[pos])) ++pos;
            if (pos < s.size() && (s[pos] == '"' || s[pos] == '\'')) {
                // A quoted value runs to the same kind of quote and may hold ">" or blanks. With
                // no closing quote it runs to the end of `s`.
                const char quote = s[pos++];
                while (pos < s.size() && s[pos] != quote) value += s[pos++];
                if (pos < s.size()) ++pos;
            } else {
                while (pos < s.size() && !IsBlank(s[pos]) && s[pos] != '>') value += s[pos++];
            }
        }
        // The name is empty only where an "=" stands without one before it; such a value is
        // dropped.
        if (name.empty())
            ++pos;
        else
            attributes.emplace_back(name, value);
    }
    return attributes;
}

// Skips separators in front, then takes the lower-cased label up to the next one: ' "UTF-8"; x'
// gives "utf-8". Holds nothing when there are only separators.
std::string CleanLabel(std::string_view label)
{
    std::string out;
    for (const char c : label) {
        if (c == ';' || c == '"' || c == '\'' || IsBlank(c)) {
            if (out.empty()) continue;
            break;
        }
        out += LowerAscii(c);
    }
    return out;
}

} // namespace

std::string DeclaredCharset(std::string_view text)
{
    // Only the first 1024 bytes are searched; a declaration further down does not count.
    const std::string_view head = text.substr(0, 1024);
    // The XML declaration counts only at the very start of the text. The 5 below is the length of
    // the matched word.
    if (StartsWithNoCase(head, 0, "<?xml")) {
        for (const auto& [name, value] : TagAttributes(head, 5))
            if (name == "encoding") return CleanLabel(value);
    }
    for (std::size_t at = head.find('<'); at != std::string_view::npos; at = head.find('<', at + 1)) {
        if (StartsWithNoCase(head, at + 1, "!--")) {
            const std::size_t end = head.find("-->", at + 4);
            // An unclosed comment hides the rest of the head, so the search ends.
            if (end == std::string_view::npos) break;
            at = end;
            continue;
        }
        // A blank must follow the name, so that a longer tag name beginning with "meta" is not
        // taken for it.
        if (!StartsWithNoCase(head, at + 1, "meta") || at + 5 >= head.size() || !IsBlank(head[at + 5])) continue;
        bool contentType = false;
        std::string fromContent;
        for (const auto& [name, value] : TagAttributes(head, at + 5)) {
            // A charset attribute settles the matter at once, whatever else the tag holds.
            if (name == "charset") return CleanLabel(value);
            if (name == "http-equiv") {
                std::string v;
                for (char c : value) v += LowerAscii(c);
                contentType = v == "content-type";
            }
            if (name == "content") {
                std::string v;
                for (char c : value) v += LowerAscii(c);
                const std::size_t cs = v.find("charset");
                if (cs != std::string::npos) {
                    std::size_t p = cs + 7;
                    while (p < v.size() && IsBlank(v[p])) ++p;
                    if (p < v.size() && v[p] == '=') fromContent = CleanLabel(std::string_view(v).substr(p + 1));
                }
            }
        }
        // Decided only after all attributes are read, because content may stand before http-equiv.
        // Both are needed: the content "text/html; charset=ISO-8859-1" gives "iso-8859-1" only
        // along with http-equiv "Content-Type". Otherwise the search goes on with the next tag.
        if (contentType && !fromContent.empty()) return fromContent;
    }
    return std::string();
}

// Expects the lower-case label that CleanLabel makes.
bool IsUtf8Charset(std::string_view charset) { return charset == "utf-8" || charset == "utf8"; }

TDocumentFormat NewDocumentFormat()
{
    TDocumentFormat format;
    format.encoding = TDocumentEncoding::Windows1252;
    // Leaves the encoding open: EncodeDocument looks at the declaration in the text when it is
    // written, and the Windows1252 above is only provisional.
    format.byDeclaration = true;
    return format;
}

TDecodedDocument DecodeDocument(std::string_view bytes)
{
    TDecodedDocument doc;
    // ASCII bytes do not show which encoding is meant, so the declaration sets it for now and
    // `byDeclaration` lets a later save decide afresh.
    if (!HasHighByte(bytes)) {
        doc.text.assign(bytes);
        doc.format.byDeclaration = true;
        doc.format.encoding =
            IsUtf8Charset(DeclaredCharset(doc.text)) ? TDocumentEncoding::Utf8 : TDocumentEncoding::Windows1252;
        return doc;
    }
    // Bytes that form valid UTF-8 are taken as UTF-8 whatever the document declares. The mark is
    // noted in the format and kept out of the text.
    if (IsValidUtf8(bytes)) {
        doc.format.encoding = TDocumentEncoding::Utf8;
        if (bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
            doc.format.byteOrderMark = true;
            bytes.remove_prefix(kUtf8ByteOrderMark.size());
        }
        doc.text.assign(bytes);
        return doc;
    }
    doc.format.encoding = TDocumentEncoding::Windows1252;
    // Room for growth: a high byte becomes two or three bytes, as 0xE9 becomes C3 A9 and 0x80
    // becomes E2 82 AC.
    doc.text.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            doc.text += c;
        else
            AppendUtf8(doc.text, CodePointFromWindows1252(b));
    }
    return doc;
}

// Gives the same results as the overload above, but moves the buffer into the document where the
// text needs no conversion. Keep the two in step when a rule changes.
TDecodedDocument DecodeDocument(std::string&& bytes)
{
    if (!HasHighByte(bytes)) {
        TDecodedDocument doc;
        doc.format.byDeclaration = true;
        // The charset must be read before the move below empties `bytes`.
        doc.format.encoding =
            IsUtf8Charset(DeclaredCharset(bytes)) ? TDocumentEncoding::Utf8 : TDocumentEncoding::Windows1252;
        doc.text = std::move(bytes);
        return doc;
    }
    // Windows-1252 text has to be rebuilt anyway; the explicit view selects the other overload
    // instead of calling this one again.
    if (!IsValidUtf8(bytes)) return DecodeDocument(std::string_view(bytes));
    TDecodedDocument doc;
    doc.format.encoding = TDocumentEncoding::Utf8;
    if (std::string_view(bytes).substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
        doc.format.byteOrderMark = true;
        bytes.erase(0, kUtf8ByteOrderMark.size());
    }
    doc.text = std::move(bytes);
    return doc;
}

TEncodedDocument EncodeDocument(std::string_view text, const TDocumentFormat& format)
{
    if (format.byDeclaration) {
        // `chosen` must start with `byDeclaration` false, or the call below would never end.
        TDocumentFormat chosen;
        chosen.encoding =
            IsUtf8Charset(DeclaredCharset(text)) ? TDocumentEncoding::Utf8 : TDocumentEncoding::Windows1252;
        TEncodedDocument result = EncodeDocument(text, chosen);
        // While the output is still ASCII the choice stays open for the next save. Once a high
        // byte has been written, the encoding is fixed.
        result.format.byDeclaration = !HasHighByte(result.bytes);
        return result;
    }
    TEncodedDocument result;
    if (format.encoding == TDocumentEncoding::Utf8) {
        result.format = format;
        result.bytes = EncodeUtf8(text, format.byteOrderMark);
        return result;
    }
    result.format.encoding = TDocumentEncoding::Windows1252;
    result.bytes.reserve(text.size());
    char32_t cp;
    for (std::size_t i = 0; i < text.size();) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 < 0x80) {
            result.bytes += text[i];
            ++i;
            continue;
        }
        const std::size_t len = Utf8SequenceAt(text, i, cp);
        if (len == 0) {
            // Not UTF-8 at all: the byte cannot have come from a decoded
            // file, so write it unchanged rather than guess.
            result.bytes += text[i];
            ++i;
            continue;
        }
        const int byte = Windows1252FromCodePoint(cp);
        if (byte < 0) {
            // One character without a Windows-1252 byte, such as U+0416, switches the whole
            // document to UTF-8 with a mark. The bytes gathered so far are replaced, and the
            // returned format tells the caller what was written.
            result.format = TDocumentFormat{TDocumentEncoding::Utf8, true};
            result.switchedToUtf8 = true;
            result.bytes = EncodeUtf8(text, true);
            return result;
        }
        result.bytes += static_cast<char>(byte);
        i += len;
    }
    return result;
}

std::string DetectLineBreak(std::string_view text)
{
    // Every LF, and those of them that follow a CR, found with memchr: a
    // load runs this over the whole document, byte by byte it was a tenth of
    // the time of opening a large file.
    std::size_t crlf = 0, lf = 0, cr = 0;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* p = begin; p < end;) {
        const void* hit = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        if (!hit) break;
        const char* at = static_cast<const char*>(hit);
        // The first test keeps at[-1] inside the text when it begins with an LF.
        if (at > begin && at[-1] == '\r')
            ++crlf;
        else
            ++lf;
        p = at + 1;
    }
    for (const char* p = begin; p < end;) {
        const void* hit = std::memchr(p, '\r', static_cast<std::size_t>(end - p));
        if (!hit) break;
        ++cr;
        p = static_cast<const char*>(hit) + 1;
    }
    cr -= crlf; // the CRs of CR LF pairs
    // CR LF wins every tie and is the answer for a text without breaks; LF wins a tie with CR. One
    // CR LF and two lone LFs give "\n", one of each gives "\r\n".
    if (lf > crlf && lf >= cr) return "\n";
    if (cr > crlf && cr > lf) return "\r";
    return "\r\n";
}

std::string ConvertLineBreaks(std::string_view text, std::string_view lineBreak)
{
    std::string out;
    // One break of one byte never makes the text longer.
    out.reserve(lineBreak.size() <= 1 ? text.size() : text.size() + text.size() / 16);
    const char* p = text.data();
    const char* const end = p + text.size();
    // Returns `end` when there is no further `c`. As `p` never passes `end`, that character is
    // then not searched for again.
    auto next = [end](const char* from, char c) {
        const void* at = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return at ? static_cast<const char*>(at) : end;
    };
    // The runs between breaks are copied whole; memchr finds the next CR
    // and the next LF, each looked for again only once it is passed.
    const char* cr = next(p, '\r');
    const char* lf = next(p, '\n');
    while (p < end) {
        if (cr < p) cr = next(p, '\r');
        if (lf < p) lf = next(p, '\n');
        const char* brk = cr < lf ? cr : lf;
        out.append(p, static_cast<std::size_t>(brk - p));
        // No break is left: the last run has just been copied, and no break is added after it.
        if (brk == end) break;
        out += lineBreak;
        p = brk + 1;
        // CR LF counts as one break, but LF CR as two. In "a\r\nb" the break is at 1 and `p` moves
        // to 3, past both finds, so both are looked for again.
        if (*brk == '\r' && p < end && *p == '\n') ++p;
    }
    return out;
}
