#include "app/core/TextPositions.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

std::size_t CharacterCount(std::string_view text)
{
    // Eight bytes at a time: a continuation byte has its top bit set and the
    // next one clear, so (x & ~(x << 1)) keeps exactly their top bits. The
    // per-byte counts are summed in the bytes of one word for at most 255
    // words, then added up across it. A 50 MB document is counted when it
    // opens, so this runs at memory speed rather than a byte per step.
    const char* p = text.data();
    std::size_t left = text.size();
    std::size_t continuations = 0;
    constexpr std::uint64_t kTopBits = 0x8080808080808080ULL;
    constexpr std::uint64_t kEvenBytes = 0x00FF00FF00FF00FFULL;
    while (left >= 8) {
        const std::size_t words = std::min<std::size_t>(left / 8, 255);
        std::uint64_t counts = 0;
        for (std::size_t i = 0; i < words; ++i, p += 8) {
            std::uint64_t x;
            std::memcpy(&x, p, 8);
            counts += (x & ~(x << 1) & kTopBits) >> 7;
        }
        left -= words * 8;
        const std::uint64_t pairs = (counts & kEvenBytes) + ((counts >> 8) & kEvenBytes);
        continuations += static_cast<std::size_t>((pairs * 0x0001000100010001ULL) >> 48);
    }
    for (; left > 0; --left, ++p) continuations += Continues(*p) ? 1 : 0;
    return text.size() - continuations;
}

std::size_t ByteOffsetOfCharacter(std::string_view text, std::size_t index)
{
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        if (!Continues(text[i])) {
            if (index == 0) return i;
            --index;
        }
    }
    return text.size();
}

std::size_t SnapToCaretBoundary(std::string_view text, std::size_t offset)
{
    if (offset >= text.size()) return text.size();
    // At most three continuation bytes follow a lead byte.
    for (int k = 0; k < 3 && offset > 0 && Continues(text[offset]); ++k) --offset;
    if (offset > 0 && text[offset] == '\n' && text[offset - 1] == '\r') --offset;
    return offset;
}

std::size_t EncodedLength(std::string_view text, TDocumentEncoding encoding)
{
    return encoding == TDocumentEncoding::Utf8 ? text.size() : CharacterCount(text);
}

std::size_t SavedFileLength(std::size_t utf8Bytes, const std::function<std::size_t()>& characters,
                            const TDocumentFormat& format, std::string_view head)
{
    TDocumentEncoding encoding = format.encoding;
    if (format.byDeclaration)
        encoding = IsUtf8Charset(DeclaredCharset(head)) ? TDocumentEncoding::Utf8 : TDocumentEncoding::Windows1252;
    if (encoding == TDocumentEncoding::Windows1252) return characters();
    return utf8Bytes + (format.byteOrderMark && !format.byDeclaration ? kUtf8ByteOrderMark.size() : 0);
}
