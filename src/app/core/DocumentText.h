#pragma once
#include <string>
#include <string_view>

// How a document file's bytes become the editor's UTF-8 text and back.
//
// A file whose bytes are valid UTF-8 is edited as UTF-8; a leading byte order
// mark is taken off the text and remembered, so that it is written again.
// Any other file is read as Windows-1252 and written back in Windows-1252.
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) are read as the control characters of the same number, so that every
// byte comes back as it was. NUL bytes and line breaks are kept as they are.
//
// A character that Windows-1252 cannot hold (typed or pasted after loading) is
// never dropped: the whole document is then written as UTF-8 with a byte
// order mark, and the document is UTF-8 from then on. The mark tells browsers
// and other editors that the file changed its encoding, even where the page
// still declares a Western character set.

enum class TDocumentEncoding {
    Utf8,
    Windows1252,
};

struct TDocumentFormat {
    TDocumentEncoding encoding = TDocumentEncoding::Utf8;
    bool byteOrderMark = false; // only with Utf8
    // The file held no byte above 0x7F and no byte order mark, or the document
    // is new: its bytes read the same in both encodings, so the character set
    // the text declares decides at every save (Windows-1252 when it declares
    // none), and `encoding` is what that declaration gives today.
    bool byDeclaration = false;
};

struct TDecodedDocument {
    std::string text; // UTF-8, without the byte order mark
    TDocumentFormat format;
};

struct TEncodedDocument {
    std::string bytes;
    TDocumentFormat format; // the format actually written
    // True when the text held a character that the requested encoding cannot
    // hold, so that the document was written as UTF-8 instead.
    bool switchedToUtf8 = false;
};

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The character set a page declares near its start, as browsers look for it
// in its first 1024 bytes: an XML declaration's encoding, a <meta charset>,
// or the charset in a <meta http-equiv="Content-Type" content="...">. In lower
// case; empty when none is declared.
std::string DeclaredCharset(std::string_view text);

// Whether a declared character set names UTF-8.
bool IsUtf8Charset(std::string_view charset);

// The format of a new document: it follows its declaration like a file of
// plain ASCII.
TDocumentFormat NewDocumentFormat();

// Whether `bytes` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Appends the UTF-8 bytes of code point `cp`.
void AppendUtf8(std::string& out, char32_t cp);
// The bytes as valid UTF-8 for showing: each byte that starts no valid
// sequence becomes U+FFFD (a file name that is not UTF-8, "bad\xff.html").
std::string ShownText(std::string_view bytes);

// A file of plain ASCII without a byte order mark is taken in the encoding its
// declaration names (Windows-1252 when none), with `byDeclaration` set.
TDecodedDocument DecodeDocument(std::string_view bytes);
// The same, taking over the bytes of a UTF-8 file instead of copying them.
TDecodedDocument DecodeDocument(std::string&& bytes);
// With `format.byDeclaration`, the text's declaration chooses the encoding:
// UTF-8 without a mark when it declares UTF-8, else Windows-1252. The written
// format keeps `byDeclaration` while the bytes stay plain ASCII.
TEncodedDocument EncodeDocument(std::string_view text, const TDocumentFormat& format);

// The Windows-1252 byte for a code point, or -1 when it has none.
int Windows1252FromCodePoint(char32_t cp);
// The code point of a Windows-1252 byte (undefined bytes give U+0081 etc.).
char32_t CodePointFromWindows1252(unsigned char byte);

// The line-break style of a text: the most frequent of CR LF, LF and CR
// ("\r\n", "\n" or "\r"); ties and texts without a line break give CR LF.
std::string DetectLineBreak(std::string_view text);

// `text` with every line break (CR LF, LF or a lone CR) replaced by `lineBreak`.
std::string ConvertLineBreaks(std::string_view text, std::string_view lineBreak);
