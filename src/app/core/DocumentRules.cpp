/*
 * Decides, from strings alone, what a file name means to the editor and builds the texts for
 * dialogs and inserted images. None of the functions touches a file or keeps state. For a
 * dropped-in image the steps chain: ClassifyOpenedFile gives the kind, ImageSourceName the source,
 * and ImageInsertText wraps that source through ImageTag and AttributeValueText before it evens
 * out the line breaks.
 */
#include "app/core/DocumentRules.h"

#include "app/core/DocumentText.h"
#include "app/core/SearchText.h"

namespace {

// Matched as substrings, so ".cla" also catches ".class" and ".doc" catches ".docx". Entries must
// be in lower case, because the path is lower-cased before the comparison.
constexpr const char* kRefusedExtensions[] = {
    ".exe", ".bmp", ".com", ".xbm", ".dll", ".sys", ".cla", ".dib", ".rtf", ".wri", ".doc", ".lnk",
};

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

} // namespace

std::string SaveChangesQuestion(TSaveQuestionAsker asker, std::string_view documentName)
{
    const bool capital = asker == TSaveQuestionAsker::Open || asker == TSaveQuestionAsker::OpenOrInsertFile;
    return std::string(capital ? "Save Changes to " : "Save changes to ") + std::string(documentName) + "?";
}

std::string SaveAsFileName(const std::string& chosen)
{
    return chosen.find('.') == std::string::npos ? chosen + ".html" : chosen;
}

std::string ReplaceExistingQuestion(std::string_view fileName)
{
    return std::string(fileName) + "\rThis file already exists.\n\rReplace existing file?";
}

std::string FolderPart(const std::string& path, bool withSeparator, const char* separators)
{
    // With a backslash among the separators, "C:\a\b.txt" is cut at 4 and gives "C:\a\" or "C:\a".
    // A lone leading separator gives "" without the separator, the same as no folder at all.
    const std::size_t cut = path.find_last_of(separators);
    if (cut == std::string::npos) return std::string();
    return path.substr(0, withSeparator ? cut + 1 : cut);
}

bool HasRefusedExtension(std::string_view lowerCasePath)
{
    for (const char* ext : kRefusedExtensions)
        if (Contains(lowerCasePath, ext)) return true;
    return false;
}

TOpenedFileKind ClassifyOpenedFile(std::string_view path)
{
    const std::string lower = LowerCaseText(path);
    // The refused list goes first, so "x.doc.gif" is refused and not taken as a GIF.
    if (HasRefusedExtension(lower)) return TOpenedFileKind::Refused;
    if (Contains(lower, ".gif")) return TOpenedFileKind::GifImage;
    if (Contains(lower, ".jpg") || Contains(lower, ".jpe")) return TOpenedFileKind::JpegImage;
    return TOpenedFileKind::Document;
}

std::string ImageSourceName(const std::string& path, std::string_view imagePrefix, bool caseSensitiveNames,
                            const char* separators)
{
    std::string name = FileNamePart(path, separators);
    // Only the file name is folded; the prefix keeps its case.
    if (!caseSensitiveNames) name = LowerCaseText(name);
    return std::string(imagePrefix) + name;
}

std::string AttributeValueText(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        switch (c) {
        // Every "&" is replaced, even one that starts a reference, so a value must pass through
        // here once only.
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '<': out += "&lt;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string ImageTag(std::string_view source, int width, int height, bool upperCaseTags)
{
    // The source is escaped here; callers pass it raw.
    const std::string s = AttributeValueText(source), w = std::to_string(width), h = std::to_string(height);
    if (upperCaseTags)
        return "<IMG SRC=\"" + s + "\" ALIGN=\"\" WIDTH=\"" + w + "\" HEIGHT=\"" + h + "\" BORDER=\"0\" ALT=\"\">";
    return "<img src=\"" + s + "\" align=\"\" width=\"" + w + "\" height=\"" + h + "\" border=\"0\" alt=\"\">";
}

std::string ImageInsertText(std::string_view selected, std::string_view source, int width, int height,
                            bool upperCaseTags, TOpenedFileKind kind, std::string_view lineBreak)
{
    std::string text(selected);
    text += ImageTag(source, width, height, upperCaseTags);
    // A plain LF is enough, as ConvertLineBreaks turns it into `lineBreak`.
    if (kind == TOpenedFileKind::JpegImage) text += '\n';
    return ConvertLineBreaks(text, lineBreak);
}
