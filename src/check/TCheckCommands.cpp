/*
 * Runs the checks of the document being edited and shows their problems as squiggles, margin
 * markers, a list and a status note, with commands to step through them, correct words and format
 * the text. A change to the text raises generation_ and restarts a pause; after it StartCheck
 * copies the text and hands it to the worker, whose outcome comes back through inbox_ to
 * ShowOutcome. An outcome of an older generation is dropped. For a current one, PlanMarks works
 * out which marks differ from those in the editor, and PaintProblems applies them in slices,
 * giving up when the generation moves on.
 */
#include "check/TCheckCommands.h"

#include <algorithm>
#include <map>

#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/core/Preferences.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "check/CheckFolders.h"
#include "app/core/SettingsTable.h"
#include "check/FormatDocument.h"
#include "platform/FreeMemory.h"
#include "check/Speller.h"
#include "check/SpellWords.h"
#include "check/TCheckWorker.h"
#include "editing/ColoringRole.h"

// The Problems list: line, column and message of each problem, drawn from
// the part's list (a virtual list, so that thousands cost nothing to show).
class TProblemList : public wxListCtrl {
public:
    // problems_ is the owner's vector itself, not a copy: the owner must outlive the list and call
    // SetItemCount whenever it changes the vector.
    TProblemList(wxWindow* parent, const std::vector<TProblem>& problems)
        : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL),
          problems_(problems)
    {
        SetName("lstProblems");
        AppendColumn("Line", wxLIST_FORMAT_RIGHT, 60);
        AppendColumn("Column", wxLIST_FORMAT_RIGHT, 60);
        AppendColumn("Problem", wxLIST_FORMAT_LEFT, 600);
    }

    wxString OnGetItemText(long item, long column) const override
    {
        if (item < 0 || static_cast<std::size_t>(item) >= problems_.size()) return {};
        const TProblem& p = problems_[static_cast<std::size_t>(item)];
        if (column == 0) return wxString::Format("%zu", p.line);
        if (column == 1) return wxString::Format("%zu", p.column);
        const char* kind = p.kind == TProblemKind::Spelling ? "spelling" : ProblemLevelName(p.level);
        return wxString::FromUTF8(std::string(kind) + ": " + p.message);
    }

private:
    const std::vector<TProblem>& problems_;
};

namespace {
using namespace QuilletSettings;

// Suggestions, then "Add to Dictionary" and "Ignore": the range's seven ids.
constexpr int kMaxSuggestions = kSpellingMenuRange.last - kSpellingMenuRange.first - 1;
constexpr std::size_t kMaxPainted = 20000; // squiggles beyond these are not drawn
constexpr std::size_t kPaintSlice = 1000;  // marks painted in one go

const char* const kAddToDictionary = "Add to Dictionary";
const char* const kIgnore = "Ignore";
const char* const kNoSuggestions = "(no suggestions)";
} // namespace

