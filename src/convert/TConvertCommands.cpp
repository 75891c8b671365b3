// Whole-text and selected-lines conversions of the main window: entities,
// tag case, tag removal, joined lines and lists. The rules live in the text
// core (convert/); the handlers here read the editor's buffer once, let the
// text core compute the result and put it back as one edit.
#include "convert/TConvertCommands.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "app/Messages.h"
#include "app/core/Preferences.h"
#include "app/TBody.h"
#include "app/core/TextPositions.h"
#include "app/WxText.h"
#include "convert/core/Entities.h"
#include "convert/core/LineConversions.h"
#include "convert/core/TagCase.h"
#include "convert/core/TagRemoval.h"
#include "convert/core/TextLines.h"
#include "platform/FreeMemory.h"

namespace {

// The captions the Convert Special Characters submenu shows once opened.
constexpr const char* kSpecialToHtmlCaption = "&Special Characters to HTML";
constexpr const char* kHtmlToSpecialCaption = "&HTML to Special Characters";

// Scintilla's SCI_SETSTYLINGEX, which wxStyledTextCtrl does not wrap.
constexpr int kSetStylingEx = 2073;

// The caption of a long pass without the " - Please wait..." that the pass
// adds itself.
wxString LongPassText(std::string_view caption)
{
    const std::size_t k = caption.rfind(" - ");
    return Wx(std::string(caption.substr(0, k)));
}

// `pos` clamped to the text and moved back to where a caret may stand: never
// inside a character's bytes, never between a CR and its LF.
long CaretInText(std::string_view text, long pos)
{
    return static_cast<long>(SnapToCaretBoundary(text, static_cast<std::size_t>(std::max(0L, pos))));
}

// Replaces [start, start + length) with `text` as one undo step, change
// events masked and one redraw at the end. With `keepStyles` (only for a
// replacement of the same length) the replaced bytes keep their colours.
void ReplaceSpan(TBody& body, std::size_t start, std::size_t length, std::string_view text, bool keepStyles)
{
    keepStyles = keepStyles && length == text.size() && length > 0;
    std::vector<char> styles;
    if (keepStyles) {
        const long from = static_cast<long>(start);
        const wxMemoryBuffer cells =
            body.GetStyledText(from, from + static_cast<long>(length)); // text and style bytes in turn
        const char* cell = static_cast<const char*>(cells.GetData());
        styles.assign(length, static_cast<char>(TBody::kStylePlain));
        const std::size_t have = std::min(length, cells.GetDataLen() / 2);
        for (std::size_t i = 0; i < have; ++i) styles[i] = cell[2 * i + 1];
    }
    TBody::TBulkChange bulk(body);
    body.BeginUndoAction();
    body.SetTargetStart(static_cast<int>(start));
    body.SetTargetEnd(static_cast<int>(start + length));
    body.ReplaceTargetRaw(text.data(), static_cast<int>(text.size()));
    if (keepStyles) {
        body.StartStyling(static_cast<int>(start));
        body.SendMsg(kSetStylingEx, static_cast<wxUIntPtr>(styles.size()), reinterpret_cast<wxIntPtr>(styles.data()));
    }
    body.EndUndoAction();
}

// Writes the first line back unchanged, colours kept: the document then
// counts as changed, as after a pass that rewrote it.
void RewriteFirstLine(TBody& body)
{
    const std::string_view all = body.TextView();
    std::size_t end = FirstLineEnd(all);
    // An empty first line: its line break is written back instead, so that
    // the document still counts as changed.
    if (end == 0) end = all.substr(0, 2) == "\r\n" ? 2 : std::min<std::size_t>(all.size(), 1);
    if (end == 0) return;
    const std::string first(all.substr(0, end));
    ReplaceSpan(body, 0, end, first, true);
}

void PutCaretAtFirstLineEnd(TBody& body)
{
    body.SetSelStart(static_cast<long>(FirstLineEnd(body.TextView())));
    body.EnsureCaretVisible();
}

} // namespace

TConvertCommands::~TConvertCommands() = default;

