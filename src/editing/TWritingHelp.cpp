// The writing help of the editor (see TWritingHelp.h). Every rule gets the
// text within kWritingHelpReach of the caret, so a key costs the same in a
// document of any size.
#include "editing/TWritingHelp.h"

#include <algorithm>

#include <wx/menu.h>

#include "app/core/Preferences.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/WxText.h"
#include "editing/FullColoring.h"

namespace {

// Plain range tests keep the answer independent of the locale, and any int may be passed, which
// std::isalpha does not allow.
bool IsAsciiLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Scintilla's fold levels: the base level, and the flag of a line that opens a fold.
constexpr int kFoldBase = wxSTC_FOLDLEVELBASE;
constexpr int kFoldHeader = wxSTC_FOLDLEVELHEADERFLAG;

} // namespace

// Binds the events and sets up what stays fixed: list behaviour, indicator look, margin types and
// fold symbols. No setting is read here, so settings_ holds the defaults of TSettings until
// PreferencesApplied runs, and the margin widths are left to ApplyFolding and FitLineNumberMargin.
TWritingHelp::TWritingHelp(TMainFrame& frame, TMarkupRole& markup, TColoringRole& coloring)
    : TFramePart(frame), markup_(markup), coloring_(coloring)
{
    TBody& body = Body();
    body.Bind(wxEVT_STC_CHARADDED, &TWritingHelp::bodyCharAdded, this);
    body.Bind(wxEVT_STC_UPDATEUI, &TWritingHelp::bodyUpdateUI, this);
    body.Bind(wxEVT_STC_MODIFIED, &TWritingHelp::bodyModified, this);
    body.Bind(wxEVT_STC_MARGINCLICK, &TWritingHelp::bodyMarginClick, this);
    frame_.BindCommand(cmdEditMatchingTag, [this] { EditMatchingTagClick(); });
    frame_.BindCommand(cmdViewLineNumbers, [this] { ViewLineNumbersClick(); });

    // The list: typing narrows it and it hides when nothing matches. A blank,
    // "<", ">" and "=" close it at once. The characters that open a list
    // ("&" and the quotes) must not: the list hears of a character only
    // after the window has opened one for it.
    body.AutoCompSetAutoHide(true);
    // With one match left the list still opens and waits for the writer; it does not put the word
    // in by itself.
    body.AutoCompSetChooseSingle(false);
    body.AutoCompSetDropRestOfWord(false);
    body.AutoCompStops(" <>=");
    body.AutoCompSetMaxHeight(12);

    // A translucent box drawn beneath the text, so the marked tags stay readable in their own
    // colours.
    body.IndicatorSetStyle(kMatchIndicator, wxSTC_INDIC_ROUNDBOX);
    body.IndicatorSetForeground(kMatchIndicator, wxColour(0, 120, 215));
    body.IndicatorSetAlpha(kMatchIndicator, 60);
    body.IndicatorSetOutlineAlpha(kMatchIndicator, 160);
    body.IndicatorSetUnder(kMatchIndicator, true);

    // The mask limits this margin to the fold markers. Being sensitive makes a click in it arrive
    // as the margin event that bodyMarginClick handles.
    body.SetMarginType(kFoldMargin, wxSTC_MARGIN_SYMBOL);
    body.SetMarginMask(kFoldMargin, wxSTC_MASK_FOLDERS);
    body.SetMarginSensitive(kFoldMargin, true);
    const struct {
        int marker, symbol;
    } folders[] = {
        {wxSTC_MARKNUM_FOLDEROPEN, wxSTC_MARK_BOXMINUS},
        {wxSTC_MARKNUM_FOLDER, wxSTC_MARK_BOXPLUS},
        {wxSTC_MARKNUM_FOLDERSUB, wxSTC_MARK_VLINE},
        {wxSTC_MARKNUM_FOLDERTAIL, wxSTC_MARK_LCORNER},
        {wxSTC_MARKNUM_FOLDEREND, wxSTC_MARK_BOXPLUSCONNECTED},
        {wxSTC_MARKNUM_FOLDEROPENMID, wxSTC_MARK_BOXMINUSCONNECTED},
        {wxSTC_MARKNUM_FOLDERMIDTAIL, wxSTC_MARK_TCORNER},
    };
    for (const auto& f : folders) {
        body.MarkerDefine(f.marker, f.symbol, *wxWHITE, wxColour(128, 128, 128));
    }
    body.SetMarginType(kLineNumberMargin, wxSTC_MARGIN_NUMBER);
}

