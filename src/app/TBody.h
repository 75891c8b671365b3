#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <wx/stc/stc.h>
#include <wx/timer.h>

#include "app/core/TextSwap.h"

// The editor: one document as UTF-8 text. Positions are byte offsets into
// that text; a CR LF line break counts as two. Colour is a style, never part
// of the text: style 0 is the window-text colour, kStyleSyntax the syntax
// colour. Styling never marks the document modified and is no undo step.
class TBody : public wxStyledTextCtrl {
public:
    static constexpr int kStylePlain = 0;
    static constexpr int kStyleSyntax = 1;

    TBody(wxWindow* parent, wxWindowID id);

    // The whole text without copying; valid until the next change.
    std::string_view TextView();
    std::string TextUtf8();
    // Fills `out` with the whole text, read on both sides of the editor's
    // gap. TextView() moves the gap to the end first, and the next key in
    // the middle of a large document then pays for moving it back.
    void CopyText(std::string& out);
    // Replaces the whole document as a load does: no undo step, no change
    // events for each piece, styles reset, caret at 0.
    void LoadText(std::string_view text);
    // Replaces the whole text as one undoable edit (whole-text commands).
    void ReplaceWholeText(std::string_view text);
    // Makes the text `text` as one undo step that holds only the stretches
    // that differ, and of those only the side not in the editor: the
    // stretches go in without history, the editor's history gets a mark at
    // the step's place, and this window keeps the step (TTextSwap) and puts
    // it back when Undo or Redo reaches the mark. The bytes outside the
    // stretches keep their colours, the stretches are plain; with
    // `keepStyles`, a stretch replaced by one of the same length keeps its
    // colours. False when the text already was `text`.
    bool ReplaceChangedText(std::string_view text, bool keepStyles = false);

    // Undo and Redo, which also put back the steps of ReplaceChangedText.
    // The editor's own keys for them (Ctrl+Shift+Z, Alt+Backspace and
    // Alt+Shift+Backspace) come here too.
    void Undo() override;
    void Redo() override;
    // Empties the editor's history, and drops the steps kept for it.
    void EmptyUndoBuffer();
    // Called after Undo or Redo put a kept step back: its text went in
    // without change events, as a bulk change's does.
    void SetBulkChangeHandler(std::function<void()> handler) { bulkChanged_ = std::move(handler); }
    // The memory the kept steps hold, in bytes.
    std::size_t KeptStepBytes() const;

    // Sets anchor and caret in one step. Setting the two ends one after the
    // other, as the base class does, would select everything in between for
    // a moment, and on GTK each selection is copied out as the primary
    // selection: 40 MB for a moment's selection of a 10 MB document.
    void SetSelection(long from, long to) override;

    // While a bulk change runs, the client size is asked of the window
    // system once, and the scroll bars are set and the window redrawn once,
    // at its end.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    void SetScrollbar(int orient, int pos, int thumbVisible, int range, bool refresh = true) override;
    int GetScrollPos(int orient) const override;
    int GetScrollThumb(int orient) const override;
    int GetScrollRange(int orient) const override;

    // Select All, Copy and Cut as the Edit menu runs them. The editor
    // control's own forms convert the whole selection to wide characters
    // for the window system's selection at once, and Copy converts it again
    // for its line breaks: four and eight bytes a character, whether or not
    // another program ever asks. These hand the text over only when one
    // asks (TextTransfer_*.cpp).
    void SelectAllText();
    void CopySelection();
    void CutSelection();

    long SelStart() const { return GetSelectionStart(); }
    long SelLength() const { return GetSelectionEnd() - GetSelectionStart(); }
    // Setting the start empties the selection.
    void SetSelStart(long pos) { SetSelection(pos, pos); }
    // Caret to position 0 with nothing selected and the view at the top,
    // without laying out any line.
    void PutCaretAtStart();
    void SelectRange(long start, long length) { SetSelection(start, start + length); }
    std::string SelTextUtf8();
    // Replaces the selection (or inserts at the caret), leaving the caret
    // after the new text, which takes the insertion colour.
    void ReplaceSelUtf8(std::string_view text);

    // Forward search ignoring case within [start, start+length); -1 when none.
    long FindForward(std::string_view what, long start, long length);

    // Lines. An empty last line is not counted.
    int LineCountNoEmptyLast();
    std::string LineTextUtf8(int line);
    long LineStart(int line) { return PositionFromLine(line); }
    int LineOfPos(long pos) { return LineFromPosition(pos); }

    // The line break this document uses for text the program adds.
    std::string LineBreak() const;