TCheckCommands::TCheckCommands(TMainFrame& frame, TColoringRole& coloring) : TFramePart(frame), coloring_(coloring)
{
    TBody& body = Body();
    body.IndicatorSetStyle(kIndicatorError, wxSTC_INDIC_SQUIGGLEPIXMAP);
    body.IndicatorSetForeground(kIndicatorError, wxColour(220, 0, 0));
    body.IndicatorSetStyle(kIndicatorWarning, wxSTC_INDIC_SQUIGGLEPIXMAP);
    body.IndicatorSetForeground(kIndicatorWarning, wxColour(230, 140, 0));
    body.IndicatorSetStyle(kIndicatorSpelling, wxSTC_INDIC_SQUIGGLEPIXMAP);
    body.IndicatorSetForeground(kIndicatorSpelling, wxColour(40, 90, 230));
    body.MarkerDefine(kMarkerError, wxSTC_MARK_CIRCLE, wxColour(160, 0, 0), wxColour(230, 40, 40));
    body.MarkerDefine(kMarkerWarning, wxSTC_MARK_CIRCLE, wxColour(170, 100, 0), wxColour(250, 190, 40));
    body.SetMarginType(kMarginProblems, wxSTC_MARGIN_SYMBOL);
    body.SetMarginMask(kMarginProblems, (1 << kMarkerError) | (1 << kMarkerWarning));

    // The Problems list, under the editor (and whatever the editor was put
    // into beside it, such as the live preview's splitter), above the
    // progress bar: after the first window up from the editor that a sizer
    // holds.
    wxWindow* above = &body;
    while (above->GetParent() && !above->GetContainingSizer()) above = above->GetParent();
    wxWindow* pane = above->GetContainingSizer() ? above->GetParent() : body.GetParent();
    pnlProblems = new wxPanel(pane, wxID_ANY, wxDefaultPosition, wxSize(-1, 120));
    pnlProblems->SetName("pnlProblems");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    lblProblemsNote = new wxStaticText(pnlProblems, wxID_ANY, "");
    lblProblemsNote->SetName("lblProblemsNote");
    lblProblemsNote->Hide();
    sizer->Add(lblProblemsNote, 0, wxEXPAND | wxALL, 2);
    lstProblems = new TProblemList(pnlProblems, problems_);
    sizer->Add(lstProblems, 1, wxEXPAND);
    pnlProblems->SetSizer(sizer);
    if (wxSizer* paneSizer = above->GetContainingSizer()) {
        // The index is looked up by hand from the item; index + 1 then puts the panel right after
        // the editor, at its own height since the proportion is 0.
        wxSizerItem* item = paneSizer->GetItem(above);
        std::size_t index = 0;
        for (; index < paneSizer->GetItemCount(); ++index)
            if (paneSizer->GetItem(index) == item) break;
        paneSizer->Insert(index + 1, pnlProblems, 0, wxEXPAND);
    }
    lstProblems->Bind(wxEVT_LIST_ITEM_ACTIVATED,
                      [this](wxListEvent& e) { GoToProblem(static_cast<std::size_t>(e.GetIndex())); });

    body.Bind(wxEVT_STC_MODIFIED, &TCheckCommands::EditorModified, this);
    pause_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { StartCheck(); });
    paintSlice_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { PaintProblems(); });
    // An id stands for a slot in popupActions_, which ContextMenuOpening fills. Slots without a
    // suggestion hold no action and do nothing.
    frame_.BindCommandRange(kSpellingMenuRange, [this](int index) {
        const std::size_t i = static_cast<std::size_t>(index);
        if (i < popupActions_.size() && popupActions_[i]) popupActions_[i]();
    });

    frame_.BindCommand(cmdToolsFormatDocument, [this] { FormatDocumentClick(); });
    frame_.BindCommand(cmdToolsNextProblem, [this] { NextProblem(true); });
    frame_.BindCommand(cmdToolsPreviousProblem, [this] { NextProblem(false); });
    frame_.BindCommand(cmdViewProblems, [this] { ViewProblemsClick(); });

    // The worker hands its outcome to the event queue, so ShowOutcome touches the problems and the
    // editor from the event loop and not inside the worker's call.
    worker_ = std::make_unique<TCheckWorker>([this](TCheckOutcome outcome) {
        // Shared, so that the queued call does not copy the problems.
        auto shared = std::make_shared<TCheckOutcome>(std::move(outcome));
        inbox_.CallAfter([this, shared] { ShowOutcome(std::move(*shared)); });
    });
    ReadSettings();
    ApplyLayout();
}

// The timers stop first so that neither a check nor a slice of painting starts any more; the
// worker then goes while inbox_, which its callback uses, still exists.
TCheckCommands::~TCheckCommands()
{
    pause_.Stop();
    paintSlice_.Stop();
    worker_.reset();
    Body().Unbind(wxEVT_STC_MODIFIED, &TCheckCommands::EditorModified, this);
}

TBody& TCheckCommands::Body() { return frame_.Editor(); }

