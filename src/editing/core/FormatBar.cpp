/*
 * Builds the list of tag buttons for the tool bar once, in display order, taking each button's
 * texts and handler from the command tables.
 */
#include "editing/core/FormatBar.h"

#include "editing/core/Snippets.h"
#include "editing/core/TagWrap.h"

namespace {

// Asks format commands, then snippets, then special characters; the first that knows the name
// wins. Only pointers are copied, so those texts must outlive the list.
TFormatBarButton Lookup(const char* button)
{
    if (const TFormatCommand* c = FindFormatCommand(button))
        return {c->button, c->buttonCaption, c->buttonHint, c->handler};
    if (const TSnippet* s = FindSnippet(button)) return {s->button, s->buttonCaption, s->buttonHint, s->handler};
    if (const TSpecialChar* c = FindSpecialChar(button))
        return {c->button, c->buttonCaption, c->buttonHint, c->handler};
    // An unknown name keeps its place with empty texts, so the positions still follow `order`.
    return {button, "", "", ""};
}

} // namespace

const std::vector<TFormatBarButton>& FormatBarButtons()
{
    static const std::vector<TFormatBarButton> buttons = [] {
        const char* const order[] = {
            "btnPara", "btnBold",      "btnItalic", "btnCenter", "btnUnderline", "btnComment", "btnTypedText",
            "btnPre",  "SpeedButton1", "btnBreak",  "btnTd",     "btnTr",        "btnH1",      "btnH2",
            "btnH3",   "btnH4",        "btnH5",     "btnH6",     "btnOl",        "btnUl",      "btnListItem",
        };
        std::vector<TFormatBarButton> list;
        for (const char* name : order) list.push_back(Lookup(name));
        return list;
    }();
    return buttons;
}
