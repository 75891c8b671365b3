#include "app/TBody.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <wx/fontenum.h>

#include "app/Desktop.h"
#include "app/core/EditorFace.h"
#include "app/core/TextPositions.h"
#include "app/WxText.h"
#include "platform/FreeMemory.h"

TBody::TBody(wxWindow* parent, wxWindowID id)
    : wxStyledTextCtrl(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN)
{
    // The window's own colours and font, fixed once: without them every
    // paint (each blink of the caret) asked GTK for the control's defaults
    // afresh, through a widget made for the purpose, a quarter of the
    // program's work while idle. The editor paints with its styles anyway.
    const wxVisualAttributes defaults = GetDefaultAttributes();
    SetOwnBackgroundColour(defaults.colBg);
    SetOwnForegroundColour(defaults.colFg);
    SetOwnFont(defaults.font);
    // Scintilla does its deferred work (styling, wrapping) in idle events,
    // which the main window sends only to the windows that ask for them.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
    SetCodePage(wxSTC_CP_UTF8);
    // The program paints its own styles. With the null lexer Scintilla would
    // still restyle bytes it lays out lazily to style 0; container lexing
    // keeps the styles it is given.
    SetLexer(wxSTC_LEX_CONTAINER);
    SetEOLMode(wxSTC_EOL_CRLF);
    SetUseTabs(true);
    SetTabIndents(false);
    SetWrapMode(wxSTC_WRAP_NONE);
    SetMarginWidth(0, 0);
    SetMarginWidth(1, 0);
    SetMarginWidth(2, 0);
    SetUndoCollection(true);
    SetScrollWidthTracking(true);
    SetScrollWidth(1);
    UsePopUp(wxSTC_POPUP_NEVER);
    StyleSetForeground(kStylePlain, *wxBLACK);
    StyleSetForeground(kStyleSyntax, wxColour(0, 0, 128));
    ApplyFont("Courier New", 9, false, false);
    Bind(wxEVT_STC_MODIFIED, &TBody::CountChange, this);
    // The editor's own Undo and Redo keys would undo past the marks of the
    // kept steps without this window putting them back in time: they come
    // to Undo() and Redo() instead (assigning no command lets a key through).
    // Its Ctrl+Y and Ctrl+Z are the window's commands.
    const struct {
        int key, modifiers;
        bool redo;
    } undoKeys[] = {
        {'Z', wxSTC_KEYMOD_CTRL | wxSTC_KEYMOD_SHIFT, true},
        {WXK_BACK, wxSTC_KEYMOD_ALT, false},
        {WXK_BACK, wxSTC_KEYMOD_ALT | wxSTC_KEYMOD_SHIFT, true},
    };
    for (const auto& k : undoKeys) CmdKeyAssign(k.key, k.modifiers, 0);
    Bind(wxEVT_KEY_DOWN, [this, undoKeys](wxKeyEvent& e) {
        const int modifiers = (e.ControlDown() ? wxSTC_KEYMOD_CTRL : 0) | (e.ShiftDown() ? wxSTC_KEYMOD_SHIFT : 0) |
                              (e.AltDown() ? wxSTC_KEYMOD_ALT : 0);
        for (const auto& k : undoKeys) {
            if (e.GetKeyCode() == k.key && modifiers == k.modifiers) {
                if (k.redo)
                    Redo();
                else
                    Undo();
                return;
            }
        }
        e.Skip();
    });

    blinkPeriod_ = CaretBlinkPeriodMs();
    caretRest_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { SetCaretPeriod(0); });
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
        e.Skip();
        CaretActivity();
    });
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_MIDDLE_DOWN, wxEVT_RIGHT_DOWN, wxEVT_MOUSEWHEEL})
        Bind(type, [this](wxMouseEvent& e) {
            e.Skip();
            CaretActivity();
        });
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
        e.Skip();
        CaretActivity();
    });
    CaretActivity();
}