void TCheckCommands::ReadSettings()
{
    TSettingsStore s;
    markup_ = s.ReadBool(kCheckMarkup);
    warnings_ = s.ReadBool(kCheckWarnings);
    spelling_ = s.ReadBool(kCheckSpelling);
    language_ = s.ReadString(kCheckLanguage);
    // At least 1 KB: a negative setting would otherwise turn into a huge limit once StartCheck
    // casts it to std::size_t.
    sizeLimitKb_ = std::max(1L, s.ReadInteger(kCheckSizeLimit));
    listShown_ = s.ReadBool(kCheckProblemsList);
    formatIndent_ = static_cast<int>(std::clamp(s.ReadInteger(kFormatIndent), 0L, 16L));
    formatWrap_ = static_cast<int>(std::clamp(s.ReadInteger(kFormatWrap), 0L, 10000L));
}

void TCheckCommands::PreferencesApplied()
{
    ReadSettings();
    ApplyLayout();
    CheckSoon(0);
}

// Brings the margin, panel and commands in line with the settings. The margin depends on markup
// alone, because misspellings get no margin marker; the list keeps its listShown_ choice while
// checking is off.
void TCheckCommands::ApplyLayout()
{
    const bool checking = markup_ || spelling_;
    Body().SetMarginWidth(kMarginProblems, markup_ ? 14 : 0);
    pnlProblems->Show(checking && listShown_);
    if (wxMenuItem* item = frame_.MenuItem(cmdViewProblems)) item->Check(listShown_);
    frame_.EnableCommand(cmdViewProblems, checking);
    frame_.EnableCommand(cmdToolsNextProblem, checking);
    frame_.EnableCommand(cmdToolsPreviousProblem, checking);
    if (!checking) {
        problems_.clear();
        ClearMarks();
        lstProblems->SetItemCount(0);
        frame_.ShowStatusNote("");
    }
    pnlProblems->GetParent()->Layout();
}

void TCheckCommands::ViewProblemsClick()
{
    listShown_ = !listShown_;
    TSettingsStore().Write(kCheckProblemsList, listShown_);
    ApplyLayout();
}

void TCheckCommands::EditorModified(wxStyledTextEvent& e)
{
    e.Skip();
    // Only inserted or deleted text counts: colouring raises modified events too and must not
    // start a check.
    if (e.GetModificationType() & (wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT)) CheckSoon(kPauseMs);
}

// Makes outstanding work stale at once and starts the pause anew, so keys typed closer together
// than the pause lead to one check, after the last of them. The generation goes up even when
// checking is off, so that an outcome still under way is dropped.
void TCheckCommands::CheckSoon(int ms)
{
    ++generation_;
    worker_->NoteGeneration(generation_);
    if (!markup_ && !spelling_) return;
    pause_.StartOnce(std::max(ms, 1));
}

void TCheckCommands::StartCheck()
{
    if (!markup_ && !spelling_) return;
    TBody& body = Body();
    const std::size_t length = static_cast<std::size_t>(body.GetLength());
    // The limit itself still passes: with 1 KB a text of 1024 bytes is checked and one of 1025 is
    // not.
    tooLarge_ = length > static_cast<std::size_t>(sizeLimitKb_) * 1024;
    if (tooLarge_ || length == 0) {
        // Past the limit nothing is copied or checked; the marks would be stale.
        problems_.clear();
        ClearMarks();
        lstProblems->SetItemCount(0);
        ShowCount();
        // No outcome will come for this text, so the generation is marked as shown here; without
        // it Checking() would stay true.
        shownGeneration_ = generation_;
        return;
    }
    TCheckJob job;
    job.generation = generation_;
    // The memory of the snapshot before, when it came back, is filled again.
    std::shared_ptr<std::string> snapshot = std::move(spareSnapshot_);
    // Another holder of the string may still be reading it, so it is filled again only when this
    // is the sole reference.
    if (!snapshot || snapshot.use_count() > 1) snapshot = std::make_shared<std::string>();
    body.CopyText(*snapshot);
    job.text = snapshot;
    const std::string& text = *snapshot;
    job.markup = markup_;
    job.warnings = warnings_;
    job.spelling = spelling_;
    if (spelling_) {
        std::string lang = PageLanguage(text);
        // The page's own language comes first, then the one from the settings, which also serves
        // when no dictionary fits the page's.
        if (lang.empty()) lang = language_;
        const std::vector<std::string> folders = DictionaryFolders();
        job.dictionary = FindDictionary(folders, lang);
        if (!job.dictionary.found() && lang != language_) job.dictionary = FindDictionary(folders, language_);
        // Three cases: a dictionary was found and the note is empty; the folders hold none at all
        // and NoDictionaryNote() gives the text; or there are some but none that fits, and the
        // note names the language.
        dictionaryNote_ =
            job.dictionary.found() || !DictionaryNames(folders).empty() ? std::string() : NoDictionaryNote();
        if (!job.dictionary.found() && dictionaryNote_.empty())
            dictionaryNote_ = "No spelling dictionary for \"" + lang + "\": spelling is off for this page.";
        job.wordList = PersonalWordListPath();
    } else {
        dictionaryNote_.clear();
    }
    lblProblemsNote->SetLabel(wxString::FromUTF8(dictionaryNote_));
    if (lblProblemsNote->IsShown() != !dictionaryNote_.empty()) {
        lblProblemsNote->Show(!dictionaryNote_.empty());
        pnlProblems->Layout();
    }
    worker_->Submit(std::move(job));
}

