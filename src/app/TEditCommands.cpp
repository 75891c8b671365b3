// Search and editing commands of the main window: find and replace, go to
// line, Undo and the clipboard, word wrap and the editor font.
#include "app/TEditCommands.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <wx/display.h>
#include <wx/fdrepdlg.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/splitter.h>

#include "app/core/Preferences.h"
#include "app/core/SearchText.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/TFindReplaceDlg.h"
#include "app/TfrmEditorFont.h"
#include "app/TfrmGoLine.h"
#include "app/Messages.h"
#include "app/WxText.h"
#include "platform/WindowSystem.h"

namespace {

// The editor font as the editor shows it now.
TEditorFont CurrentFont(TBody& body)
{
    TEditorFont f;
    f.face = body.StyleGetFaceName(TBody::kStylePlain);
    f.size = body.StyleGetSize(TBody::kStylePlain);
    f.bold = body.StyleGetBold(TBody::kStylePlain);
    f.italic = body.StyleGetItalic(TBody::kStylePlain);
    return f;
}

void PutFont(TBody& body, const TEditorFont& f)
{
    {
        TBody::TBulkChange bulk(body, true);
        body.ApplyFont(f.face, f.size, f.bold, f.italic);
    }
    body.Update();
    body.Refresh();
}

} // namespace

// The dialogs are made when first asked for: most sessions never search,
// and building them was a good part of an empty window's start.
TFindReplaceDlg* TEditCommands::FindDialog()
{
    if (FindDlg) return FindDlg;
    FindDlg = new TFindReplaceDlg(&frame_.Window(), "Find", false);
    FindDlg->SetName("FindDlg");
    // The dialog reports its buttons as find events; the text they carry is
    // the dialog's text from then on.
    for (const auto& t : {wxEVT_FIND, wxEVT_FIND_NEXT}) {
        FindDlg->Bind(t, [this](wxFindDialogEvent& e) {
            FindDlg->SetFindWhat(e.GetFindString());
            EditFindNextClick();
        });
    }
    // Cancel and the close box only hide it: it lives as long as the window.
    FindDlg->Bind(wxEVT_FIND_CLOSE, [this](wxFindDialogEvent&) { FindDlg->Hide(); });
    return FindDlg;
}

TFindReplaceDlg* TEditCommands::ReplaceDialog()
{
    if (ReplaceDlg) return ReplaceDlg;
    ReplaceDlg = new TFindReplaceDlg(&frame_.Window(), "Replace", true);
    ReplaceDlg->SetName("ReplaceDlg");
    for (const auto& t : {wxEVT_FIND, wxEVT_FIND_NEXT}) {
        ReplaceDlg->Bind(t, [this](wxFindDialogEvent& e) {
            ReplaceDlg->SetFindWhat(e.GetFindString());
            ReplaceDlgFind();
        });
    }
    ReplaceDlg->Bind(wxEVT_FIND_REPLACE, [this](wxFindDialogEvent& e) {
        ReplaceDlg->SetFindWhat(e.GetFindString());
        ReplaceDlg->SetReplaceWith(e.GetReplaceString());
        ReplaceDlgReplace();
    });
    ReplaceDlg->Bind(wxEVT_FIND_REPLACE_ALL, [this](wxFindDialogEvent& e) {
        ReplaceDlg->SetFindWhat(e.GetFindString());
        ReplaceDlg->SetReplaceWith(e.GetReplaceString());
        ReplaceDlgReplaceAll();
    });
    ReplaceDlg->Bind(wxEVT_FIND_CLOSE, [this](wxFindDialogEvent&) { ReplaceDlg->Hide(); });
    return ReplaceDlg;
}

