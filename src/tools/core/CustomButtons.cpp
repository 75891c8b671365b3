#include "tools/core/CustomButtons.h"

#include <string>

std::string CustomStartKey(int n) { return "start" + std::to_string(n); }
std::string CustomStopKey(int n) { return "stop" + std::to_string(n); }
std::string CustomCaptionKey(int n) { return "caption" + std::to_string(n); }

std::string DefaultCustomStart(int n) { return "<Custom " + std::to_string(n) + ">"; }
std::string DefaultCustomStop(int n) { return "</Custom " + std::to_string(n) + ">"; }

std::string DefaultCustomCaption(int n)
{
    if (n == 10) return "Custom 1&0";
    return "Custom &" + std::to_string(n);
}

std::string DefaultCustomDialogCaption(int n) { return "Custom &" + std::to_string(n); }

std::string CustomDesignCaption(int n) { return "Custom #" + std::to_string(n); }
std::string CustomMenuDesignCaption(int n) { return "&" + std::to_string(n) + " Custom"; }
std::string CustomDialogTitle(int n) { return "Customize Button #" + std::to_string(n); }

std::string CustomButtonHint(int n, std::string_view caption, std::string_view start, std::string_view stop,
                             std::string_view currentHint)
{
    if (caption == CustomDesignCaption(n)) return std::string(currentHint);
    return std::string(start) + " .. " + std::string(stop);
}

std::string CaptionMarkup(std::string_view caption)
{
    auto escaped = [](char c) -> std::string {
        switch (c) {
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '&': return "&amp;";
        default: return std::string(1, c);
        }
    };
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        if (c != '&' || i + 1 == caption.size()) {
            out += escaped(c);
        } else if (caption[i + 1] == '&') {
            out += "&amp;";
            ++i;
        } else {
            // The whole character after the ampersand, also when it takes
            // more than one byte.
            std::size_t end = i + 2;
            while (end < caption.size() && (static_cast<unsigned char>(caption[end]) & 0xC0) == 0x80) ++end;
            out += "<u>";
            for (std::size_t k = i + 1; k < end; ++k) out += escaped(caption[k]);
            out += "</u>";
            i = end - 1;
        }
    }
    return out;
}

TEditResult ApplyCustomButton(const TEditContext& ctx, std::string_view start, std::string_view stop)
{
    if (ctx.keys.shiftHeld) return InsertCustomClosingTag(ctx, stop);

    if (ctx.selText.empty()) {
        // An empty start tag at the caret changes nothing at all.
        if (start.empty()) return TEditResult{};
        TEditResult r = ReplaceSelectionResult(ctx, std::string(start));
        r.recolorNearCaret = ctx.colorize;
        return r;
    }

    TEditResult r = ReplaceSelectionResult(ctx, std::string(start) + ctx.selText + std::string(stop));
    r.recolorNearCaret = ctx.colorize;
    if (ctx.keepSelected) {
        r.selStart = ctx.selStart + start.size();
        r.selLength = ctx.selText.size();
    }
    return r;
}

TEditResult InsertCustomClosingTag(const TEditContext& ctx, std::string_view stop)
{
    TEditResult r = ReplaceSelectionResult(ctx, std::string(stop));
    r.keys.shiftHeld = false;
    r.recolorNearCaret = ctx.colorize;
    return r;
}
