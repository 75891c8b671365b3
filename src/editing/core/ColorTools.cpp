/*
 * Turns bar positions into hex codes and back, and builds the edits that put a code into the text.
 * Both insertions end in InsertCode, which adds the "#" where needed and marks the digits for
 * painting. The functions keep no state.
 */
#include "editing/core/ColorTools.h"

#include <algorithm>

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code with the six digits painted after it goes in while colouring is on.
TEditResult InsertCode(const TEditContext& ctx, std::string_view before, std::string_view code)
{
    // With the selection at 10 and no "#" before it, "FF0000" goes in as seven bytes; the caret
    // ends at 17 and the paint covers 11 to 17, leaving out the "#".
    const std::string prefix = ColorCodePrefix(before);
    TEditResult r = ReplaceSelectionResult(ctx, prefix + std::string(code));
    if (ctx.colorize) r.paint = ColorInsertedCode(r.selStart, code.size());
    return r;
}

} // namespace

std::string ColorCodePrefix(std::string_view before)
{
    if (!before.empty() && before.back() == '#') return std::string();
    return "#";
}

std::string ColorCodeInCase(std::string_view code, TTagCase tagCase) { return ToTagCase(code, tagCase); }

TEditResult ColorGridInsertion(const TEditContext& ctx, std::string_view before, int index)
{
    std::string hex;
    PaletteHex(index, hex);
    // The default result has `changes` false, so the editor is left alone.
    if (hex.empty()) return TEditResult{};
    return InsertCode(ctx, before, ColorCodeInCase(hex, ctx.tagCase));
}

TEditResult ColorCodeInsertion(const TEditContext& ctx, std::string_view before, std::string_view code)
{
    return InsertCode(ctx, before, code);
}

TTagRun ColorInsertedCode(std::size_t caret, std::size_t codeLength)
{
    // The limit keeps the unsigned subtraction below from wrapping when the caret is nearer the
    // start than the code is long.
    const std::size_t length = std::min(caret, codeLength);
    return TTagRun{caret - length, length};
}

bool IsColorCodeSelection(std::string_view selected, std::string_view after)
{
    if (after.empty() || after.front() != '"') return false;
    std::size_t chars = 0;
    // UTF-8 continuation bytes are skipped, so characters are counted and not bytes.
    for (char c : selected)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
    return chars == 6;
}

int StepDarker(int v) { return v > 6 ? v - 7 : 0; }
int StepLighter(int v) { return v < 249 ? v + 7 : 255; }
int StepLittleDarker(int v) { return v > 0 ? v - 1 : 0; }
int StepLittleLighter(int v) { return v < 255 ? v + 1 : v; }

std::string HexFromBars(int red, int green, int blue)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string code;
    for (int v : {red, green, blue}) {
        // Keeps both digit indexes within 0 to 15.
        v = std::clamp(v, 0, 255);
        code += digits[v / 16];
        code += digits[v % 16];
    }
    return code;
}

std::optional<TRgb> ParseHexCode(std::string_view code)
{
    unsigned char parts[3];
    for (std::size_t p = 0; p < 3; ++p) {
        const std::size_t start = p * 2;
        // "1234" fails here, as its third part would start at 4; characters after the sixth are
        // never looked at.
        if (start >= code.size()) return std::nullopt;
        const std::string_view part = code.substr(start, 2);
        int value = 0;
        for (char c : part) {
            const int digit = HexValue(c);
            if (digit < 0) return std::nullopt;
            // Two digits give at most 15 * 16 + 15 = 255, which fits the unsigned char below.
            value = value * 16 + digit;
        }
        parts[p] = static_cast<unsigned char>(value);
    }
    return TRgb{parts[0], parts[1], parts[2]};
}

bool IsSixDigitHexCode(std::string_view code)
{
    return code.size() == 6 && std::all_of(code.begin(), code.end(), [](char c) { return HexValue(c) >= 0; });
}

std::string InvalidColorCodeMessage(std::string_view code)
{
    return "\"" + std::string(code) + "\" is not a valid colour code";
}
