#include "dialogs/core/MarkupCommon.h"

#include <algorithm>

bool DocumentEndsOpen(std::string_view documentText)
{
    if (documentText.empty()) return false;
    char last = documentText.back();
    return last != '\n' && last != '\r';
}

std::string AppendLinesText(bool documentEndsOpen, const std::vector<std::string>& lines)
{
    std::string out;
    bool open = documentEndsOpen;
    // Whether the open last line is one that this block added itself.
    bool openLineIsOurs = false;
    for (const std::string& line : lines) {
        if (!open) {
            out += line;
            out += kMarkupLineBreak;
        } else if (line.empty() && openLineIsOurs) {
            // A bare line break would only end our own line and the empty
            // line would vanish; end that line and keep the empty one.
            out += kMarkupLineBreak;
            out += kMarkupLineBreak;
            open = false;
        } else {
            out += kMarkupLineBreak;
            out += line;
            open = !line.empty();
            openLineIsOurs = open;
        }
    }
    return out;
}

TMarkupDocument ApplyMarkupEdit(const TMarkupDocument& doc, const TMarkupEdit& edit)
{
    TMarkupDocument out;
    out.text = doc.text;
    if (edit.place == TMarkupPlace::AppendAtEnd) {
        out.text += edit.text;
        out.selStart = out.text.size();
    } else {
        std::size_t start = std::min(doc.selStart, doc.text.size());
        std::size_t length = std::min(doc.selLength, doc.text.size() - start);
        out.text.replace(start, length, edit.text);
        out.selStart = start + edit.text.size();
    }
    out.selLength = 0;
    return out;
}

namespace dialog_markup {

std::string TrimBlanks(std::string_view text)
{
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

} // namespace dialog_markup
