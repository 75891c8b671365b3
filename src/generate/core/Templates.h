#pragma once
#include <string>

// Starter documents for File > New: the blank, normal and frames templates,
// and the rules of the New HTML Document dialog that are plain text.

inline constexpr const char* kDefaultDtd = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">";
inline constexpr const char* kDefaultCustomTemplate = "c:\\myfile.html";

// The default scheme: silver, black, blue, purple and red.
inline constexpr const char* kDefaultBackgroundHex = "c0c0c0";
inline constexpr const char* kDefaultTextHex = "000000";
inline constexpr const char* kDefaultLinkHex = "0000ff";
inline constexpr const char* kDefaultVLinkHex = "800080";
inline constexpr const char* kDefaultALinkHex = "ff0000";

// The five colours of the scheme, six hex digits rrggbb each, as stored.
struct TDocumentColors {
    std::string background = kDefaultBackgroundHex;
    std::string text = kDefaultTextHex;
    std::string link = kDefaultLinkHex;
    std::string vlink = kDefaultVLinkHex;
    std::string alink = kDefaultALinkHex;
};

// What the templates take from the settings.
struct TTemplateSettings {
    bool lowerCase = true;   // tag case
    bool useDefault = false; // body tag without colour attributes
    std::string bgImage;     // background image, taken as stored; empty = none
    std::string dtd;         // first line of the normal and frames templates; empty = none
    TDocumentColors colors;
};

// The stored "template" number: 0 blank, 1 normal, 2 frames, 3 custom file.
enum class TTemplateKind { Blank, Normal, Frames, Custom, Unknown };
TTemplateKind TemplateKindOf(long templateNumber);

// The body tag of the normal template. The colours are put in the tag case.
std::string TemplateBodyTag(const TTemplateSettings& settings);

// Adds `line` and a line break at the end of `text`. When `text` does not
// end with a line break (after an inserted frameset), its last line is ended
// first, so an empty `line` then only adds that line break.
void AppendTemplateLine(std::string& text, const std::string& line, const std::string& lineBreak);

// The whole normal template, every line ended by `lineBreak`.
std::string NormalTemplateText(const TTemplateSettings& settings, const std::string& lineBreak = "\r\n");

// The frames template up to where the frameset goes (the caret is then at
// the end of the text), and the lines appended after the frameset.
std::string FramesTemplateHead(const TTemplateSettings& settings, const std::string& lineBreak = "\r\n");
void FinishFramesTemplate(std::string& text, bool lowerCase, const std::string& lineBreak = "\r\n");

// The whole frames template with `frameset` (empty when the frameset dialog
// was cancelled) at its place.
std::string FramesTemplateText(const TTemplateSettings& settings, const std::string& frameset,
                               const std::string& lineBreak = "\r\n");

// The dialog's template radio buttons are numbered 1 blank, 2 normal,
// 3 frames, 4 custom ("lastTemplate"); any other stored number selects normal.
int TemplateChoiceOf(long lastTemplate);
// The "template" number written for a radio button 1..4.
inline int TemplateNumberOfChoice(int choice) { return choice - 1; }

// The two upper-case hex digits per component that the dialog produces.
std::string HexOfComponents(int red, int green, int blue);
// The components of an rrggbb value. A digit pair that is not hex, or a value
// shorter than six characters, gives 0 for that component.
void ComponentsOfHex(const std::string& hex, int& red, int& green, int& blue);