void TCheckCommands::ShowOutcome(TCheckOutcome outcome)
{
    // The string is taken back even from a stale outcome, so that StartCheck can fill its memory
    // again.
    spareSnapshot_ = std::move(outcome.text);
    if (outcome.generation != generation_) return; // the text has changed since
    shownGeneration_ = generation_;
    problems_ = std::move(outcome.problems);
    problemsCut_ = outcome.cut;
    speller_ = std::move(outcome.speller);
    // The plan has to be made before the paint: PaintProblems does nothing unless paintGeneration_
    // matches, and it applies the first slice right here.
    PlanMarks();
    PaintProblems();
    lstProblems->SetItemCount(static_cast<long>(problems_.size()));
    lstProblems->Refresh();
    ShowCount();
}

namespace {
// While marks change, the editor tells no one: nothing here or elsewhere
// needs to hear of a squiggle or margin marker, and thousands of them made
// as many events.
class TQuietMarks {
public:
    explicit TQuietMarks(wxStyledTextCtrl& body) : body_(body), mask_(body.GetModEventMask())
    {
        body_.SetModEventMask(mask_ & ~(wxSTC_MOD_CHANGEINDICATOR | wxSTC_MOD_CHANGEMARKER));
    }
    ~TQuietMarks() { body_.SetModEventMask(mask_); }

private:
    wxStyledTextCtrl& body_;
    int mask_;
};

using TRuns = std::vector<std::pair<long, long>>; // [from, to), in order, apart

// The runs the editor has of one indicator now.
TRuns IndicatorRuns(wxStyledTextCtrl& body, int indicator, long length)
{
    // IndicatorEnd gives the end of a stretch with one value, set or not, so the walk steps over
    // gaps as well. In a text of 20 with [5, 9) marked it goes 0, 5, 9, 20 and keeps the one run.
    TRuns runs;
    for (long at = 0; at < length;) {
        const long end = body.IndicatorEnd(indicator, static_cast<int>(at));
        if (end <= at) break; // the indicator was never set
        if (body.IndicatorValueAt(indicator, static_cast<int>(at))) runs.emplace_back(at, end);
        at = end;
    }
    return runs;
}

// Ranges in order of their starts, overlapping or touching ones joined (as
// the editor joins a run it fills next to another).
TRuns JoinedRuns(TRuns ranges)
{
    // Sorting by start means a range need only be compared with the last run. [5, 9), [1, 3) and
    // [9, 12) give [1, 3) and [5, 12); the max keeps a long run whole when a shorter range lies
    // inside it.
    std::sort(ranges.begin(), ranges.end());
    TRuns runs;
    for (const auto& r : ranges) {
        if (!runs.empty() && r.first <= runs.back().second)
            runs.back().second = std::max(runs.back().second, r.second);
        else
            runs.push_back(r);
    }
    return runs;
}

// Where `want` and `have` differ: the ranges to fill (in `want` only) and to
// clear (in `have` only), each passed to `change(fill, from, to)`.
template <class F>
void RunDifferences(const TRuns& want, const TRuns& have, F change)
{
    // Between two neighbouring edges neither list changes, so testing the left one settles the
    // stretch. With want [5, 9) and have [7, 12) the edges are 5, 7, 9, 12: 5 to 7 is filled, 7 to
    // 9 left alone, 9 to 12 cleared.
    std::vector<long> edges;
    for (const TRuns* runs : {&want, &have})
        for (const auto& r : *runs) {
            edges.push_back(r.first);
            edges.push_back(r.second);
        }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::size_t w = 0, h = 0;
    // The index only moves forward, which works because the edges are asked in rising order and
    // the runs are in order and apart.
    auto inside = [](const TRuns& runs, std::size_t& i, long at) {
        while (i < runs.size() && runs[i].second <= at) ++i;
        return i < runs.size() && runs[i].first <= at;
    };
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const bool wanted = inside(want, w, edges[e]), had = inside(have, h, edges[e]);
        if (wanted != had) change(wanted, edges[e], edges[e + 1]);
    }
}
} // namespace