TWritingHelp::TSettings TWritingHelp::ReadSettings()
{
    using namespace QuilletSettings;
    TSettingsStore s;
    TSettings t;
    t.completion = s.ReadBool(kUserCompletion);
    t.closeTags = s.ReadBool(kUserCloseTags);
    t.closeStartTags = s.ReadBool(kUserCloseStartTags);
    t.matchTags = s.ReadBool(kUserMatchTags);
    t.lineNumbers = s.ReadBool(kUserLineNumbers);
    t.folding = s.ReadBool(kUserFolding);
    t.fullColor = s.ReadBool(kUserFullColor);
    return t;
}

// Reads the settings again and brings the editor into line with them. The old values are kept for
// comparison, so that work is done only where a setting calls for it.
void TWritingHelp::PreferencesApplied()
{
    const TSettings before = settings_;
    settings_ = ReadSettings();
    ApplyLineNumbers();
    // Skipped only when folding was on and stays on, which leaves the reader's folds as they are.
    // With folding off the call is cheap, since ApplyFolding returns at once when the margin has
    // no width.
    if (settings_.folding != before.folding || !settings_.folding) ApplyFolding();
    if (!settings_.completion && Body().AutoCompActive()) Body().AutoCompCancel();
    // Turned off, this run finds no pair and so clears the old marks; just turned on, it marks the
    // pair at the caret without waiting for a key. On before and after, nothing needs doing.
    if (!settings_.matchTags || !before.matchTags) MarkMatchingTag();
    // A change between tag and full colouring shows at once while colouring
    // is on; the first reading at start-up leaves that to the window.
    if (fullColorShown_ != settings_.fullColor && frame_.Prefs().colorize && Body().GetLength() > 0) {
        // The caret is noted before the whole text is coloured afresh and put back after it, so
        // the pass cannot leave it elsewhere.
        const long caret = Body().SelStart();
        coloring_.ResetColors();
        coloring_.ColorizeAll();
        Body().SetSelStart(caret);
    } else if (FullColoringOn(Body())) {
        StartFullColoring(Body()); // the element names take a new syntax colour
    }
    fullColorShown_ = settings_.fullColor;
}

void TWritingHelp::DocumentLoaded(const std::string&) { TextChanged(); }

void TWritingHelp::DocumentStarted() { TextChanged(); }

void TWritingHelp::TextChanged()
{
    // A bulk change came without its events: everything may have moved.
    FoldsStaleFrom(0);
    FitLineNumberMargin();
    // marked_ must be emptied together with the indicator below. If it kept the old pair,
    // MarkMatchingTag would take an equal new pair for one already marked and return without
    // drawing it.
    marked_.clear();
    cssStale_ = true;
    Body().SetIndicatorCurrent(kMatchIndicator);
    Body().IndicatorClearRange(0, Body().GetLength());
}

// The view points into the editor's own buffer and copies nothing, so it must be used before the
// text changes. An empty or reversed range, or a null pointer from the editor, gives an empty
// view.
std::string_view TWritingHelp::Range(long from, long to)
{
    if (to <= from) return {};
    const char* p = Body().GetRangePointer(static_cast<int>(from), static_cast<int>(to - from));
    return p ? std::string_view(p, static_cast<std::size_t>(to - from)) : std::string_view();
}