void TBody::CountChange(wxStyledTextEvent& event)
{
    event.Skip();
    const int type = event.GetModificationType();
    if (type & (wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT | wxSTC_MOD_BEFOREDELETE)) ++textGeneration_;
    if (type & wxSTC_MOD_CONTAINER) {
        // Undo or Redo reached a kept step's mark: the step goes back in
        // once the editor is done (it takes no change while it undoes).
        marksReached_.push_back(event.GetToken());
        if (inUndoRedo_ == 0) CallAfter([this] { PutBackMarksReached(); });
    }
    if (!keptSteps_.empty() && (type & wxSTC_PERFORMED_USER) && (type & (wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT)))
        DropUnreachableSteps();
    if (charactersStale_ || !(type & (wxSTC_MOD_INSERTTEXT | wxSTC_MOD_BEFOREDELETE))) return;
    const int at = event.GetPosition();
    const int length = event.GetLength();
    if (at < 0 || length < 0 || at + length > GetLength()) {
        charactersStale_ = true;
        return;
    }
    // Inserted text is in place when the event comes; deleted text is
    // counted just before it goes. Only that range is read, where the
    // editor's gap already is, so a keystroke never moves the whole text.
    const char* bytes = length > 0 ? GetRangePointer(at, length) : nullptr;
    const std::size_t n = bytes ? ::CharacterCount(std::string_view(bytes, static_cast<std::size_t>(length))) : 0;
    if (type & wxSTC_MOD_INSERTTEXT)
        characters_ += n;
    else
        characters_ = characters_ >= n ? characters_ - n : 0;
}

void TBody::DropUnreachableSteps()
{
    // A step undone stays reachable while the editor can redo (it drops
    // everything it could redo at once, at the next edit); a step done,
    // while it can undo.
    const bool canUndo = CanUndo(), canRedo = CanRedo();
    const std::size_t before = keptSteps_.size();
    keptSteps_.erase(std::remove_if(keptSteps_.begin(), keptSteps_.end(),
                                    [&](const TKeptStep& k) { return k.swap.Done() ? !canUndo : !canRedo; }),
                     keptSteps_.end());
    if (keptSteps_.size() != before) {
        if (keptSteps_.empty()) std::vector<TKeptStep>().swap(keptSteps_);
        ReleaseFreeMemory();
    }
}

void TBody::EmptyUndoBuffer()
{
    wxStyledTextCtrl::EmptyUndoBuffer();
    if (keptSteps_.empty()) return;
    std::vector<TKeptStep>().swap(keptSteps_);
    ReleaseFreeMemory();
}

std::size_t TBody::KeptStepBytes() const
{
    std::size_t bytes = keptSteps_.capacity() * sizeof(TKeptStep);
    for (const TKeptStep& k : keptSteps_) bytes += k.swap.HeldBytes();
    return bytes;
}

void TBody::Undo()
{
    ++inUndoRedo_;
    wxStyledTextCtrl::Undo();
    --inUndoRedo_;
    PutBackMarksReached();
}

void TBody::Redo()
{
    ++inUndoRedo_;
    wxStyledTextCtrl::Redo();
    --inUndoRedo_;
    PutBackMarksReached();
}

void TBody::PutBackMarksReached()
{
    if (marksReached_.empty()) return;
    std::vector<int> marks;
    marks.swap(marksReached_);
    bool any = false;
    for (int token : marks) {
        auto step = std::find_if(keptSteps_.begin(), keptSteps_.end(), [token](const TKeptStep& k) { return k.token == token; });
        if (step == keptSteps_.end()) continue;
        PutIn(*step);
        // The caret where the editor's own Undo and Redo of the stretches
        // would leave it: after the last stretch undone, or after the first
        // one redone.
        const std::size_t caret = step->swap.Done() ? step->swap.FirstEnd() : step->swap.LastEnd();
        const long pos = static_cast<long>(SnapToCaretBoundary(TextView(), caret));
        SetSelection(pos, pos);
        EnsureCaretVisible();
        any = true;
    }
    if (!any) return;
    ReleaseFreeMemory();
    if (bulkChanged_) bulkChanged_();
}

void TBody::PutIn(TKeptStep& step)
{
    TBulkChange bulk(*this);
    // A longer text gets room for just its length at once; grown piece by
    // piece, the editor would add a sixth of the text as slack.
    if (step.grows && !step.swap.Done()) Allocate(GetLength() + static_cast<int>(step.sizeChange) + 1);
    // The step is kept here, not in the editor's history.
    SetUndoCollection(false);
    std::vector<char> styles;
    // Colours are kept only where there are some (not right after a load).
    const bool keepStyles = step.keepStyles && !LexerStyles() && !stylesPlain_;
    step.swap.Swap(TextView(), [&](std::size_t at, std::size_t length, std::string_view bytes) {
        const long from = static_cast<long>(at);
        const bool sameLength = keepStyles && length == bytes.size();
        if (sameLength) {
            const wxMemoryBuffer cells = GetStyledText(from, from + static_cast<long>(length));
            const char* cell = static_cast<const char*>(cells.GetData());
            styles.assign(length, static_cast<char>(kStylePlain));
            const std::size_t have = std::min(length, cells.GetDataLen() / 2);
            for (std::size_t i = 0; i < have; ++i) styles[i] = cell[2 * i + 1]; // text and style bytes in turn
        }
        SetTargetStart(static_cast<int>(from));
        SetTargetEnd(static_cast<int>(from + static_cast<long>(length)));
        ReplaceTargetRaw(bytes.data(), static_cast<int>(bytes.size()));
        if (sameLength) PaintStyles(from, styles.data(), styles.size());
    });
    SetUndoCollection(true);
}