TEditCommands::TEditCommands(TMainFrame& frame, TColoringRole& coloring) : TFramePart(frame), coloring_(coloring)
{
    frame_.BindCommand(cmdEditFind, [this] { EditFindClick(); });
    frame_.BindCommand(cmdEditFindNext, [this] { EditFindNextClick(); });
    frame_.BindCommand(cmdEditReplace, [this] { Replace1Click(); });
    frame_.BindCommand(cmdEditGoLine, [this] { EditGoToLineClick(); });
    frame_.BindCommand(cmdEditUndo, [this] { EditUndoClick(); });
    frame_.BindCommand(cmdToolUndo, [this] { EditUndoClick(); });
    frame_.BindCommand(cmdEditCut, [this] { EditCutClick(); });
    frame_.BindCommand(cmdHiddenCut, [this] { EditCutClick(); });
    frame_.BindCommand(cmdEditCopy, [this] { EditCopyClick(); });
    frame_.BindCommand(cmdHiddenCopy, [this] { EditCopyClick(); });
    frame_.BindCommand(cmdEditPaste, [this] { EditPasteClick(); });
    frame_.BindCommand(cmdHiddenPaste, [this] { EditPasteClick(); });
    frame_.BindCommand(cmdEditSelectAll, [this] { EditSelectClick(); });
    frame_.BindCommand(cmdEditWordWrap, [this] { EditWrapClick(); });
    frame_.BindCommand(cmdViewEditorFont, [this] { ViewFontClick(); });

    // The editor's own keys for these commands would bypass the window's
    // handlers (and the Undo rules); the menu and hidden shortcuts run them.
    // Assigning no command lets the key through (clearing it would make the
    // editor swallow it).
    const std::pair<int, int> ownKeys[] = {
        {'Z', wxSTC_KEYMOD_CTRL},        {'X', wxSTC_KEYMOD_CTRL},         {'C', wxSTC_KEYMOD_CTRL},
        {'V', wxSTC_KEYMOD_CTRL},        {'A', wxSTC_KEYMOD_CTRL},         {WXK_DELETE, wxSTC_KEYMOD_SHIFT},
        {WXK_INSERT, wxSTC_KEYMOD_CTRL}, {WXK_INSERT, wxSTC_KEYMOD_SHIFT},
    };
    for (const auto& k : ownKeys) Body().CmdKeyAssign(k.first, k.second, 0);

    // Every change of the text enables Undo again.
    Body().Bind(wxEVT_STC_MODIFIED, [this](wxStyledTextEvent& e) {
        e.Skip();
        if (!(e.GetModificationType() & (wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT))) return;
        if (undoMenuEnabled_ && undoButtonEnabled_) return;
        TUndoState s = ApplyUndoEvent({undoMenuEnabled_, undoButtonEnabled_}, TUndoEvent::TextChanged);
        ApplyUndoState(s.menuEnabled, s.buttonEnabled);
    });
}

void TEditCommands::ClearSearchTexts()
{
    if (FindDlg) FindDlg->SetFindWhat(wxString());
    if (ReplaceDlg) {
        ReplaceDlg->SetFindWhat(wxString());
        ReplaceDlg->SetReplaceWith(wxString());
    }
}

// ---------------------------------------------------------------------------
// Find and replace

void TEditCommands::EditFindClick()
{
    if (Body().SelLength() > 0) FindDialog()->SetFindWhat(Wx(Body().SelTextUtf8()));
    FindDialog()->Show();
    FindDlg->Raise();
}

void TEditCommands::Replace1Click()
{
    if (Body().SelLength() > 0) ReplaceDialog()->SetFindWhat(Wx(Body().SelTextUtf8()));
    ReplaceDialog()->Show();
    ReplaceDlg->Raise();
}

namespace {

// Moves a shown find dialog off the selected match, so the found text is
// not hidden behind it.
void MoveOffMatch(wxWindow* dialog, TBody& body)
{
    if (!dialog || !dialog->IsShown() || body.SelLength() == 0) return;
    const long start = body.GetSelectionStart(), end = body.GetSelectionEnd();
    const wxPoint first = body.PointFromPosition(start), last = body.PointFromPosition(end);
    const int lineHeight = body.TextHeight(body.LineFromPosition(end));
    // A match over several lines is taken as the whole band of its lines.
    const bool oneLine = body.LineFromPosition(start) == body.LineFromPosition(end);
    const int left = oneLine ? first.x : 0;
    const int right = oneLine ? last.x : body.GetClientSize().GetWidth();
    const wxPoint topLeft = body.ClientToScreen(wxPoint(left, first.y));
    const TScreenRect match{topLeft.x, topLeft.y, std::max(1, right - left), last.y + lineHeight - first.y};
    const int display = wxDisplay::GetFromWindow(&body);
    const wxRect work = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    const wxRect now = dialog->GetScreenRect();
    const TScreenRect placed =
        PlaceOffMatch({now.x, now.y, now.width, now.height}, match, {work.x, work.y, work.width, work.height});
    if (placed.x == now.x && placed.y == now.y) return;
    dialog->Move(placed.x, placed.y);
    MoveNativeWindow(dialog->GetHandle(), placed.x, placed.y);
}

// Find Next of either dialog; `findStart` is updated.
void RunFindNext(wxWindow& frame, TBody& body, const std::string& what, std::size_t& findStart, TFindDialog dialog,
                 wxWindow* dialogWindow)
{
    TFindStep step = FindNext(body.TextView(), what, findStart, dialog);
    if (!step.acted) return;
    findStart = step.findStart;
    if (step.found) {
        body.SetFocus();
        body.SelectRange(static_cast<long>(step.selStart), static_cast<long>(step.selLength));
        body.EnsureCaretVisible();
        MoveOffMatch(dialogWindow, body);
    } else {
        Inform(&frame, step.message);
    }
}

} // namespace