// The character is already in the text here and the caret stands behind it. The end tag cases come
// first and return, so a "/" or ">" they take never reaches the completion list.
void TWritingHelp::bodyCharAdded(wxStyledTextEvent& event)
{
    event.Skip();
    const int ch = event.GetKey();
    TBody& body = Body();
    if (body.SelLength() != 0) return;
    const long caret = body.GetCurrentPos();
    // With the caret at 6 after "</", the "/" is at 5 and the "<" at 4, which is caret - 2. The
    // test for caret >= 2 keeps that position inside the text.
    if (ch == '/' && settings_.closeTags && caret >= 2 && body.GetCharAt(caret - 2) == '<') {
        CloseElement(caret);
        return;
    }
    if (ch == '>' && settings_.closeStartTags) {
        PutEndTagAfter(caret);
        return;
    }
    // A list already open narrows by itself as letters are typed, so it is not built again.
    if (!settings_.completion || body.AutoCompActive()) return;
    if (IsAsciiLetter(ch) || ch == '&' || ch == '"' || ch == '\'') ShowCompletion(caret);
}

void TWritingHelp::ShowCompletion(long caret)
{
    // Positions handed to the rule count from `from`, not from the start of the document; near the
    // start of the text `from` is 0 and the two agree.
    const long from = std::max(0L, caret - static_cast<long>(kWritingHelpReach));
    const TCompletion c = CompletionAt(Range(from, caret), static_cast<std::size_t>(caret - from),
                                       TagCaseFromSetting(frame_.Prefs().lowerCaseTags));
    if (c.kind == TCompletionKind::None || c.words.empty()) return;
    std::string list;
    for (const std::string& w : c.words) {
        if (!list.empty()) list += ' ';
        list += w;
    }
    // Names match whatever their case; entities differ by it (Eacute, eacute).
    Body().AutoCompSetIgnoreCase(c.kind != TCompletionKind::Entity);
    // The words were joined with blanks above, so the separator must be a blank too. c.typed tells
    // the list how many characters before the caret already belong to the word.
    Body().AutoCompSetSeparator(' ');
    Body().AutoCompShow(static_cast<int>(c.typed), Wx(list));
}

// Completes the end tag begun by "</". In "<b>x</" the caret is at 6 and `at` is 4, so the rule
// sees only "<b>x" and not the unfinished tag; for the name "b" the text "b>" goes in and gives
// "</b>". An empty name inserts nothing.
void TWritingHelp::CloseElement(long caret)
{
    const long at = caret - 2; // the "<" of "</"
    const long from = std::max(0L, at - static_cast<long>(kWritingHelpReach));
    const std::string name = ElementToClose(Range(from, at), static_cast<std::size_t>(at - from));
    if (name.empty()) return;
    if (Body().AutoCompActive()) Body().AutoCompCancel();
    markup_.InsertInTagCase(name + ">");
}

// Here the view includes the ">" just typed. After "<p>" the caret is at 3 and gt is 2; for the
// name "p" the text "</p>" goes in at 3 and the caret is set to 3 again, between the two tags.
void TWritingHelp::PutEndTagAfter(long caret)
{
    const long gt = caret - 1;
    const long from = std::max(0L, gt - static_cast<long>(kWritingHelpReach));
    const std::string name = StartTagEndedAt(Range(from, caret), static_cast<std::size_t>(gt - from));
    if (name.empty()) return;
    const std::string endTag = ToTagCase("</" + name + ">", frame_.Prefs().lowerCaseTags);
    Body().InsertText(caret, Wx(endTag));
    Body().SetSelStart(caret);
    if (frame_.Prefs().colorize) {
        coloring_.RecolorNearCaret();
        // Set a second time because the recolouring may have moved the caret.
        Body().SetSelStart(caret);
    }
}

