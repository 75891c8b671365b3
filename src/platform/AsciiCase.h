#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// ASCII-only case handling for the conversions: the letters a..z and A..Z
// change, every other byte (accented letters, UTF-8 sequences, digits,
// punctuation) stays as it is. No locale is consulted.

inline constexpr unsigned char AsciiLowerByte(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

inline constexpr unsigned char AsciiUpperByte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c;
}

// Compares two texts without regard to ASCII case: <0, 0 or >0.
inline int CompareIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = AsciiLowerByte(static_cast<unsigned char>(a[i]));
        const unsigned char y = AsciiLowerByte(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

inline constexpr std::uint64_t kSwarOnes = 0x0101010101010101ULL;
inline constexpr std::uint64_t kSwarHigh = 0x8080808080808080ULL;

// Whether any of the eight bytes of w equals c.
inline constexpr bool SwarHasByte(std::uint64_t w, unsigned char c)
{
    const std::uint64_t x = w ^ (kSwarOnes * c);
    return ((x - kSwarOnes) & ~x & kSwarHigh) != 0;
}

// Case change of eight bytes at a time: CaseFlip(w) has the case bit 0x20
// set in every byte of w that is a letter to be converted.
struct TSwarCase {
    std::uint64_t addGeFirst, addGtLast;

    explicit constexpr TSwarCase(bool upper)
        // For each byte below 0x80, adding these sets its high bit when the
        // byte is >= the first letter, and when it is > the last letter; no
        // carry crosses into the next byte.
        : addGeFirst(kSwarOnes * (0x80 - (upper ? 'a' : 'A'))), addGtLast(kSwarOnes * (0x80 - (upper ? 'z' : 'Z') - 1))
    {
    }

    constexpr std::uint64_t CaseFlip(std::uint64_t w) const
    {
        const std::uint64_t low7 = w & ~kSwarHigh;
        const std::uint64_t letter = (low7 + addGeFirst) & ~(low7 + addGtLast) & ~w & kSwarHigh;
        return letter >> 2; // 0x80 >> 2 == 0x20, the case bit
    }
};

// Converts the bytes [p, p + n) in place to upper or lower case. Returns
// whether any byte changed.
inline bool ConvertAsciiCaseInPlace(char* p, std::size_t n, bool upper)
{
    const TSwarCase swar(upper);
    std::uint64_t changed = 0;
    while (n >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        const std::uint64_t flip = swar.CaseFlip(w);
        w ^= flip;
        changed |= flip;
        std::memcpy(p, &w, 8);
        p += 8;
        n -= 8;
    }
    for (; n > 0; --n, ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        const unsigned char d = upper ? AsciiUpperByte(c) : AsciiLowerByte(c);
        changed |= static_cast<std::uint64_t>(c ^ d);
        *p = static_cast<char>(d);
    }
    return changed != 0;
}
