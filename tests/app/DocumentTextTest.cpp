/*
 * Checks how the bytes of a document become UTF-8 text for the editor and turn back into bytes on
 * a save. DecodeDocument returns the text together with a format, and EncodeDocument takes both,
 * so the round-trip tests hand the decoded format straight on. EncodeDocument in turn reports the
 * format it really used, which can differ from the one passed in when the text needs UTF-8 or
 * declares a charset. Further tests cover line breaks, charset declarations and text made fit for
 * display. The tests share no state and can run in any order.
 */
#include "app/core/DocumentText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

struct TRoundTripCase {
    const char* name;
    std::string bytes;
    TDocumentEncoding encoding;
    // Expected format.byteOrderMark. When it is true the three mark bytes are missing from the
    // text, so the format is the only record that a save must write them again.
    bool bom;
    std::string text; // what the editor shows
};

std::string AllBytes()
{
    std::string s;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
    return s;
}

} // namespace

// The bytes decide the encoding: a valid multi-byte sequence or a leading mark before valid UTF-8
// gives UTF-8, and the rest here falls back to Windows-1252. ED A0 80, for instance, encodes a
// surrogate, so it is read as three separate characters, the last being byte 80, the euro sign.
TEST(DocumentText, DecodesAndWritesBackByteForByte)
{
    // Rows with NUL bytes need the s suffix. A plain literal would be measured up to its first
    // NUL, so "a\0b\0" would shrink to "a" and the row would test nothing.
    const std::vector<TRoundTripCase> cases = {
        {"windows-1252 e acute", "<p>caf\xE9</p>\r\n", TDocumentEncoding::Windows1252, false, "<p>caf\xC3\xA9</p>\r\n"},
        {"windows-1252 euro and quotes", "\x80 \x93x\x94", TDocumentEncoding::Windows1252, false,
         "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
        {"utf-8 e acute and emoji", "caf\xC3\xA9 \xF0\x9F\x98\x80", TDocumentEncoding::Utf8, false,
         "caf\xC3\xA9 \xF0\x9F\x98\x80"},
        // Plain ASCII reads the same in both: without a declaration it is Windows-1252.
        {"LF line breaks", "a\nb\n", TDocumentEncoding::Windows1252, false, "a\nb\n"},
        {"utf-8 LF line breaks", "a\n\xC3\xA9\n", TDocumentEncoding::Utf8, false, "a\n\xC3\xA9\n"},
        {"byte order mark", "\xEF\xBB\xBF<p>\xC3\xA9</p>", TDocumentEncoding::Utf8, true, "<p>\xC3\xA9</p>"},
        {"only a byte order mark", "\xEF\xBB\xBF", TDocumentEncoding::Utf8, true, ""},
        {"NUL bytes in plain ASCII", "a\0b\0"s, TDocumentEncoding::Windows1252, false, "a\0b\0"s},
        {"NUL bytes in utf-8", "a\0\xC3\xA9\0"s, TDocumentEncoding::Utf8, false, "a\0\xC3\xA9\0"s},
        {"NUL bytes in windows-1252", "\0\xE9\0"s, TDocumentEncoding::Windows1252, false, "\0\xC3\xA9\0"s},
        {"undefined windows-1252 bytes", "\x81\x8D\x8F\x90\x9D", TDocumentEncoding::Windows1252, false,
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"overlong utf-8 is not utf-8", "\xC0\xAF", TDocumentEncoding::Windows1252, false, "\xC3\x80\xC2\xAF"},
        {"surrogate is not utf-8", "\xED\xA0\x80", TDocumentEncoding::Windows1252, false,
         "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"cut-off sequence at the end", "ab\xC3", TDocumentEncoding::Windows1252, false, "ab\xC3\x83"},
        {"mark before invalid bytes is text", "\xEF\xBB\xBF\xE9", TDocumentEncoding::Windows1252, false,
         "\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA9"},
        {"empty file", "", TDocumentEncoding::Windows1252, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TDecodedDocument doc = DecodeDocument(c.bytes);
        EXPECT_EQ(doc.format.encoding, c.encoding);
        EXPECT_EQ(doc.format.byteOrderMark, c.bom);
        EXPECT_EQ(doc.text, c.text);
        const TEncodedDocument saved = EncodeDocument(doc.text, doc.format);
        // Text decoded from Windows-1252 holds only characters that have a byte there, so an
        // unedited document must not change its encoding.
        EXPECT_FALSE(saved.switchedToUtf8);
        EXPECT_EQ(saved.bytes, c.bytes);
    }
}

TEST(DocumentText, EveryWindows1252ByteRoundTrips)
{
    // Bytes 0x80..0xFF make the file invalid UTF-8, so it is read as Windows-1252.
    const std::string bytes = AllBytes();
    const TDecodedDocument doc = DecodeDocument(bytes);
    // An assertion that ends the test, since the checks below mean little if the bytes were read
    // in another encoding.
    ASSERT_EQ(doc.format.encoding, TDocumentEncoding::Windows1252);
    // Holds for the undefined bytes too: 0x81 becomes U+0081, which is C2 81 in the text.
    EXPECT_TRUE(IsValidUtf8(doc.text));
    EXPECT_EQ(EncodeDocument(doc.text, doc.format).bytes, bytes);
    // Checks the two mapping functions without the document layer. Byte 0x80 goes to U+20AC and
    // must come back as 0x80.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(Windows1252FromCodePoint(CodePointFromWindows1252(static_cast<unsigned char>(b))), b) << "byte " << b;
}

TEST(DocumentText, CodePointsWindows1252CannotHold)
{
    struct TCase {
        char32_t cp;
        // An int, so that -1 for "no such byte" stays distinct from the real byte 0xFF.
        int byte;
    };
    // U+0081 maps to byte 0x81 because that byte has no other meaning, while U+0080 and U+0085
    // give -1: bytes 0x80 and 0x85 already stand for the euro sign and the ellipsis.
    const std::vector<TCase> cases = {
        {U'A', 'A'},  {0x20AC, 0x80}, {0x0178, 0x9F}, {0x00FF, 0xFF}, {0x00A0, 0xA0}, {0x0081, 0x81},
        {0x0080, -1}, {0x0085, -1},   {0x0100, -1},   {0x2192, -1},   {0x1F600, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(Windows1252FromCodePoint(c.cp), c.byte) << "U+" << std::hex << unsigned(c.cp);
}

TEST(DocumentText, CharacterOutsideWindows1252SwitchesTheDocumentToUtf8)
{
    const TDocumentFormat western{TDocumentEncoding::Windows1252, false};
    struct TCase {
        const char* name;
        std::string text;
    };
    // One character without a Windows-1252 byte is enough, wherever it stands. U+0085 must not be
    // written as byte 0x85, which would be read back as an ellipsis.
    const std::vector<TCase> cases = {
        {"arrow", "caf\xC3\xA9 \xE2\x86\x92 bar"},
        {"emoji at the end", "\xC3\xA9\xF0\x9F\x98\x80"},
        {"control character 0x85", "a\xC2\x85"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TEncodedDocument saved = EncodeDocument(c.text, western);
        EXPECT_TRUE(saved.switchedToUtf8);
        EXPECT_EQ(saved.format.encoding, TDocumentEncoding::Utf8);
        EXPECT_TRUE(saved.format.byteOrderMark);
        // The whole document changes encoding, not just the one character: the é in the first two
        // rows is written as C3 A9, no longer as E9.
        EXPECT_EQ(saved.bytes, std::string(kUtf8ByteOrderMark) + c.text);
        // Read back, the editor shows exactly the text that was saved.
        const TDecodedDocument again = DecodeDocument(saved.bytes);
        EXPECT_EQ(again.text, c.text);
        EXPECT_EQ(again.format.encoding, TDocumentEncoding::Utf8);
        EXPECT_TRUE(again.format.byteOrderMark);
    }
    // A character Windows-1252 holds keeps the document in Windows-1252.
    const TEncodedDocument euro = EncodeDocument("5 \xE2\x82\xAC", western);
    EXPECT_FALSE(euro.switchedToUtf8);
    // The euro sign shrinks from three bytes to one, so five bytes of text become three in the
    // file.
    EXPECT_EQ(euro.bytes, "5 \x80");
}

// The most frequent break wins, and a tie goes to CR LF before LF before CR. "a\r\nb\nc\n" has one
// CR LF and two LF, so LF wins, while "a\nb\r\n" is a tie and gives CR LF. Text without a break
// also gives CR LF.
TEST(DocumentText, DetectsLineBreakStyle)
{
    struct TCase {
        std::string text;
        std::string expected;
    };
    const std::vector<TCase> cases = {
        {"a\r\nb\r\n", "\r\n"},
        {"a\nb\nc", "\n"},
        {"a\rb\r", "\r"},
        {"no break", "\r\n"},
        {"", "\r\n"},
        {"a\r\nb\nc\n", "\n"},
        {"a\nb\r\n", "\r\n"},
        {"a\r\nb\r\nc\n", "\r\n"},
        {"\n\r", "\n"},
        // A CR just before a CR LF is a break of its own; an LF at the start
        // follows no CR.
        {"\r\r\n\r", "\r"},
        {"\r\r\n", "\r\n"},
        {"\n\r\n", "\r\n"},
        {"\r\n\n\n", "\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(DetectLineBreak(c.text), c.expected) << c.text;
}

TEST(DocumentText, ConvertsEveryKindOfLineBreak)
{
    EXPECT_EQ(ConvertLineBreaks("a\r\nb\nc\rd", "\r\n"), "a\r\nb\r\nc\r\nd");
    // The final CR has no character after it to compare with and must still be converted.
    EXPECT_EQ(ConvertLineBreaks("a\r\nb\nc\rd\r", "\n"), "a\nb\nc\nd\n");
    // Three breaks, not four: a lone CR, a CR LF pair and a lone LF. Converting the pair as two
    // breaks would add an empty line.
    EXPECT_EQ(ConvertLineBreaks("\r\r\n\n", "\n"), "\n\n\n");
    EXPECT_EQ(ConvertLineBreaks("plain", "\n"), "plain");
}

// The charset comes back in lower case, and empty when none is declared. Quotes are optional, the
// tag name must match as a whole, so "metadata" does not count, and a declaration inside a comment
// is ignored.
TEST(DocumentText, DeclaredCharset)
{
    struct Row {
        const char* text;
        const char* charset;
    } rows[] = {
        {"<html><head><meta charset=\"windows-1252\"></head>", "windows-1252"},
        {"<META CHARSET=UTF-8>", "utf-8"},
        {"<meta charset='utf8' />", "utf8"},
        {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">", "iso-8859-1"},
        {"<meta content=\"text/html;charset=utf-8\" http-equiv=content-type>", "utf-8"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><html>", "utf-8"},
        // A content charset counts only with the Content-Type http-equiv.
        {"<meta name=\"x\" content=\"charset=utf-8\">", ""},
        {"<!-- <meta charset=utf-8> --><p>", ""},
        {"<metadata charset=utf-8>", ""},
        {"<p>no declaration</p>", ""},
        {"", ""},
    };
    for (const Row& r : rows) EXPECT_EQ(DeclaredCharset(r.text), r.charset) << r.text;
    // Only the first 1024 bytes are looked at, as browsers do.
    EXPECT_EQ(DeclaredCharset(std::string(1100, ' ') + "<meta charset=utf-8>"), "");
}

// An ASCII file, or a new document, is written in the encoding its text
// declares at the time of the save: "café" typed into a page that declares
// Windows-1252 (or nothing) is saved as Windows-1252.
TEST(DocumentText, PlainAsciiFollowsItsDeclaration)
{
    struct Row {
        const char* what;
        std::string file;  // the file as loaded
        std::string typed; // added to the text before the save
        std::string saved; // the bytes written
        // Expected switchedToUtf8. It is false for the page declaring UTF-8, although UTF-8 is
        // written: following a declaration is no switch, and it adds no byte order mark.
        bool switched;
    } rows[] = {
        {"declares windows-1252", "<meta charset=\"windows-1252\">", "caf\xC3\xA9",
         "<meta charset=\"windows-1252\">caf\xE9", false},
        {"declares nothing", "<p>", "caf\xC3\xA9", "<p>caf\xE9", false},
        {"declares utf-8", "<meta charset=utf-8>", "caf\xC3\xA9", "<meta charset=utf-8>caf\xC3\xA9", false},
        {"needs more than windows-1252", "<p>", "\xE2\x86\x92", "\xEF\xBB\xBF<p>\xE2\x86\x92", true},
        {"unchanged stays byte for byte", "<p>x</p>\r\n", "", "<p>x</p>\r\n", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TDecodedDocument doc = DecodeDocument(std::string_view(r.file));
        // The files in these rows are plain ASCII, so their bytes leave the encoding open and the
        // flag defers the choice to the save.
        EXPECT_TRUE(doc.format.byDeclaration);
        const TEncodedDocument out = EncodeDocument(doc.text + r.typed, doc.format);
        EXPECT_EQ(out.bytes, r.saved);
        EXPECT_EQ(out.switchedToUtf8, r.switched);
    }
    // The declaration is read at the save: one added to a new document counts.
    const TEncodedDocument fresh = EncodeDocument("<meta charset=\"utf-8\">caf\xC3\xA9", NewDocumentFormat());
    EXPECT_EQ(fresh.bytes, "<meta charset=\"utf-8\">caf\xC3\xA9");
    EXPECT_EQ(fresh.format.encoding, TDocumentEncoding::Utf8);
    // Once é has been written, the returned format is settled as UTF-8 and no longer depends on
    // the declaration.
    EXPECT_FALSE(fresh.format.byDeclaration);
    // A UTF-8 file with a high byte stays UTF-8 whatever it declares.
    const TDecodedDocument utf8 = DecodeDocument(std::string_view("<meta charset=windows-1252>\xC3\xA9"));
    EXPECT_EQ(utf8.format.encoding, TDocumentEncoding::Utf8);
    EXPECT_FALSE(utf8.format.byDeclaration);
}

// EF BF BD is U+FFFD, the replacement character. Valid sequences pass through unchanged, FF FE
// gives two replacements, and a C3 cut off at the end gives one.
TEST(DocumentText, ShownTextReplacesWhatIsNotUtf8)
{
    const struct {
        const char* bytes;
        const char* shown;
    } cases[] = {
        {"plain.html", "plain.html"},
        {"caf\xC3\xA9.html", "caf\xC3\xA9.html"},
        {"bad\xFF\xFE.html", "bad\xEF\xBF\xBD\xEF\xBF\xBD.html"},
        {"cut\xC3", "cut\xEF\xBF\xBD"},
        {"latin\xE9t\xE9", "latin\xEF\xBF\xBDt\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShownText(c.bytes), c.shown) << c.bytes;
}
