#include "app/core/TextPositions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextPositions, CountsCharactersWithCrLfAsTwo)
{
    EXPECT_EQ(CharacterCount(""), 0u);
    EXPECT_EQ(CharacterCount("abc\r\n"), 5u);
    EXPECT_EQ(CharacterCount("\xC3\xA9\xC3\xA9\xC3\xA9"), 3u);        // three e acute
    EXPECT_EQ(CharacterCount("\xE2\x82\xAC x \xF0\x9F\x98\x80"), 5u); // euro, emoji
    // Against a byte-by-byte count: every length round the word size and the
    // 255-word batches, from every starting byte, on bytes of all kinds.
    std::string bytes;
    unsigned seed = 12345;
    for (int i = 0; i < 8 * 255 * 2 + 40; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes += static_cast<char>(seed >> 16);
    }
    bytes += std::string(3000, '\x80'); // a long run of continuation bytes
    for (std::size_t start : {0u, 1u, 3u, 7u}) {
        for (std::size_t length : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 2039u, 2040u, 2041u, 4080u, 4081u, 4500u, 7100u}) {
            if (start + length > bytes.size()) continue;
            const std::string_view piece = std::string_view(bytes).substr(start, length);
            std::size_t expected = 0;
            for (char c : piece) expected += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 1;
            EXPECT_EQ(CharacterCount(piece), expected) << start << "+" << length;
        }
    }
}

TEST(TextPositions, ByteOffsetOfCharacter)
{
    const std::string text = "\xC3\xA9 &eacute;\r\nabc\r\n";
    EXPECT_EQ(ByteOffsetOfCharacter(text, 0), 0u);
    EXPECT_EQ(ByteOffsetOfCharacter(text, 1), 2u);
    EXPECT_EQ(ByteOffsetOfCharacter(text, 5), 6u);
    EXPECT_EQ(ByteOffsetOfCharacter(text, 1000), text.size());
}

TEST(TextPositions, SnapsBackOutOfCharactersAndLineBreaks)
{
    // "é é\r\nX": bytes e0 e1 ' ' e3 e4 CR LF X
    const std::string text = "\xC3\xA9 \xC3\xA9\r\nX";
    struct Row {
        std::size_t in, out;
    } rows[] = {{0, 0}, {1, 0}, {2, 2}, {4, 3}, {5, 5}, {6, 5}, {7, 7}, {8, 8}, {99, 8}};
    for (const Row& r : rows) EXPECT_EQ(SnapToCaretBoundary(text, r.in), r.out) << "from " << r.in;
    const std::string four = "a\xF0\x9F\x98\x80";
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_EQ(SnapToCaretBoundary(four, i), 1u);
}

// The caret after HTML to Special Characters: the old character position,
// found in the new text and snapped, never splits a CR LF or a character.
TEST(TextPositions, CaretKeptByCharacterAcrossAConversion)
{
    struct Row {
        const char* what;
        std::string before, after;
        std::size_t caretIndex; // characters from the start before the conversion
        std::size_t expected;   // byte offset in the new text
    } rows[] = {
        // Right x5 on the first line: the old byte offset 6 would fall between CR and LF.
        {"past the line break", "\xC3\xA9 &eacute;\r\nabc\r\n", "\xC3\xA9 \xC3\xA9\r\nabc\r\n", 5, 7},
        {"onto the line feed", "&eacute;x\r\n", "\xC3\xA9x\r\n", 3, 3},
        {"at the start", "&eacute;", "\xC3\xA9", 0, 0},
        {"past the end", "&eacute;", "\xC3\xA9", 4, 2},
    };
    for (const Row& r : rows) {
        const std::size_t caret = SnapToCaretBoundary(r.after, ByteOffsetOfCharacter(r.after, r.caretIndex));
        EXPECT_EQ(caret, r.expected) << r.what;
    }
}

TEST(TextPositions, EncodedLengthIsTheFilesSize)
{
    const std::string text = std::string(42, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9";
    EXPECT_EQ(EncodedLength(text, TDocumentEncoding::Windows1252), 45u);
    EXPECT_EQ(EncodedLength(text, TDocumentEncoding::Utf8), 48u);
    EXPECT_EQ(EncodedLength("\r\n", TDocumentEncoding::Windows1252), 2u);
}

// The status bar's length: the file's size in its own encoding.
TEST(TextPositions, SavedFileLengthInTheDocumentsEncoding)
{
    TDocumentFormat utf8;
    TDocumentFormat bom;
    bom.byteOrderMark = true;
    TDocumentFormat western;
    western.encoding = TDocumentEncoding::Windows1252;
    const TDocumentFormat declared = NewDocumentFormat();
    struct Row {
        const char* what;
        std::string text;
        TDocumentFormat format;
        std::size_t expected;
        bool counted; // whether the characters had to be counted
    } rows[] = {
        {"utf-8", "caf\xC3\xA9\r\n", utf8, 7, false},
        {"utf-8 with its mark", "caf\xC3\xA9\r\n", bom, 10, false},
        {"windows-1252", "caf\xC3\xA9\r\n", western, 6, true},
        {"no declaration", "caf\xC3\xA9", declared, 4, true},
        {"declares utf-8", "<meta charset=utf-8>\xC3\xA9", declared, 22, false},
        {"declares latin-1", "<meta charset=iso-8859-1>\xC3\xA9", declared, 26, true},
    };
    for (const Row& r : rows) {
        int counts = 0;
        const auto characters = [&] {
            ++counts;
            return CharacterCount(r.text);
        };
        EXPECT_EQ(SavedFileLength(r.text.size(), characters, r.format, r.text), r.expected) << r.what;
        EXPECT_EQ(counts, r.counted ? 1 : 0) << r.what;
    }
}

} // namespace