void TEditCommands::EditFindNextClick()
{
    TFindReplaceDlg* dialog = FindDialog();
    RunFindNext(frame_.Window(), Body(), Utf8(dialog->FindWhat()), FindStart, TFindDialog::Find, dialog);
}

void TEditCommands::ReplaceDlgFind()
{
    TFindReplaceDlg* dialog = ReplaceDialog();
    RunFindNext(frame_.Window(), Body(), Utf8(dialog->FindWhat()), FindStart, TFindDialog::Replace, dialog);
}

void TEditCommands::ReplaceDlgReplace()
{
    std::string what = Utf8(ReplaceDlg->FindWhat());
    std::string with = Utf8(ReplaceDlg->ReplaceWith());
    TReplaceStep step = ReplaceNext(Body().TextView(), static_cast<std::size_t>(Body().SelStart()),
                                    static_cast<std::size_t>(Body().SelLength()), what, with, FindStart);
    if (!step.acted) return;
    if (step.replaced) {
        Body().SelectRange(static_cast<long>(step.editStart), static_cast<long>(step.editLength));
        Body().ReplaceSelUtf8(with);
    }
    if (step.found) Body().SetFocus();
    Body().SelectRange(static_cast<long>(step.selStart), static_cast<long>(step.selLength));
    Body().EnsureCaretVisible();
    if (step.found) MoveOffMatch(ReplaceDlg, Body());
    FindStart = step.findStart;
    if (!step.found) Inform(&frame_.Window(), step.message);
}

void TEditCommands::ReplaceDlgReplaceAll()
{
    std::string what = Utf8(ReplaceDlg->FindWhat());
    std::string with = Utf8(ReplaceDlg->ReplaceWith());
    if (what.empty()) return;
    // Every occurrence is found in the text as it stands, left to right, in
    // one pass; the replacements are then made in place as one undo step, so
    // that the text between them keeps its colours without being rewritten.
    const TOccurrences found = FindAllOccurrences(Body().TextView(), what);
    if (!found.at.empty()) {
        Body().SetFocus();
        {
            TBody::TBulkChange bulk(Body());
            Body().BeginUndoAction();
            // New text takes the plain style; each replacement is painted only
            // for another insertion colour (every painting is a change of the
            // styles, which made 13,000 replacements take a second).
            const int inserted = Body().InsertionStyle();
            const long delta = static_cast<long>(with.size()) - static_cast<long>(what.size());
            long shift = 0, last = 0;
            for (std::size_t at : found.at) {
                // As a replacement of the selected occurrence would, without
                // moving the selection and the view for every one.
                last = static_cast<long>(at) + shift;
                Body().SetTargetRange(last, last + static_cast<long>(what.size()));
                Body().ReplaceTargetRaw(with.data(), static_cast<int>(with.size()));
                if (inserted != TBody::kStylePlain) Body().PaintRange(last, static_cast<long>(with.size()), inserted);
                shift += delta;
            }
            Body().EndUndoAction();
            // The caret ends behind the last replacement.
            Body().SetSelStart(last + static_cast<long>(with.size()));
        }
        // The bulk change held the change events; the text did change.
        TUndoState s = ApplyUndoEvent({undoMenuEnabled_, undoButtonEnabled_}, TUndoEvent::TextChanged);
        ApplyUndoState(s.menuEnabled, s.buttonEnabled);
    }
    ReplaceDlg->Hide();
    Inform(&frame_.Window(), found.message);
}

// ---------------------------------------------------------------------------
// Go to line

void TEditCommands::EditGoToLineClick()
{
    TfrmGoLine dlg(&frame_.Window(), Body().TextUtf8());
    if (dlg.ShowModal() == wxID_OK) {
        Body().SetSelStart(static_cast<long>(dlg.Caret()));
        Body().EnsureCaretVisible();
    }
    Body().Refresh();
}

// ---------------------------------------------------------------------------
// Undo and the clipboard

void TEditCommands::SetUndoMenuEnabled(bool enabled)
{
    undoMenuEnabled_ = enabled;
    frame_.EnableCommand(cmdEditUndo, enabled);
}

void TEditCommands::SetUndoButtonEnabled(bool enabled)
{
    undoButtonEnabled_ = enabled;
    frame_.EnableCommand(cmdToolUndo, enabled);
}