void TWritingHelp::bodyUpdateUI(wxStyledTextEvent& event)
{
    event.Skip();
    if (settings_.folding) {
        // Folded lines take no room on screen, so the visible line number has to be turned into a
        // document line. Levels are then made right for the lines shown and slightly beyond, not
        // for the whole document.
        const int lastShown = Body().DocLineFromVisible(Body().GetFirstVisibleLine() + Body().LinesOnScreen());
        EnsureFoldLevels(lastShown + 2);
    }
    // Scrolling alone cannot change which tag the caret is in, so it does not start a search.
    if (event.GetUpdated() & (wxSTC_UPDATE_SELECTION | wxSTC_UPDATE_CONTENT)) MarkMatchingTag();
    if (FullColoringOn(Body())) MarkStyleSheetsShown();
}

void TWritingHelp::MarkStyleSheetsShown()
{
    TBody& body = Body();
    const int first = body.DocLineFromVisible(body.GetFirstVisibleLine());
    const int last = body.DocLineFromVisible(body.GetFirstVisibleLine() + body.LinesOnScreen());
    const long from = body.LineStart(first);
    const long to = std::max(from, static_cast<long>(body.GetLineEndPosition(std::min(last, body.GetLineCount() - 1))));
    // The same stretch with no edit since the last run still carries the right indicator. This
    // event comes very often, and the test spares it the reading and drawing.
    if (from == cssFrom_ && to == cssTo_ && !cssStale_) return;
    // Read in two pieces: the view first (which may move the editor's gap to
    // its start), then the text above it, which then lies before the gap and
    // is read where it is.
    const long base = std::max(0L, from - static_cast<long>(kWritingHelpReach));
    const std::string_view shown = Range(from, to);
    const std::string_view above = Range(base, from);
    const std::vector<TTagSpan> sheets = StyleSheetsIn(above, shown);
    body.SetIndicatorCurrent(kCssIndicator);
    body.IndicatorClearRange(static_cast<int>(from), static_cast<int>(to - from));
    for (const TTagSpan& s : sheets) {
        // The spans count from the start of `shown`, so `from` is added and not `base`: with from
        // at 5000, a span 10 to 60 fills 5010 to 5060.
        const long a = from + static_cast<long>(s.start), b = from + static_cast<long>(s.end);
        if (b > a) body.IndicatorFillRange(static_cast<int>(a), static_cast<int>(b - a));
    }
    cssFrom_ = from;
    cssTo_ = to;
    cssStale_ = false;
}

// Works out the pair at the caret, then compares it with marked_ and touches the indicator only if
// the two differ. With the setting off, a selection or no partner, `now` stays empty and any old
// marks are removed.
void TWritingHelp::MarkMatchingTag()
{
    TBody& body = Body();
    std::vector<TTagSpan> now;
    const long caret = body.SelStart();
    // Most carets stand in text: a look at the bytes before it settles that
    // without handing the rule the text around it (which would move the
    // editor's gap across it at every key).
    auto inTag = [&] {
        // The quick look goes back at most 8192 bytes. A caret directly before a "<" counts as in
        // the tag, without any look back.
        constexpr long kNear = 8192;
        const long nearFrom = std::max(0L, caret - kNear);
        return body.GetCharAt(caret) == '<' ||
               CaretInTag(Range(nearFrom, caret), static_cast<std::size_t>(caret - nearFrom));
    };
    if (settings_.matchTags && body.SelLength() == 0 && inTag()) {
        const long from = std::max(0L, caret - static_cast<long>(kWritingHelpReach));
        const long to = std::min(static_cast<long>(body.GetLength()), caret + static_cast<long>(kWritingHelpReach));
        if (const std::optional<TTagPair> pair = MatchingTag(Range(from, to), static_cast<std::size_t>(caret - from))) {
            // The rule's offsets count from the start of its view; adding `from` makes them
            // document positions, so 20 in a view that starts at 1000 becomes 1020.
            const std::size_t base = static_cast<std::size_t>(from);
            now = {{pair->here.start + base, pair->here.end + base},
                   {pair->partner.start + base, pair->partner.end + base}};
        }
    }
    if (now == marked_) return;
    body.SetIndicatorCurrent(kMatchIndicator);
    for (const TTagSpan& s : marked_)
        body.IndicatorClearRange(static_cast<int>(s.start), static_cast<int>(s.end - s.start));
    for (const TTagSpan& s : now) body.IndicatorFillRange(static_cast<int>(s.start), static_cast<int>(s.end - s.start));
    marked_ = now;
}