    // The colour text typed or inserted next takes.
    void SetInsertionStyle(int style) { insertionStyle_ = style; }
    int InsertionStyle() const { return insertionStyle_; }
    void SetSyntaxColour(const wxColour& colour);
    void PaintRange(long start, long length, int style);
    // Sets the styles of [start, start + count) from `styles`, one a byte.
    void PaintStyles(long start, const char* styles, std::size_t count);
    void ResetStyles();
    // While one of Scintilla's own lexers styles the text (full colouring),
    // the three calls above paint nothing.
    bool LexerStyles() const { return GetLexer() != wxSTC_LEX_CONTAINER; }
    // True while every byte has the plain style (from a load or a reset until
    // something is painted): the styles then need not be read back.
    bool StylesPlain() const { return stylesPlain_; }

    bool IsModifiedFlag() const { return GetModify() || markedModified_; }
    void ClearModifiedFlag()
    {
        markedModified_ = false;
        SetSavePoint();
    }
    // Sets the modified flag without a change of the text (a paste that
    // brought nothing still counts as a change).
    void MarkModified() { markedModified_ = true; }

    // Holds redrawing and change events while a bulk change is applied.
    // With `stylesOnly` the caller promises the text stays as it is (colours,
    // font, wrapping), so the character count need not be taken afresh.
    class TBulkChange {
    public:
        explicit TBulkChange(TBody& body, bool stylesOnly = false);
        ~TBulkChange();

    private:
        TBody& body_;
        int mask_;
        bool stylesOnly_;
    };

    void ApplyFont(const wxString& face, int points, bool bold, bool italic);

    // Lines longer than this keep the caret from blinking (see LoadText).
    static constexpr std::size_t kSteadyCaretLineBytes = std::size_t(1) << 20;
    // The longest line of the text (between CR or LF), in bytes.
    static std::size_t LongestLineBytes(std::string_view text);
    // Whether LongestLineBytes(text) > limit, found without measuring every line.
    static bool HasLineLongerThan(std::string_view text, std::size_t limit);

    // The number of characters in the text (a CR LF counts two), kept up to
    // date from the change events; counted afresh only after a bulk change,
    // whose events are held.
    std::size_t CharacterCount();

    // The caret's column as the status bar shows it: the characters between
    // the start of the position's line and the position, plus one. The last
    // answer is kept, so moving along one long line counts only the bytes
    // between the old and the new place, not the whole line again.
    std::size_t ColumnOf(long pos);

    // The caret blinks while the user works and stays lit once nothing has
    // happened for this long, as GTK's own text fields do: a blinking caret
    // would wake the program twice a second for as long as it stands open.
    static constexpr int kCaretBlinkTimeoutMs = 10000;
    bool CaretBlinking() { return GetCaretPeriod() != 0; }
    wxTimer& CaretRestTimer() { return caretRest_; }

protected:
    void DoGetClientSize(int* width, int* height) const override;

private:
    void CountChange(wxStyledTextEvent& event);
    int bulkDepth_ = 0;
    mutable struct {
        bool known = false;
        int width = 0, height = 0;
    } heldClient_;
    struct THeldScrollbar {
        bool set = false;
        int pos = 0, thumb = 0, range = 0;
    } heldScrollbars_[2];
    void EndHeldWindowCalls();
    void CaretActivity();

    int blinkPeriod_ = 500;    // the desktop's blink period (CaretBlinkPeriodMs)
    bool steadyCaret_ = false; // a line too long to redraw twice a second
    wxTimer caretRest_;
    std::size_t characters_ = 0;
    bool charactersStale_ = false;
    // Counts every change of the text (with events or in bulk), so that a
    // kept column is trusted only while the text is the same.
    unsigned long textGeneration_ = 0;
    struct TColumnMemo {
        unsigned long generation = ~0UL;
        long lineStart = -1;
        long pos = -1;
        std::size_t column = 1;
    } columnMemo_;
    int insertionStyle_ = kStylePlain;
    bool markedModified_ = false;
    // The steps of ReplaceChangedText that Undo or Redo can still reach,
    // each named by the token of its mark in the editor's history.
    struct TKeptStep {
        int token;
        TTextSwap swap;
        bool keepStyles;
        bool grows;             // the new text is longer
        std::size_t sizeChange; // by this much
    };
    std::vector<TKeptStep> keptSteps_;
    int nextToken_ = 1;
    // Marks that Undo or Redo went past, to be put back once it returns.
    std::vector<int> marksReached_;
    int inUndoRedo_ = 0;
    std::function<void()> bulkChanged_;
    void PutBackMarksReached();
    void DropUnreachableSteps();
    // Puts the side of `step` not in the editor in, stretch by stretch,
    // without history.
    void PutIn(TKeptStep& step);
    bool stylesPlain_ = true;
};