void TCheckCommands::PlanMarks()
{
    // Only what differs between the marks the editor has (moved with the
    // text since they were made) and those of the outcome is changed: after
    // a key most of them are already in place.
    TBody& body = Body();
    const long length = body.GetLength();
    // PaintProblems compares this stamp with generation_ before a slice to tell whether the plan
    // still fits the text.
    paintGeneration_ = generation_;
    paintPlan_.clear();
    paintNext_ = 0;
    const int indicators[] = {kIndicatorError, kIndicatorWarning, kIndicatorSpelling};
    TRuns want[3];
    std::map<int, int> wantMarker; // line -> marker
    std::size_t painted = 0;
    for (const TProblem& p : problems_) {
        if (p.offset > static_cast<std::size_t>(length)) continue;
        // The list still shows the problems past this limit. Marks the editor has for them are not
        // wanted, so the comparison below clears them.
        if (painted++ >= kMaxPainted) break;
        // The same number picks the list in want and the indicator: 0 error, 1 warning, 2
        // misspelling. The kind is asked first, as misspellings also carry a level.
        const int kind = p.kind == TProblemKind::Spelling ? 2 : p.level == TProblemLevel::Error ? 0 : 1;
        const long from = static_cast<long>(p.offset);
        // Cut at the end of the text. A problem without length gets no squiggle but can still have
        // its marker in the margin.
        const long span = static_cast<long>(std::min(p.length, static_cast<std::size_t>(length) - p.offset));
        if (span > 0) want[kind].emplace_back(from, from + span);
        if (kind == 2) continue;
        // An error's marker wins over a warning's on the same line.
        int& marker = wantMarker.emplace(body.LineFromPosition(static_cast<int>(from)), kMarkerWarning).first->second;
        // emplace leaves an entry already there as it is, so a warning that follows an error on
        // the line does not take its marker.
        if (kind == 0) marker = kMarkerError;
    }
    for (int k = 0; k < 3; ++k) {
        RunDifferences(JoinedRuns(std::move(want[k])), IndicatorRuns(body, indicators[k], length),
                       [&](bool fill, long from, long to) {
                           paintPlan_.push_back(
                               {fill ? TMarkChange::Fill : TMarkChange::Clear, indicators[k], from, to - from});
                       });
    }
    const int mask = (1 << kMarkerError) | (1 << kMarkerWarning);
    std::map<int, int> haveMarkers; // line -> our markers' bits
    // MarkerNext gives -1 when no line is left. The mask drops the bits of markers that are not
    // ours, which must stay.
    for (int line = body.MarkerNext(0, mask); line >= 0; line = body.MarkerNext(line + 1, mask))
        haveMarkers[line] = body.MarkerGet(line) & mask;
    // Deletions go into the plan before additions, so a line that turns from warning to error
    // loses the old marker first.
    for (const auto& [line, bits] : haveMarkers) {
        const auto wanted = wantMarker.find(line);
        for (int marker : {kMarkerError, kMarkerWarning})
            if ((bits & (1 << marker)) && (wanted == wantMarker.end() || wanted->second != marker))
                paintPlan_.push_back({TMarkChange::DeleteMarker, marker, line});
    }
    for (const auto& [line, marker] : wantMarker) {
        const auto had = haveMarkers.find(line);
        if (had == haveMarkers.end() || !(had->second & (1 << marker)))
            paintPlan_.push_back({TMarkChange::AddMarker, marker, line});
    }
}