void TEditCommands::ApplyUndoState(bool menuEnabled, bool buttonEnabled)
{
    if (menuEnabled != undoMenuEnabled_) SetUndoMenuEnabled(menuEnabled);
    if (buttonEnabled != undoButtonEnabled_) SetUndoButtonEnabled(buttonEnabled);
}

void TEditCommands::EditUndoClick()
{
    if (UndoClickAction({undoMenuEnabled_, undoButtonEnabled_}) == TUndoAction::UndoInEditor)
        Body().Undo();
    else
        Inform(&frame_.Window(), kCannotUndoMessage);
}

void TEditCommands::EditCutClick()
{
    Body().CutSelection();
    TUndoState s = ApplyUndoEvent({undoMenuEnabled_, undoButtonEnabled_}, TUndoEvent::Cut);
    ApplyUndoState(s.menuEnabled, s.buttonEnabled);
    Body().Refresh();
}

void TEditCommands::EditCopyClick() { Body().CopySelection(); }

void TEditCommands::EditPasteClick()
{
    Body().Paste();
    Body().MarkModified();
    TUndoState s = ApplyUndoEvent({undoMenuEnabled_, undoButtonEnabled_}, TUndoEvent::Paste);
    ApplyUndoState(s.menuEnabled, s.buttonEnabled);
    Body().Refresh();
}

void TEditCommands::EditSelectClick()
{
    Body().SetFocus();
    Body().SelectAllText();
}

// ---------------------------------------------------------------------------
// Word wrap, font, refresh

void TEditCommands::EditWrapClick()
{
    // The check item has toggled itself when the menu runs this; the state
    // is taken from our own flag.
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kWindowWordWrap, !wordWrap_);
    }
    ApplyWordWrap();
}

void TEditCommands::ApplyWordWrap()
{
    bool wrap;
    {
        TSettingsStore s;
        wrap = s.ReadBool(QuilletSettings::kWindowWordWrap);
    }
    long caret = Body().SelStart();
    // The line at the top of the view stays at the top.
    int topLine = Body().DocLineFromVisible(Body().GetFirstVisibleLine());
    {
        TBody::TBulkChange bulk(Body(), true);
        wordWrap_ = wrap;
        if (wxMenuItem* item = frame_.MenuItem(cmdEditWordWrap)) item->Check(wrap);
        Body().SetWrapMode(wrap ? wxSTC_WRAP_WORD : wxSTC_WRAP_NONE);
        Body().SetUseHorizontalScrollBar(!wrap);
        Body().SetUseVerticalScrollBar(true);
        Body().SetSelStart(caret);
        Body().SetFirstVisibleLine(Body().VisibleFromDocLine(topLine));
    }
    Body().Update();
    Body().Refresh();
}

void TEditCommands::ApplyEditorFont()
{
    TEditorFont f;
    bool bold, italic;
    {
        TSettingsStore s;
        f.face = Wx(s.ReadString(QuilletSettings::kEditorFontName));
        long size = s.ReadInteger(QuilletSettings::kEditorFontSize);
        f.size = size >= 1 && size <= 1000 ? static_cast<int>(size) : 9;
        bold = s.ReadBool(QuilletSettings::kEditorFontBold);
        italic = s.ReadBool(QuilletSettings::kEditorFontItalic);
    }
    if (bold || italic) {
        f.bold = bold;
        f.italic = italic;
    } else {
        // Neither bold nor italic stored: the editor keeps its style.
        TEditorFont now = CurrentFont(Body());
        f.bold = now.bold;
        f.italic = now.italic;
    }
    PutFont(Body(), f);
}

void TEditCommands::FontDlgApply(const wxString& face, int size, bool bold, bool italic)
{
    TEditorFont f;
    f.face = face;
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    PutFont(Body(), f);
    coloring_.ResetColors();
    if (frame_.Prefs().colorize) coloring_.ColorizeAll();
}

void TEditCommands::ViewFontClick()
{
    TfrmEditorFont dlg(&frame_.Window(), CurrentFont(Body()),
                       [this](const TEditorFont& f) { FontDlgApply(f.face, f.size, f.bold, f.italic); });
    if (dlg.ShowModal() == wxID_OK) {
        TEditorFont f = dlg.Result();
        PutFont(Body(), f);
        TSettingsStore s;
        s.Write(QuilletSettings::kEditorFontName, Utf8(f.face));
        s.Write(QuilletSettings::kEditorFontSize, f.size);
        s.Write(QuilletSettings::kEditorFontBold, f.bold);
        s.Write(QuilletSettings::kEditorFontItalic, f.italic);
    }
    // OK or Cancel, the colours are laid on afresh.
    coloring_.ResetColors();
    if (frame_.Prefs().colorize) coloring_.ColorizeAll();
}