// Asks the rule itself and does not use marked_, so the command works with the marking of tags
// turned off. The jump goes to the start of the partner tag.
void TWritingHelp::EditMatchingTagClick()
{
    TBody& body = Body();
    const long caret = body.SelStart();
    const long from = std::max(0L, caret - static_cast<long>(kWritingHelpReach));
    const long to = std::min(static_cast<long>(body.GetLength()), caret + static_cast<long>(kWritingHelpReach));
    const std::optional<TTagPair> pair = MatchingTag(Range(from, to), static_cast<std::size_t>(caret - from));
    if (!pair) return; // an unbalanced tag, or none: nothing said
    body.GotoPos(static_cast<int>(from + static_cast<long>(pair->partner.start)));
}

void TWritingHelp::ViewLineNumbersClick()
{
    settings_.lineNumbers = !settings_.lineNumbers;
    {
        // The store lives only in this block and is gone before the margin changes. Writing the
        // value matters because the next PreferencesApplied replaces settings_ with what
        // ReadSettings finds.
        TSettingsStore s;
        s.Write(QuilletSettings::kUserLineNumbers, settings_.lineNumbers);
    }
    ApplyLineNumbers();
}

void TWritingHelp::ApplyLineNumbers()
{
    if (wxMenuItem* item = frame_.MenuItem(cmdViewLineNumbers)) item->Check(settings_.lineNumbers);
    // Zero never equals a real digit count, which is at least 3, so the call below measures again
    // even if the number of lines is the same. A changed font would otherwise keep the old width.
    lineNumberDigits_ = 0;
    FitLineNumberMargin();
}

void TWritingHelp::FitLineNumberMargin()
{
    TBody& body = Body();
    if (!settings_.lineNumbers) {
        if (body.GetMarginWidth(kLineNumberMargin) != 0) body.SetMarginWidth(kLineNumberMargin, 0);
        return;
    }
    // 12345 lines give 5 digits, and the margin gets the width of six nines, one to spare. 99
    // lines give 2, raised to 3, so a short text does not shift as it grows. The width is set only
    // when the digit count changes.
    int digits = 1;
    for (int n = body.GetLineCount(); n >= 10; n /= 10) ++digits;
    digits = std::max(digits, 3);
    if (digits == lineNumberDigits_) return;
    lineNumberDigits_ = digits;
    // The numbers in the editor's face and size, grey on the margin's own grey.
    body.StyleSetFaceName(wxSTC_STYLE_LINENUMBER, body.StyleGetFaceName(TBody::kStylePlain));
    body.StyleSetSize(wxSTC_STYLE_LINENUMBER, body.StyleGetSize(TBody::kStylePlain));
    body.StyleSetForeground(wxSTC_STYLE_LINENUMBER, wxColour(100, 100, 100));
    const int width = body.TextWidth(wxSTC_STYLE_LINENUMBER, wxString('9', digits + 1));
    body.SetMarginWidth(kLineNumberMargin, width);
}

void TWritingHelp::bodyModified(wxStyledTextEvent& event)
{
    event.Skip();
    const int type = event.GetModificationType();
    // Styling, indicator and fold level changes raise this event too, some of them from this
    // class; only real edits may mark anything as stale.
    if (!(type & (wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT))) return;
    // Lines above the edit keep their levels, and the state at the start of the edited line still
    // holds, so the next pass can resume there.
    if (settings_.folding) FoldsStaleFrom(Body().LineFromPosition(event.GetPosition()));
    cssStale_ = true;
    if (event.GetLinesAdded() != 0) FitLineNumberMargin();
}