// Takes effect at once, unlike the sliced painting. The plan is emptied as well, so that a slice
// still waiting on its timer cannot paint marks back.
void TCheckCommands::ClearMarks()
{
    TBody& body = Body();
    TQuietMarks quiet(body);
    const long length = body.GetLength();
    for (int indicator : {kIndicatorError, kIndicatorWarning, kIndicatorSpelling}) {
        body.SetIndicatorCurrent(indicator);
        body.IndicatorClearRange(0, length);
    }
    body.MarkerDeleteAll(kMarkerError);
    body.MarkerDeleteAll(kMarkerWarning);
    paintPlan_.clear();
    paintNext_ = 0;
}

void TCheckCommands::PaintProblems()
{
    // The text changed since the outcome: the rest of the plan is stale, and
    // the next check plans again from the marks the editor has then.
    if (paintGeneration_ != generation_) return;
    TBody& body = Body();
    TQuietMarks quiet(body);
    // paintNext_ keeps the place between calls: 2500 changes are applied as 1000, 1000 and 500.
    const std::size_t sliceEnd = std::min(paintPlan_.size(), paintNext_ + kPaintSlice);
    for (; paintNext_ < sliceEnd; ++paintNext_) {
        const TMarkChange& c = paintPlan_[paintNext_];
        switch (c.what) {
        case TMarkChange::Fill:
        case TMarkChange::Clear:
            body.SetIndicatorCurrent(c.which);
            if (c.what == TMarkChange::Fill)
                body.IndicatorFillRange(static_cast<int>(c.from), static_cast<int>(c.size));
            else
                body.IndicatorClearRange(static_cast<int>(c.from), static_cast<int>(c.size));
            break;
        case TMarkChange::AddMarker: body.MarkerAdd(static_cast<int>(c.from), c.which); break;
        case TMarkChange::DeleteMarker: body.MarkerDelete(static_cast<int>(c.from), c.which); break;
        }
    }
    // The rest after the events waiting, so that a key typed meanwhile
    // does not wait for thousands of marks.
    if (paintNext_ < paintPlan_.size()) paintSlice_.StartOnce(1);
}

bool TCheckCommands::Painting() const
{
    return paintGeneration_ == generation_ && paintNext_ < paintPlan_.size();
}

bool TCheckCommands::Checking() const
{
    // The generation goes up with the change itself, so this is true through the pause, the check
    // and the painting.
    return (markup_ || spelling_) && (shownGeneration_ != generation_ || Painting());
}

void TCheckCommands::ShowCount()
{
    if (Body().GetLength() == 0) {
        frame_.ShowStatusNote("");
        return;
    }
    // Asked before counting: problems_ is empty in this case too, and the note would otherwise say
    // that there are no problems.
    if (tooLarge_) {
        frame_.ShowStatusNote(wxString::Format("Not checked: over %ld KB", sizeLimitKb_));
        return;
    }
    std::size_t errors = 0, warnings = 0, spelling = 0;
    for (const TProblem& p : problems_) {
        if (p.kind == TProblemKind::Spelling)
            ++spelling;
        else if (p.level == TProblemLevel::Error)
            ++errors;
        else
            ++warnings;
    }
    if (errors + warnings + spelling == 0) {
        frame_.ShowStatusNote("No problems");
        return;
    }
    wxString text;
    auto add = [&text](std::size_t n, const char* one, const char* many) {
        if (n == 0) return;
        if (!text.empty()) text += ", ";
        text += wxString::Format("%zu %s", n, n == 1 ? one : many);
    };
    add(errors, "error", "errors");
    add(warnings, "warning", "warnings");
    add(spelling, "misspelling", "misspellings");
    if (problemsCut_) text = "over " + text;
    frame_.ShowStatusNote(text);
}

