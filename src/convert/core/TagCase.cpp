#include "convert/core/TagCase.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/AsciiCase.h"

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

constexpr std::uint32_t Packed(unsigned char x, unsigned char y, unsigned char z)
{
    return (std::uint32_t{x} << 16) | (std::uint32_t{y} << 8) | z;
}

// The attribute-name endings (before their "=") whose values keep their
// case, in search order: "src=", "ref=", "und=".
constexpr std::uint32_t kProtectedEndings[3] = {Packed('s', 'r', 'c'), Packed('r', 'e', 'f'), Packed('u', 'n', 'd')};

struct TCaseMaps {
    unsigned char upper[256];
    unsigned char lower[256];
};

const TCaseMaps& CaseMaps()
{
    static const TCaseMaps maps = [] {
        TCaseMaps m{};
        for (int c = 0; c < 256; ++c) {
            m.upper[c] = AsciiUpperByte(static_cast<unsigned char>(c));
            m.lower[c] = AsciiLowerByte(static_cast<unsigned char>(c));
        }
        return m;
    }();
    return maps;
}

inline std::size_t FindByte(const char* buf, std::size_t from, std::size_t to, char c)
{
    if (from >= to) return kNone;
    const void* hit = std::memchr(buf + from, c, to - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - buf) : kNone;
}

struct TRange {
    std::size_t begin, end;
};

// Converts the tag that starts with the "<" at b, in place in buf (a copy
// of src, n bytes). Returns the position of the tag's ">", or kNone when
// there is none (and then leaves the text as it was).
std::size_t ConvertTag(char* buf, const char* src, std::size_t n, std::size_t b, const unsigned char* map,
                       const TSwarCase& swar, bool& changed)
{
    // One pass converts the tag up to its ">" and notes the first
    // occurrence of each protected ending, found through its "=".
    std::size_t ending[3] = {kNone, kNone, kNone};
    bool anyEnding = false;
    unsigned diff = 0;
    std::uint64_t wordDiff = 0;
    std::size_t i = b + 1;
    for (;;) {
        // Whole words holding neither ">" nor "=".
        while (i + 8 <= n) {
            std::uint64_t w;
            std::memcpy(&w, buf + i, 8);
            if (SwarHasByte(w, '>') || SwarHasByte(w, '=')) break;
            const std::uint64_t flip = swar.CaseFlip(w);
            w ^= flip;
            wordDiff |= flip;
            std::memcpy(buf + i, &w, 8);
            i += 8;
        }
        // Byte by byte up to the next "=" or ">" (within eight bytes), or
        // to the end of the text.
        bool sawEquals = false;
        for (; i < n; ++i) {
            const unsigned char c = static_cast<unsigned char>(buf[i]);
            if (c == '>') break;
            if (c == '=') {
                if (i >= b + 3) {
                    const std::uint32_t name = Packed(AsciiLowerByte(static_cast<unsigned char>(buf[i - 3])),
                                                      AsciiLowerByte(static_cast<unsigned char>(buf[i - 2])),
                                                      AsciiLowerByte(static_cast<unsigned char>(buf[i - 1])));
                    for (int k = 0; k < 3; ++k) {
                        if (name == kProtectedEndings[k] && ending[k] == kNone) {
                            ending[k] = i - 3;
                            anyEnding = true;
                        }
                    }
                }
                ++i;
                sawEquals = true;
                break;
            }
            const unsigned char d = map[c];
            diff |= c ^ d;
            buf[i] = static_cast<char>(d);
        }
        if (!sawEquals) break;
    }
    diff |= wordDiff != 0;
    if (i == n) { // no ">": undo
        std::memcpy(buf + b + 1, src + b + 1, n - b - 1);
        return kNone;
    }
    const std::size_t a = i;
    if (!anyEnding) {
        changed |= diff != 0;
        return a;
    }

    // The value of each ending runs from after its "=" to the closing quote,
    // searched from six characters after the ending's start over the length
    // of the tag; a quote beyond the ">" protects the value up to the ">".
    TRange kept[3];
    int keptCount = 0;
    for (int k = 0; k < 3; ++k) {
        if (ending[k] == kNone) continue;
        const std::size_t from = ending[k] + 6;
        const std::size_t to = std::min(n, from + (a - b));
        const std::size_t quote = FindByte(buf, from, to, '"');
        if (quote == kNone) continue;
        kept[keptCount++] = TRange{ending[k] + 4, std::min(quote, a)};
    }
    if (keptCount == 0) { // an ending without its quote: the tag stays as it was
        std::memcpy(buf + b, src + b, a - b);
        return a;
    }
    // Every protected value gets its own case back, so that converting one
    // attribute never changes another one's value.
    for (int k = 0; k < keptCount; ++k)
        std::memcpy(buf + kept[k].begin, src + kept[k].begin, kept[k].end - kept[k].begin);
    changed |= std::memcmp(buf + b, src + b, a - b) != 0;
    return a;
}

} // namespace

void ConvertAllCase(std::string_view text, bool upper, TTagCaseResult& result, const TProgressFn& progress)
{
    result.changed = false;
    result.brokenTag = false;
    result.brokenTagPos = 0;
    result.text.assign(text.data(), text.size());
    char* buf = result.text.data();
    const char* src = text.data();
    const std::size_t n = result.text.size();
    const unsigned char* map = upper ? CaseMaps().upper : CaseMaps().lower;
    const TSwarCase swar(upper);

    int shown = 0;
    if (progress) progress(0);
    // Progress is reported when the position passes the next whole percent.
    std::size_t nextStep = n / 100 + 1;
    std::size_t p = 0;
    for (;;) {
        const std::size_t b = FindByte(buf, p, n, '<');
        if (b == kNone) break;
        if (progress && b >= nextStep) {
            shown = static_cast<int>(static_cast<unsigned long long>(b) * 100 / n);
            progress(shown);
            nextStep = (static_cast<unsigned long long>(shown) + 1) * n / 100 + 1;
        }
        const std::size_t a = ConvertTag(buf, src, n, b, map, swar, result.changed);
        if (a == kNone) {
            result.brokenTag = true;
            result.brokenTagPos = b;
            break;
        }
        p = a;
    }
    if (progress && shown < 100) progress(100);
}

TTagCaseResult ConvertAllCase(std::string_view text, bool upper, const TProgressFn& progress)
{
    TTagCaseResult result;
    ConvertAllCase(text, upper, result, progress);
    return result;
}