void TWritingHelp::ApplyFolding()
{
    TBody& body = Body();
    if (!settings_.folding) {
        // Every line shown again and no fold left.
        if (body.GetMarginWidth(kFoldMargin) == 0) return;
        body.SetMarginWidth(kFoldMargin, 0);
        // Only lines before foldValid_ have levels to go by. The loop must run before
        // FoldsStaleFrom(0), which sets that bound to 0.
        for (int line = 0; line < std::min(foldValid_, body.GetLineCount()); ++line)
            if (!body.GetFoldExpanded(line)) body.ToggleFold(line);
        body.ShowLines(0, std::max(0, body.GetLineCount() - 1));
        FoldsStaleFrom(0);
        return;
    }
    body.SetMarginWidth(kFoldMargin, 14);
    body.SetFoldFlags(wxSTC_FOLDFLAG_LINEAFTER_CONTRACTED);
    FoldsStaleFrom(0);
    EnsureFoldLevels(body.DocLineFromVisible(body.GetFirstVisibleLine() + body.LinesOnScreen()) + 2);
}

// Only ever lowers foldValid_, so a later edit further down cannot make stale lines count as right
// again.
void TWritingHelp::FoldsStaleFrom(int line) { foldValid_ = std::min(foldValid_, std::max(0, line)); }

void TWritingHelp::EnsureFoldLevels(int line)
{
    TBody& body = Body();
    const int lineCount = body.GetLineCount();
    line = std::min(line, lineCount);
    if (foldValid_ >= line) return;
    const long from = body.LineStart(foldValid_);
    // When `line` equals the line count there is no line of that number to ask for, so the text's
    // end is taken.
    const long to = line >= lineCount ? body.GetLength() : body.LineStart(line);
    int state = foldStates_.size() > static_cast<std::size_t>(foldValid_) ? foldStates_[foldValid_] : 0;
    std::vector<TFoldLine> levels;
    FoldLines(Range(from, to), state, levels);
    if (foldStates_.size() < static_cast<std::size_t>(line) + 1) foldStates_.resize(static_cast<std::size_t>(line) + 1);
    int at = foldValid_;
    for (const TFoldLine& l : levels) {
        if (at >= line) break;
        const int level = (kFoldBase + l.depth) | (l.header ? kFoldHeader : 0);
        // Unchanged levels are not written, since each real change makes Scintilla send a notice
        // and update its folds.
        if (body.GetFoldLevel(at) != level) body.SetFoldLevel(at, level);
        foldStates_[static_cast<std::size_t>(at)] = l.state;
        ++at;
    }
    // The empty line after a last line break.
    for (; at < line; ++at) {
        // The depth sits above the low three bits of the state: a state of 17 gives depth 2.
        const int level = kFoldBase + state / 8;
        if (body.GetFoldLevel(at) != level) body.SetFoldLevel(at, level);
        foldStates_[static_cast<std::size_t>(at)] = state;
    }
    foldStates_[static_cast<std::size_t>(line)] = state;
    foldValid_ = line;
}

void TWritingHelp::bodyMarginClick(wxStyledTextEvent& event)
{
    if (event.GetMargin() != kFoldMargin || !settings_.folding) {
        event.Skip();
        return;
    }
    TBody& body = Body();
    const int line = body.LineFromPosition(event.GetPosition());
    // The clicked line's own level must be right before its header flag is read.
    EnsureFoldLevels(line + 1);
    if (!(body.GetFoldLevel(line) & kFoldHeader)) return;
    // The fold runs to the element's last line: its levels must be right too.
    constexpr int kStep = 20000;
    // A last child at the edge of the valid lines may only mean that levels end there. With
    // foldValid_ at 50 and a last child of 49, up to 20000 more lines are done; if the child is
    // then 120, the loop stops. Each pass raises foldValid_, so it ends at the last line at the
    // latest.
    while (foldValid_ < body.GetLineCount() && body.GetLastChild(line, -1) >= foldValid_ - 1)
        EnsureFoldLevels(foldValid_ + kStep);
    body.ToggleFold(line);
}
