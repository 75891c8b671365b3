/*
 * Fits pictures and text colours to the desktop's theme. ToolBarPicture treats an SVG file as
 * plain text: it copies the bytes through, replaces each hex colour that ColourAt recognises by
 * what PictureColour makes of it, and only then has wxWidgets parse the result. PictureColour and
 * ReadableText convert to TRgb, leave the choice to the palette functions and convert back.
 */
#include "app/ThemeColours.h"

#include <cctype>
#include <map>

#include <wx/settings.h>
#include <wx/window.h>

#include "app/WxText.h"
#include "editing/core/Palette.h"
#include "platform/SafeFile.h"

namespace {

TRgb RgbOf(const wxColour& c) { return TRgb{c.Red(), c.Green(), c.Blue()}; }

// Expects a character that passed isxdigit. Either case works: 'c' and 'C' both give 12.
int HexDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                                       : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// The length of the colour "#rgb" or "#rrggbb" at `at` (at a '#'), 0 when
// there is none; `out` gets it.
std::size_t ColourAt(const std::string& s, std::size_t at, TRgb& out)
{
    // The whole run of hex digits is counted before its length is judged, so "#12345678" has n = 8
    // and is no colour, rather than "#123456" with two digits left over.
    std::size_t n = 0;
    while (at + 1 + n < s.size() && std::isxdigit(static_cast<unsigned char>(s[at + 1 + n]))) ++n;
    auto pair = [&](std::size_t i) { return static_cast<unsigned char>(HexDigit(s[i]) * 16 + HexDigit(s[i + 1])); };
    // Times 17 repeats the digit, as the short form means: 'a' is 10, and 10 * 17 = 170 = 0xaa.
    auto single = [&](std::size_t i) { return static_cast<unsigned char>(HexDigit(s[i]) * 17); };
    if (n == 6)
        out = TRgb{pair(at + 1), pair(at + 3), pair(at + 5)};
    else if (n == 3)
        out = TRgb{single(at + 1), single(at + 2), single(at + 3)};
    else
        return 0;
    return n + 1;
}

} // namespace

TBarColours ThemeBarColours()
{
    return {wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)};
}

wxColour PictureColour(const wxColour& drawn, const TBarColours& bar)
{
    return ToWxColour(PictureColourOn(RgbOf(drawn), RgbOf(bar.face), RgbOf(bar.foreground)));
}

wxBitmapBundle ToolBarPicture(const std::string& path, const wxSize& size, const TBarColours& bar)
{
    std::string svg, error;
    if (!ReadFileBytes(path, svg, error, nullptr, 1 << 20)) return wxBitmapBundle();
    std::string themed;
    themed.reserve(svg.size());
    std::map<std::string, std::string> seen;
    for (std::size_t i = 0; i < svg.size();) {
        TRgb c{};
        const std::size_t n = svg[i] == '#' ? ColourAt(svg, i, c) : 0;
        if (n == 0) {
            themed += svg[i++];
            continue;
        }
        const std::string drawn = svg.substr(i, n);
        // Keyed by the spelling in the file, so a repeated colour is worked out once, while "#fff"
        // and "#ffffff" get an entry each.
        auto it = seen.find(drawn);
        if (it == seen.end())
            it = seen.emplace(drawn, Utf8(PictureColour(ToWxColour(c), bar).GetAsString(wxC2S_HTML_SYNTAX))).first;
        themed += it->second;
        i += n;
    }
    return wxBitmapBundle::FromSVG(themed.c_str(), size);
}

wxColour ReadableText(const wxColour& wanted, const wxWindow& window)
{
    return ToWxColour(ReadableOn(RgbOf(wanted), RgbOf(window.GetBackgroundColour())));
}