bool TBody::ReplaceChangedText(std::string_view text, bool keepStyles)
{
    const std::string_view current = TextView();
    const std::size_t length = current.size();
    TKeptStep step{nextToken_++, TTextSwap::Between(current, text), keepStyles, text.size() > length,
                   text.size() > length ? text.size() - length : 0};
    if (step.swap.Empty()) return false;
    {
        TBulkChange bulk(*this);
        PutIn(step);
        // The step's mark in the editor's history. It is no part of any
        // other step, so Undo reaches it by itself.
        AddUndoAction(step.token, 0);
    }
    // The new step ends whatever could have been redone.
    DropUnreachableSteps();
    keptSteps_.push_back(std::move(step));
    return true;
}

std::size_t TBody::ColumnOf(long pos)
{
    const long length = GetLength();
    if (pos < 0) pos = 0;
    if (pos > length) pos = length;
    const long start = PositionFromLine(LineFromPosition(static_cast<int>(pos)));
    auto count = [this](long from, long to) {
        if (to <= from) return std::size_t(0);
        const char* bytes = GetRangePointer(static_cast<int>(from), static_cast<int>(to - from));
        return bytes ? ::CharacterCount(std::string_view(bytes, static_cast<std::size_t>(to - from))) : 0;
    };
    TColumnMemo& m = columnMemo_;
    std::size_t column;
    if (m.generation == textGeneration_ && m.lineStart == start && m.pos >= start) {
        // Positions always fall between characters, so the counts of the
        // two pieces add up to the count of the whole.
        column = pos >= m.pos ? m.column + count(m.pos, pos) : m.column - count(pos, m.pos);
    } else {
        column = count(start, pos) + 1;
    }
    m = {textGeneration_, start, pos, column};
    return column;
}

std::size_t TBody::CharacterCount()
{
    if (charactersStale_) {
        characters_ = ::CharacterCount(TextView());
        charactersStale_ = false;
    }
    return characters_;
}

void TBody::CaretActivity()
{
    const int period = steadyCaret_ ? 0 : blinkPeriod_;
    if (GetCaretPeriod() != period) SetCaretPeriod(period);
    caretRest_.StartOnce(kCaretBlinkTimeoutMs);
}

std::string_view TBody::TextView()
{
    const char* p = GetCharacterPointer();
    return std::string_view(p ? p : "", static_cast<std::size_t>(GetLength()));
}

std::string TBody::TextUtf8() { return std::string(TextView()); }

void TBody::CopyText(std::string& out)
{
    const int length = GetLength();
    const int gap = std::clamp(GetGapPosition(), 0, length);
    // Neither range crosses the gap, so neither read moves it.
    out.resize(static_cast<std::size_t>(length));
    if (gap > 0) std::memcpy(out.data(), GetRangePointer(0, gap), static_cast<std::size_t>(gap));
    if (length > gap)
        std::memcpy(out.data() + gap, GetRangePointer(gap, length - gap), static_cast<std::size_t>(length - gap));
}

void TBody::LoadText(std::string_view text)
{
    {
        TBulkChange bulk(*this);
        // A load is no undo step: nothing is recorded, and room for the
        // whole text is made at once instead of growing it piece by piece,
        // with room to type in: else the first key copies the whole text
        // and its styles into new memory (milliseconds at 10 MB).
        SetUndoCollection(false);
        ClearAll();
        const std::size_t room = std::clamp<std::size_t>(text.size() / 16, 4096, 1 << 20);
        Allocate(static_cast<int>(std::min<std::size_t>(text.size() + room, INT_MAX - 1)));
        AddTextRaw(text.data(), static_cast<int>(text.size()));
        SetUndoCollection(true);
        EmptyUndoBuffer();
    }
    insertionStyle_ = kStylePlain;
    stylesPlain_ = true; // the new text has the plain style throughout
    PutCaretAtStart();
    // Each redraw of a line of many megabytes costs the editor a good part
    // of a second; a blinking caret would redraw it twice a second for as
    // long as the window is open. On such a document the caret stays lit.
    steadyCaret_ = HasLineLongerThan(text, kSteadyCaretLineBytes);
    SetCaretPeriod(steadyCaret_ ? 0 : blinkPeriod_);
    ClearModifiedFlag();
}