void TCheckCommands::GoToProblem(std::size_t index)
{
    if (index >= problems_.size()) return;
    const TProblem& p = problems_[index];
    TBody& body = Body();
    const long length = body.GetLength();
    // The problem may be older than the text, so both ends are held to it: offset 95 with length
    // 10 in a text of 100 selects 95 to 100.
    const long from = std::min<long>(static_cast<long>(p.offset), length);
    const long to = std::min<long>(from + static_cast<long>(p.length), length);
    body.SetSelection(from, to);
    body.EnsureCaretVisible();
    body.SetFocus();
    if (lstProblems->GetItemCount() > static_cast<long>(index)) {
        lstProblems->SetItemState(static_cast<long>(index), wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                  wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        lstProblems->EnsureVisible(static_cast<long>(index));
    }
    frame_.UpdateStatusBar();
}

// Goes by where the selection starts, which GoToProblem puts at a problem's offset, so repeated
// calls move on. The binary searches need problems_ in order of offset. With problems at 10, 40
// and 70 and the selection at 40, forward gives 70 and backward 10; from 70 forward wraps to 10,
// and from 10 backward to 70.
void TCheckCommands::NextProblem(bool forward)
{
    if (problems_.empty()) {
        wxBell();
        return;
    }
    const std::size_t at = static_cast<std::size_t>(Body().GetSelectionStart());
    std::size_t index;
    if (forward) {
        auto it = std::upper_bound(problems_.begin(), problems_.end(), at,
                                   [](std::size_t pos, const TProblem& p) { return pos < p.offset; });
        index = it == problems_.end() ? 0 : static_cast<std::size_t>(it - problems_.begin());
    } else {
        auto it = std::lower_bound(problems_.begin(), problems_.end(), at,
                                   [](const TProblem& p, std::size_t pos) { return p.offset < pos; });
        index = it == problems_.begin() ? problems_.size() - 1 : static_cast<std::size_t>(it - problems_.begin()) - 1;
    }
    GoToProblem(index);
}

// Finds the misspelling at pos and asks the speller for corrections. An empty word in the result
// means there is nothing to offer.
TCheckCommands::TSpellingMenu TCheckCommands::SpellingMenuAt(long pos)
{
    TSpellingMenu menu;
    if (!speller_ || pos < 0) return menu;
    const std::size_t at = static_cast<std::size_t>(pos);
    for (const TProblem& p : problems_) {
        // The end counts as inside: for a word at 5 of length 4, positions 5 to 9 match.
        if (p.kind != TProblemKind::Spelling || at < p.offset || at > p.offset + p.length) continue;
        const std::string_view text = Body().TextView();
        if (p.offset + p.length > text.size()) break;
        menu.offset = p.offset;
        menu.length = p.length;
        menu.word.assign(text.substr(p.offset, p.length));
        menu.suggestions = speller_->Suggest(menu.word, kMaxSuggestions);
        break;
    }
    return menu;
}

// Puts its items above those the menu has, and notes them in popupItems_ so that ContextMenuClosed
// can take them out again. The actions hold copies of the word and its place, so they do not
// depend on problems_ staying the same.
void TCheckCommands::ContextMenuOpening(wxMenu& menu, long pos)
{
    const TSpellingMenu at = SpellingMenuAt(pos);
    if (at.word.empty()) return;
    popupActions_.assign(kMaxSuggestions + 2, nullptr);
    std::size_t place = 0;
    auto insert = [&](int slot, const std::string& caption, std::function<void()> action) {
        const int id = slot < 0 ? wxID_ANY : kSpellingMenuRange.first + slot;
        wxMenuItem* item = menu.Insert(place++, id, wxString::FromUTF8(caption));
        popupItems_.push_back(item);
        if (slot < 0)
            item->Enable(false);
        else
            popupActions_[static_cast<std::size_t>(slot)] = std::move(action);
    };
    int slot = 0;
    for (const std::string& s : at.suggestions) insert(slot++, s, [this, at, s] { ReplaceWord(at, s); });
    if (at.suggestions.empty()) insert(-1, kNoSuggestions, nullptr);
    // The last two slots are fixed: with seven ids the suggestions have 0 to 4, and these are 5
    // and 6 however few suggestions there are.
    insert(kMaxSuggestions, kAddToDictionary, [this, at] { AddToDictionary(at.word); });
    insert(kMaxSuggestions + 1, kIgnore, [this, at] { IgnoreWord(at.word); });
    popupItems_.push_back(menu.InsertSeparator(place++));
}

void TCheckCommands::ContextMenuClosed(wxMenu& menu)
{
    for (wxMenuItem* item : popupItems_) menu.Destroy(item);
    popupItems_.clear();
    popupActions_.clear();
}

void TCheckCommands::ReplaceWord(const TSpellingMenu& at, const std::string& with)
{
    TBody& body = Body();
    // The text may have changed since the menu was made: the word is replaced only if it still
    // stands at the same place. The length is tested first, as substr throws for an offset past
    // the end.
    if (at.offset + at.length > static_cast<std::size_t>(body.GetLength())) return;
    if (std::string(body.TextView().substr(at.offset, at.length)) != at.word) return;
    body.SetTargetStart(static_cast<int>(at.offset));
    body.SetTargetEnd(static_cast<int>(at.offset + at.length));
    body.ReplaceTargetRaw(with.data(), static_cast<int>(with.size()));
    body.SetIndicatorCurrent(kIndicatorSpelling);
    // A squiggle left on the new word would otherwise stay until the next check has run.
    body.IndicatorClearRange(static_cast<int>(at.offset), static_cast<int>(with.size()));
    body.SetSelection(static_cast<long>(at.offset + with.size()), static_cast<long>(at.offset + with.size()));
    if (frame_.Prefs().colorize) coloring_.RecolorNearCaret();
}

void TCheckCommands::AddToDictionary(const std::string& word)
{
    const std::string path = PersonalWordListPath();
    if (path.empty() || !AppendToWordList(path, word)) frame_.LogError("AddToDictionary: cannot write " + path);
    if (speller_) speller_->Add(word);
    // No text has changed, so no modified event asks for the check that removes the squiggles.
    CheckSoon(0);
}

void TCheckCommands::IgnoreWord(const std::string& word)
{
    if (speller_) speller_->Ignore(word);
    CheckSoon(0);
}

void TCheckCommands::FormatDocumentClick()
{
    TBody& body = Body();
    // The editor's own text, not a copy: it stays as it is until the result
    // is put in.
    const std::string_view before = body.TextView();
    TFormatOptions options;
    options.indentSpaces = formatIndent_;
    options.wrapColumn = formatWrap_;
    TFormatResult result;
    {
        TLongPass pass(frame_, wxString(), false);
        result = FormatDocument(before, options);
    }
    if (!result.ok) {
        wxMessageBox(wxString::FromUTF8("The document could not be formatted: " + result.message), "Format Document",
                     wxOK | wxICON_WARNING, &frame_.Window());
        frame_.LogError("FormatDocumentClick: " + result.message);
        return;
    }
    // Worked out now, since before views the editor's own text and must not be used once that is
    // replaced.
    const std::size_t caret = CaretAfterFormat(before, static_cast<std::size_t>(body.GetCurrentPos()), result.text);
    if (!body.ReplaceChangedText(result.text)) return;
    // The formatted text is let go first, so that its memory is among what ReleaseFreeMemory can
    // give back.
    result = TFormatResult();
    ReleaseFreeMemory();
    frame_.NoteTextChanged();
    if (frame_.Prefs().colorize) coloring_.ColorizeAll();
    body.SetSelection(static_cast<long>(caret), static_cast<long>(caret));
    body.EnsureCaretVisible();
}
