/*
 * Converts between byte offsets and character counts in UTF-8 text, and works out how many bytes a
 * text takes once encoded. Everything rests on telling continuation bytes from the bytes that
 * begin a character.
 */
#include "app/TextPositions.h"

namespace {
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

std::size_t CharacterCount(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text)
        n += Continues(c) ? 0 : 1;
    return n;
}

// Counts down at each lead byte: in "aéb" index 2 gives byte 3, as é takes two. An index past the
// last character gives the text's size.
std::size_t ByteOffsetOfCharacter(std::string_view text, std::size_t index) {
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        if (!Continues(text[i])) {
            if (index == 0)
                return i;
            --index;
        }
    }
    return text.size();
}

std::size_t SnapToCaretBoundary(std::string_view text, std::size_t offset) {
    if (offset >= text.size())
        return text.size();
    // At most three continuation bytes follow a lead byte.
    for (int k = 0; k < 3 && offset > 0 && Continues(text[offset]); ++k)
        --offset;
    // A caret never stands between CR and LF: in "a\r\nb" offset 2 becomes 1.
    if (offset > 0 && text[offset] == '\n' && text[offset - 1] == '\r')
        --offset;
    return offset;
}

std::size_t EncodedLength(std::string_view text, TDocumentEncoding encoding) {
    return encoding == TDocumentEncoding::Utf8 ? text.size() : CharacterCount(text);
}

std::size_t SavedFileLength(std::size_t utf8Bytes, std::size_t characters,
                            const TDocumentFormat& format, std::string_view head)
{
    TDocumentEncoding encoding = format.encoding;
    if (format.byDeclaration)
        encoding = IsUtf8Charset(DeclaredCharset(head)) ? TDocumentEncoding::Utf8
                                                        : TDocumentEncoding::Windows1252;
    if (encoding == TDocumentEncoding::Windows1252)
        return characters;
    // The mark's bytes count only when the format itself, not the declaration in the text, sets
    // the encoding.
    return utf8Bytes + (format.byteOrderMark && !format.byDeclaration ? kUtf8ByteOrderMark.size() : 0);
}