bool TBody::HasLineLongerThan(std::string_view text, std::size_t limit)
{
    // From each line's start, the first break within limit + 1 bytes ends a
    // line short enough; memchr finds it (two searches a line instead of a
    // look at every byte, a fifth of the time of opening a large file).
    const char* p = text.data();
    const char* const end = p + text.size();
    while (static_cast<std::size_t>(end - p) > limit) {
        const std::size_t window = limit + 1;
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', window));
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', lf ? static_cast<std::size_t>(lf - p) : window));
        const char* brk = cr ? cr : lf;
        if (!brk) return true;
        p = brk + 1;
        if (*brk == '\r' && p < end && *p == '\n') ++p;
    }
    return false;
}

std::size_t TBody::LongestLineBytes(std::string_view text)
{
    std::size_t longest = 0, start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    return longest;
}

void TBody::PutCaretAtStart()
{
    // Unlike setting the selection, this does not scroll the caret into
    // view, which would lay out the whole first line at once: a single line
    // of many megabytes would be measured before the window is shown, and
    // again at the first paint.
    constexpr int kSetEmptySelection = 2556; // SCI_SETEMPTYSELECTION: caret
    SendMsg(kSetEmptySelection, 0, 0);
    SetFirstVisibleLine(0);
    SetXOffset(0);
}

void TBody::ReplaceWholeText(std::string_view text)
{
    TBulkChange bulk(*this);
    BeginUndoAction();
    SetTargetStart(0);
    SetTargetEnd(GetLength());
    ReplaceTargetRaw(text.data(), static_cast<int>(text.size()));
    EndUndoAction();
}

void TBody::DoGetClientSize(int* width, int* height) const
{
    // Asked at every change the editor makes (to see what to redraw); GTK
    // works out the border from the theme each time.
    if (bulkDepth_ == 0 || !heldClient_.known) {
        wxStyledTextCtrl::DoGetClientSize(&heldClient_.width, &heldClient_.height);
        heldClient_.known = bulkDepth_ > 0;
    }
    if (width) *width = heldClient_.width;
    if (height) *height = heldClient_.height;
}

void TBody::Refresh(bool eraseBackground, const wxRect* rect)
{
    // The editor asks to redraw what each change touched; a bulk change
    // redraws the whole window once at its end.
    if (bulkDepth_ == 0) wxStyledTextCtrl::Refresh(eraseBackground, rect);
}

void TBody::SetScrollbar(int orient, int pos, int thumbVisible, int range, bool refresh)
{
    if (bulkDepth_ == 0) {
        wxStyledTextCtrl::SetScrollbar(orient, pos, thumbVisible, range, refresh);
        return;
    }
    // The editor sets its scroll bars at each change of the line count; GTK
    // lays the window out again each time. Only the last setting counts.
    THeldScrollbar& held = heldScrollbars_[orient == wxHORIZONTAL ? 0 : 1];
    held = {true, pos, thumbVisible, range};
}

int TBody::GetScrollPos(int orient) const
{
    const THeldScrollbar& held = heldScrollbars_[orient == wxHORIZONTAL ? 0 : 1];
    return held.set ? held.pos : wxStyledTextCtrl::GetScrollPos(orient);
}

int TBody::GetScrollThumb(int orient) const
{
    const THeldScrollbar& held = heldScrollbars_[orient == wxHORIZONTAL ? 0 : 1];
    return held.set ? held.thumb : wxStyledTextCtrl::GetScrollThumb(orient);
}

int TBody::GetScrollRange(int orient) const
{
    const THeldScrollbar& held = heldScrollbars_[orient == wxHORIZONTAL ? 0 : 1];
    return held.set ? held.range : wxStyledTextCtrl::GetScrollRange(orient);
}

void TBody::EndHeldWindowCalls()
{
    heldClient_.known = false;
    for (int i = 0; i < 2; ++i) {
        THeldScrollbar& held = heldScrollbars_[i];
        if (!held.set) continue;
        held.set = false;
        wxStyledTextCtrl::SetScrollbar(i == 0 ? wxHORIZONTAL : wxVERTICAL, held.pos, held.thumb, held.range, true);
    }
}

void TBody::SetSelection(long from, long to)
{
    if (from == -1 && to == -1) {
        SelectAll();
        return;
    }
    constexpr int kSetSel = 2160; // SCI_SETSEL: anchor, caret
    SendMsg(kSetSel, from, to);
}

