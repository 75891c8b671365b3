/*
 * Builds the starter documents and converts the values the New HTML Document dialog stores. The
 * normal and frames templates share one head and grow line by line through AppendTemplateLine,
 * which also repairs a missing line break after an inserted frameset. The frames template is made
 * in two halves, so that a caller can put a frameset between them; FramesTemplateText does both
 * halves in one go. The functions work only on their arguments and keep no state.
 */
#include "generate/core/Templates.h"

#include "platform/AsciiCase.h"

namespace {

// Takes its own copy, so the settings keep their stored spelling. The last argument of the
// conversion asks for upper case, hence the negation.
std::string InCase(std::string s, bool lowerCase)
{
    ConvertAsciiCaseInPlace(s.data(), s.size(), !lowerCase);
    return s;
}

bool EndsWithLineBreak(const std::string& text)
{
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

// Lines 1 to 10 of the normal template, which the frames template shares.
void AppendHead(std::string& text, const TTemplateSettings& s, const std::string& lb)
{
    const bool lc = s.lowerCase;
    // This has to come first, while the text is still empty. Without a declaration the document
    // begins with the blank line that follows.
    if (!s.dtd.empty()) AppendTemplateLine(text, InCase(s.dtd, lc), lb);
    AppendTemplateLine(text, "", lb);
    AppendTemplateLine(text, lc ? "<html>" : "<HTML>", lb);
    AppendTemplateLine(text, lc ? "<head>" : "<HEAD>", lb);
    AppendTemplateLine(text, "", lb);
    AppendTemplateLine(text, lc ? "  <title></title>" : "  <TITLE></TITLE>", lb);
    AppendTemplateLine(text, lc ? "  <meta name=\"keywords\" content=\"\">" : "  <META NAME=\"KEYWORDS\" CONTENT=\"\">",
                       lb);
    AppendTemplateLine(
        text,
        lc ? "  <meta name=\"Generator\" content=\"Quillet\">" : "  <META NAME=\"GENERATOR\" CONTENT=\"Quillet\">", lb);
    AppendTemplateLine(text, "", lb);
    AppendTemplateLine(text, lc ? "</head>" : "</HEAD>", lb);
}

// The value 0 to 15 of a hex digit in either case, or -1 for any other character.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One bad digit voids the pair: "8g" gives 0, not 128. With "ff80" the pair at 4 lies past the
// end, so blue is 0 while red is 255 and green 128.
int Component(const std::string& hex, std::size_t at)
{
    if (hex.size() < at + 2) return 0;
    const int hi = HexDigit(hex[at]), lo = HexDigit(hex[at + 1]);
    if (hi < 0 || lo < 0) return 0;
    return hi * 16 + lo;
}

} // namespace

TTemplateKind TemplateKindOf(long n)
{
    switch (n) {
    case 0: return TTemplateKind::Blank;
    case 1: return TTemplateKind::Normal;
    case 2: return TTemplateKind::Frames;
    case 3: return TTemplateKind::Custom;
    default: return TTemplateKind::Unknown;
    }
}

std::string TemplateBodyTag(const TTemplateSettings& s)
{
    const bool lc = s.lowerCase;
    std::string tag = lc ? "<body" : "<BODY";
    // The image name is left in its stored case, since file names can be case-sensitive. It is
    // written even when the default colours are used.
    if (!s.bgImage.empty()) tag += (lc ? " background=\"" : " BACKGROUND=\"") + s.bgImage + "\"";
    if (!s.useDefault) {
        const TDocumentColors& c = s.colors;
        tag += (lc ? " bgcolor=\"" : " BGCOLOR=\"") + InCase(c.background, lc) + "\"";
        tag += (lc ? " text=\"" : " TEXT=\"") + InCase(c.text, lc) + "\"";
        tag += (lc ? " link=\"" : " LINK=\"") + InCase(c.link, lc) + "\"";
        tag += (lc ? " vlink=\"" : " VLINK=\"") + InCase(c.vlink, lc) + "\"";
        tag += (lc ? " alink=\"" : " ALINK=\"") + InCase(c.alink, lc) + "\"";
    }
    return tag + ">";
}

void AppendTemplateLine(std::string& text, const std::string& line, const std::string& lineBreak)
{
    // With text "x" and line "a" the result is "x", break, "a", break. With an empty line it is
    // just "x" and one break, and the early return prevents a second one.
    if (!text.empty() && !EndsWithLineBreak(text)) {
        text += lineBreak;
        if (line.empty()) return;
    }
    text += line;
    text += lineBreak;
}

std::string NormalTemplateText(const TTemplateSettings& s, const std::string& lb)
{
    std::string text;
    AppendHead(text, s, lb);
    AppendTemplateLine(text, TemplateBodyTag(s), lb);
    // Five blank lines between the body tags leave room for the content.
    for (int i = 0; i < 5; ++i) AppendTemplateLine(text, "", lb);
    AppendTemplateLine(text, s.lowerCase ? "</body>" : "</BODY>", lb);
    AppendTemplateLine(text, s.lowerCase ? "</html>" : "</HTML>", lb);
    return text;
}

std::string FramesTemplateHead(const TTemplateSettings& s, const std::string& lb)
{
    std::string text;
    AppendHead(text, s, lb);
    AppendTemplateLine(text, "", lb);
    AppendTemplateLine(text, s.lowerCase ? "<base target=\"\">" : "<BASE TARGET=\"\">", lb);
    AppendTemplateLine(text, "", lb);
    return text;
}

// After a frameset without a final break, the first call only ends its last line and one blank
// line remains. After text that ends with a break, both calls add a blank line.
void FinishFramesTemplate(std::string& text, bool lowerCase, const std::string& lb)
{
    AppendTemplateLine(text, "", lb);
    AppendTemplateLine(text, "", lb);
    AppendTemplateLine(text, lowerCase ? "</html>" : "</HTML>", lb);
}

std::string FramesTemplateText(const TTemplateSettings& s, const std::string& frameset, const std::string& lb)
{
    std::string text = FramesTemplateHead(s, lb) + frameset;
    FinishFramesTemplate(text, s.lowerCase, lb);
    return text;
}

// Stored numbers such as 0 or 7 fall back to 2, so one of the four buttons can always be selected.
int TemplateChoiceOf(long lastTemplate)
{
    return lastTemplate >= 1 && lastTemplate <= 4 ? static_cast<int>(lastTemplate) : 2;
}

std::string HexOfComponents(int red, int green, int blue)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (int v : {red, green, blue}) {
        // Out-of-range values are clamped first, which keeps both digit indexes within 0 to 15:
        // 300 becomes 255 and gives "FF", 192 gives "C0".
        v = v < 0 ? 0 : v > 255 ? 255 : v;
        hex += digits[v / 16];
        hex += digits[v % 16];
    }
    return hex;
}

void ComponentsOfHex(const std::string& hex, int& red, int& green, int& blue)
{
    red = Component(hex, 0);
    green = Component(hex, 2);
    blue = Component(hex, 4);
}