TConvertCommands::TConvertCommands(TMainFrame& frame, TColoringRole& coloring, TEditRole& editing)
    : TFramePart(frame), coloring_(coloring), editing_(editing)
{
    frame_.BindCommand(cmdConvertSpecialToHtml, [this] { ToolsS2HClick(); });
    frame_.BindCommand(cmdConvertHtmlToSpecial, [this] { ToolsH2SClick(); });
    frame_.BindCommand(cmdConvertUpperCase, [this] { ToolsConvertUpperClick(); });
    frame_.BindCommand(cmdConvertLowerCase, [this] { ToolsConvertLowerClick(); });
    frame_.BindCommand(cmdToolsRemoveAllTags, [this] { ToolsRemoveTagsClick(); });
    frame_.BindCommand(cmdToolsRemoveEmptySpaces, [this] { ToolsRemoveReturnsClick(); });
    frame_.BindCommand(cmdConvertToUnorderedList, [this] { ConvertuListItemsClick(); });
    frame_.BindCommand(cmdConvertToOrderedList, [this] { ConvertoListItemsClick(); });

    // The submenu sets its items' captions each time it opens. The event
    // reaches the submenu itself before the window; others may want it too.
    if (wxMenuItem* item = frame_.MenuItem(cmdConvertSpecialToHtml)) {
        if (wxMenu* special = item->GetMenu()) {
            special->Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& e) {
                e.Skip();
                ConverSpecialClick();
            });
        }
    }

    // Where the editor sees a key before the menu does (GTK), Ctrl+Alt with
    // a letter counts as AltGr there and would type a control character over
    // the selection instead of reaching the menu's Ctrl+Alt+U and Ctrl+Alt+O.
    Body().Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
        if (e.ControlDown() && e.AltDown() && !e.ShiftDown()) {
            const int key = e.GetKeyCode();
            if (key == 'U' || key == 'O') {
                frame_.RunCommand(key == 'U' ? cmdConvertToUnorderedList : cmdConvertToOrderedList);
                return;
            }
        }
        e.Skip();
    });
}

// ---------------------------------------------------------------------------
// Shared steps

bool TConvertCommands::ApplyConvertedText(std::string_view converted, bool keepStyles)
{
    return Body().ReplaceChangedText(converted, keepStyles);
}

// ---------------------------------------------------------------------------
// Entities

void TConvertCommands::ConverSpecialClick()
{
    if (wxMenuItem* item = frame_.MenuItem(cmdConvertSpecialToHtml)) item->SetItemLabel(kSpecialToHtmlCaption);
    if (wxMenuItem* item = frame_.MenuItem(cmdConvertHtmlToSpecial)) item->SetItemLabel(kHtmlToSpecialCaption);
}

void TConvertCommands::ToolsS2HClick() { ConvertEntities(true); }

void TConvertCommands::ToolsH2SClick() { ConvertEntities(false); }

void TConvertCommands::ConvertEntities(bool toEntities)
{
    // The caret comes back at the same character position (a line break
    // counting two), whatever the conversion did to the bytes before it.
    const std::size_t caret = CharacterCount(Body().TextView().substr(0, static_cast<std::size_t>(Body().SelStart())));
    {
        std::string converted;
        TLongPass pass(frame_, wxString(), false);
        if (toEntities)
            CharsToEntities(Body().TextView(), converted);
        else
            EntitiesToCharsByLine(Body().TextView(), converted);
        // Every line is written back, so the document counts as changed
        // even when no character was converted.
        if (!ApplyConvertedText(converted, false)) RewriteFirstLine(Body());
    }
    ReleaseFreeMemory();
    if (Body().GetLength() > 0) frame_.NoteTextChanged();
    // The caret keeps its position, not adjusted for the change in length.
    const std::string_view text = Body().TextView();
    Body().SetSelStart(CaretInText(text, static_cast<long>(ByteOffsetOfCharacter(text, caret))));
    Body().EnsureCaretVisible();
}

// ---------------------------------------------------------------------------
// Tag case and tag removal

void TConvertCommands::ToolsConvertUpperClick()
{
    ConvertAllCase(true);
    editing_.SetUndoMenuEnabled(false);
}

void TConvertCommands::ToolsConvertLowerClick()
{
    ConvertAllCase(false);
    editing_.SetUndoMenuEnabled(false);
}