std::string TBody::SelTextUtf8()
{
    long a = GetSelectionStart(), b = GetSelectionEnd();
    std::string_view all = TextView();
    return std::string(all.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a)));
}

void TBody::ReplaceSelUtf8(std::string_view text)
{
    long start = GetSelectionStart();
    SetTargetStart(start);
    SetTargetEnd(GetSelectionEnd());
    ReplaceTargetRaw(text.data(), static_cast<int>(text.size()));
    long end = start + static_cast<long>(text.size());
    PaintRange(start, end - start, insertionStyle_);
    SetSelection(end, end);
    EnsureCaretVisible();
}

long TBody::FindForward(std::string_view what, long start, long length)
{
    if (what.empty()) return -1;
    SetSearchFlags(0); // no match case, any substring
    long end = std::min<long>(start + length, GetLength());
    SetTargetStart(start);
    SetTargetEnd(end);
    std::string needle(what);
    return SearchInTarget(wxString::FromUTF8(needle));
}

int TBody::LineCountNoEmptyLast()
{
    int n = GetLineCount();
    if (n > 0 && GetLineEndPosition(n - 1) == PositionFromLine(n - 1)) --n;
    return n;
}

std::string TBody::LineTextUtf8(int line)
{
    long a = PositionFromLine(line), b = GetLineEndPosition(line);
    std::string_view all = TextView();
    return std::string(all.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a)));
}

std::string TBody::LineBreak() const
{
    switch (GetEOLMode()) {
    case wxSTC_EOL_LF: return "\n";
    case wxSTC_EOL_CR: return "\r";
    default: return "\r\n";
    }
}

void TBody::SetSyntaxColour(const wxColour& colour) { StyleSetForeground(kStyleSyntax, colour); }

void TBody::PaintRange(long start, long length, int style)
{
    if (length <= 0 || LexerStyles()) return;
    if (style != kStylePlain) stylesPlain_ = false;
    StartStyling(start);
    SetStyling(length, style);
}

void TBody::PaintStyles(long start, const char* styles, std::size_t count)
{
    if (count == 0 || LexerStyles()) return;
    // Scintilla's SCI_SETSTYLINGEX, which wxStyledTextCtrl does not wrap.
    constexpr int kSetStylingEx = 2073;
    stylesPlain_ = false;
    StartStyling(start);
    SendMsg(kSetStylingEx, static_cast<wxUIntPtr>(count), reinterpret_cast<wxIntPtr>(styles));
}

void TBody::ResetStyles()
{
    if (LexerStyles()) return;
    StartStyling(0);
    SetStyling(GetLength(), kStylePlain);
    insertionStyle_ = kStylePlain;
    stylesPlain_ = true;
}

TBody::TBulkChange::TBulkChange(TBody& body, bool stylesOnly)
    : body_(body), mask_(body.GetModEventMask()), stylesOnly_(stylesOnly)
{
    body_.Freeze();
    body_.SetModEventMask(0);
    ++body_.bulkDepth_;
}

TBody::TBulkChange::~TBulkChange()
{
    if (--body_.bulkDepth_ == 0) body_.EndHeldWindowCalls();
    body_.SetModEventMask(mask_);
    // The text may have changed without events.
    if (!stylesOnly_) {
        body_.charactersStale_ = true;
        ++body_.textGeneration_;
    }
    body_.Thaw();
    if (body_.bulkDepth_ == 0) body_.Refresh();
}

namespace {

std::vector<std::string> SystemFaces(bool fixedPitchOnly)
{
    std::vector<std::string> out;
    for (const wxString& face : wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, fixedPitchOnly))
        out.push_back(Utf8(face));
    return out;
}

} // namespace

void TBody::ApplyFont(const wxString& face, int points, bool bold, bool italic)
{
    // A face the system does not have would be drawn in whatever the system
    // puts in its place, often a proportional face: a fixed-pitch face that
    // it has stands in. The face list is read each time, so that a face
    // installed meanwhile is used at the next document.
    const std::string shown = EditorFaceFor(Utf8(face), SystemFaces(false), SystemFaces(true));
    const wxString use =
        shown.empty() ? wxFont(wxFontInfo(points).Family(wxFONTFAMILY_TELETYPE)).GetFaceName() : Wx(shown);
    for (int style : {wxSTC_STYLE_DEFAULT, kStylePlain, kStyleSyntax}) {
        StyleSetFaceName(style, use);
        StyleSetSize(style, points);
        StyleSetBold(style, bold);
        StyleSetItalic(style, italic);
    }
}
