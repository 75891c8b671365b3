/*
 * Turns font choices into FONT tags and holds the colour helpers that go with them. FontMarkup
 * asks FontTags for the pair of tags and places them round the selection; no tags means there is
 * nothing to insert. The rest is independent of that path: shifting a colour, writing it as hex,
 * and reading a page's background from its text.
 */
#include "dialogs/core/FontMarkup.h"
#include "editing/core/MarkupCase.h"

#include <algorithm>

using dialog_markup::TrimBlanks;

// The size is lower-cased before the comparison, so the default item in the list must be spelt in
// lower case to match.
bool FontSizeIsDefault(std::string_view size) { return ToTagCase(size, true) == kFontSizeItems[kFontDefaultSizeIndex]; }

std::optional<TFontTags> FontTags(const TFontFields& fields, bool lowerCase)
{
    std::string color;
    if (fields.color) {
        // Exactly one number sign, even when the shown text already has one.
        std::string hex = TrimBlanks(fields.colorHex);
        // "##FF0000" and "FF0000" both become "#FF0000". A blank text gives "#" alone, which still
        // counts as a colour below; an empty `color` means none was asked for.
        std::size_t digits = hex.find_first_not_of('#');
        color = "#" + (digits == std::string::npos ? std::string() : hex.substr(digits));
    }
    bool sizeSet = !FontSizeIsDefault(fields.size);
    bool faceSet = !fields.face.empty();
    if (color.empty() && !sizeSet && !faceSet) return std::nullopt;

    std::string open = "<FONT";
    if (sizeSet) open += " SIZE=\"" + fields.size + "\"";
    if (!color.empty()) open += " COLOR=\"" + color + "\"";
    if (faceSet) open += " FACE=\"" + fields.face + "\"";
    open += ">";
    return TFontTags{ToTagCase(open, lowerCase), lowerCase ? "</font>" : "</FONT>"};
}

std::optional<TMarkupEdit> FontMarkup(const TFontFields& fields, bool lowerCase, const std::string& selectedText)
{
    std::optional<TFontTags> tags = FontTags(fields, lowerCase);
    if (!tags) return std::nullopt;
    // With nothing selected, just the opening tag goes in, without its closing partner.
    if (selectedText.empty()) return TMarkupEdit{TMarkupPlace::ReplaceSelection, tags->open};
    return TMarkupEdit{TMarkupPlace::ReplaceSelection, tags->open + selectedText + tags->close};
}

TRgb ShiftRgb(TRgb rgb, int delta)
{
    // Any delta beyond the whole range moves as far as the range goes; this
    // also keeps the sum from overflowing.
    const int d = std::clamp(delta, kFontScrollMin - kFontScrollMax, kFontScrollMax - kFontScrollMin);
    // Each channel stops at the end of the range by itself, so shifting back by the same amount
    // need not restore the colour.
    auto shift = [d](int v) { return std::clamp(v + d, kFontScrollMin, kFontScrollMax); };
    auto c = [&](unsigned char v) { return static_cast<unsigned char>(shift(v)); };
    return {c(rgb.r), c(rgb.g), c(rgb.b)};
}

std::string RgbHex(TRgb rgb)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (int v : {int(rgb.r), int(rgb.g), int(rgb.b)}) {
        v = std::clamp(v, 0, 255);
        // High digit first, always two per channel: 200 is 12 * 16 + 8 and gives "C8", 10 gives
        // "0A".
        out += digits[v / 16];
        out += digits[v % 16];
    }
    return out;
}

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Position of the first `needle` (lower case) in `text`, ASCII case ignored.
std::size_t FindIgnoringCase(std::string_view text, std::string_view needle)
{
    if (needle.size() > text.size()) return std::string_view::npos;
    // Adding to `i` avoids subtracting unsigned sizes. Only `text` is folded to lower case, so a
    // capital in `needle` would never match.
    for (std::size_t i = 0; i + needle.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size()) {
            char c = text[i + k];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != needle[k]) break;
            ++k;
        }
        if (k == needle.size()) return i;
    }
    return std::string_view::npos;
}

} // namespace

std::optional<TRgb> PageBackground(std::string_view documentText)
{
    static constexpr std::string_view kKey = "bgcolor=\"";
    std::size_t at = FindIgnoringCase(documentText, kKey);
    // The first match anywhere in the text decides, whichever tag it stands in; a later one is not
    // tried if this value fails.
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t pos = at + kKey.size();
    if (pos < documentText.size() && documentText[pos] == '#') ++pos;
    // `pos` never passes the end, so the subtraction cannot wrap.
    if (documentText.size() - pos < 6) return std::nullopt;
    int value[6];
    for (int i = 0; i < 6; ++i) {
        value[i] = HexDigit(documentText[pos + i]);
        if (value[i] < 0) return std::nullopt;
    }
    // Joins two digits: "FF8000" gives 255, 128 and 0. A name such as "white" has already failed
    // at its first letter.
    auto byte = [&](int i) { return static_cast<unsigned char>(value[i] * 16 + value[i + 1]); };
    return TRgb{byte(0), byte(2), byte(4)};
}