void TConvertCommands::ConvertAllCase(bool upper)
{
    bool brokenTag = false;
    Body().SetUseHorizontalScrollBar(false);
    Body().SetUseVerticalScrollBar(false);
    {
        // The result lives only until it is in the editor.
        TTagCaseResult result;
        TLongPass pass(frame_, LongPassText(kConvertingTagsCaption), true);
        ::ConvertAllCase(Body().TextView(), upper, result, [&pass](int percent) { pass.Progress(percent); });
        // Same length, same tags: the colours stay where they were.
        const bool keepStyles = frame_.Prefs().colorize;
        if (!result.changed || !ApplyConvertedText(result.text, keepStyles)) RewriteFirstLine(Body());
        brokenTag = result.brokenTag;
    }
    ReleaseFreeMemory();
    Body().SetUseHorizontalScrollBar(true);
    Body().SetUseVerticalScrollBar(true);
    if (Body().GetLength() > 0) frame_.NoteTextChanged();
    PutCaretAtFirstLineEnd(Body());
    frame_.Window().Refresh();
    if (brokenTag) {
        Warn(&frame_.Window(), kConvertCaseBrokenTagWarning);
        frame_.LogError(kConvertCaseBrokenTagLog);
    }
}

void TConvertCommands::ToolsRemoveTagsClick() { RemoveAllTags(); }

void TConvertCommands::RemoveAllTags()
{
    const bool wasModified = Body().IsModifiedFlag();
    const wxString caption = frame_.Window().GetTitle();
    frame_.Window().SetTitle(kRemovingTagsCaption);
    bool changed = false, brokenTag = false;
    {
        TTagRemovalResult result;
        TLongPass pass(frame_, wxString(), false);
        ::RemoveAllTags(Body().TextView(), result);
        changed = result.removed && ApplyConvertedText(result.text, false);
        brokenTag = result.brokenTag;
    }
    ReleaseFreeMemory();
    frame_.Window().SetTitle(caption);
    if (changed) frame_.NoteTextChanged();
    PutCaretAtFirstLineEnd(Body());
    if (brokenTag) {
        // What was removed stays removed; the flag and Undo are left alone.
        Warn(&frame_.Window(), kRemoveTagsBrokenTagWarning);
        frame_.LogError(kRemoveTagsBrokenTagLog);
        return;
    }
    // The command by itself does not mark the document as changed.
    if (!wasModified) Body().ClearModifiedFlag();
    editing_.SetUndoMenuEnabled(false);
}

// ---------------------------------------------------------------------------
// Selected lines

void TConvertCommands::ToolsRemoveReturnsClick()
{
    if (Body().SelLength() <= 0) {
        Inform(&frame_.Window(), kJoinNoSelectionMessage);
        return;
    }
    if (wxMessageBox(Wx(kJoinQuestion), "Warning", wxYES_NO | wxICON_WARNING, &frame_.Window()) != wxYES) return;
    TTextReplacement r;
    JoinSelectedLines(Body().TextView(), static_cast<std::size_t>(Body().SelStart()),
                      static_cast<std::size_t>(Body().SelLength()), r);
    if (r.changed) {
        TLongPass pass(frame_, wxString(), false);
        ReplaceSpan(Body(), r.start, r.length, r.text, false);
    }
    if (r.changed) frame_.NoteTextChanged();
    Body().SetSelStart(CaretInText(Body().TextView(), static_cast<long>(r.caret)));
    Body().EnsureCaretVisible();
    editing_.SetUndoMenuEnabled(false);
}

void TConvertCommands::ConvertuListItemsClick() { ConvertLinesToList(false); }

void TConvertCommands::ConvertoListItemsClick() { ConvertLinesToList(true); }

void TConvertCommands::ConvertLinesToList(bool ordered)
{
    if (Body().SelLength() <= 0) {
        Inform(&frame_.Window(), kListNoSelectionMessage);
        return;
    }
    TTextReplacement r;
    ::ConvertLinesToList(Body().TextView(), static_cast<std::size_t>(Body().SelStart()),
                         static_cast<std::size_t>(Body().SelLength()), ordered, !frame_.Prefs().lowerCaseTags,
                         Body().LineBreak(), r);
    ReplaceSpan(Body(), r.start, r.length, r.text, false);
    frame_.NoteTextChanged();
    editing_.SetUndoMenuEnabled(false);
    Body().SetSelStart(CaretInText(Body().TextView(), static_cast<long>(r.caret)));
    // The list tags are markup put into the text: coloured like any other.
    if (frame_.Prefs().colorize) coloring_.RecolorNearCaret();
    Body().EnsureCaretVisible();
}
