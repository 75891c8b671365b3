#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/event.h>
#include <wx/timer.h>

#include "app/TFramePart.h"
#include "check/Problems.h"

class TCheckWorker;
class TColoringRole;
struct TCheckOutcome;
class TProblemList;
class TSpeller;
class wxMenuItem;
class wxPanel;
class wxStaticText;
class wxStyledTextEvent;

// Checking as you type: half a second after typing pauses the window takes
// a snapshot of the text, a worker thread checks it (HTML problems with
// tidy, spelling with hunspell), and the outcome comes back as squiggles,
// margin markers, the Problems list under the editor and the count in the
// status bar; an outcome for a text that changed meanwhile is dropped.
// Also: Next and Previous Problem, the spelling suggestions at the top of
// the editor's popup menu, and Tools > Format Document.
class TCheckCommands : public TFramePart {
public:
    TCheckCommands(TMainFrame& frame, TColoringRole& coloring);
    ~TCheckCommands() override;

    void PreferencesApplied() override;
    void DocumentLoaded(const std::string& path) override { CheckSoon(0); }
    void DocumentStarted() override { CheckSoon(0); }
    void TextChanged() override { CheckSoon(kPauseMs); }
    void ContextMenuOpening(wxMenu& menu, long pos) override;
    void ContextMenuClosed(wxMenu& menu) override;

    // The indicators (squiggles) and the margin markers.
    static constexpr int kIndicatorError = 24;
    static constexpr int kIndicatorWarning = 25;
    static constexpr int kIndicatorSpelling = 26;
    static constexpr int kMarginProblems = 1;
    static constexpr int kMarkerError = 10;
    static constexpr int kMarkerWarning = 11;
    static constexpr int kPauseMs = 500;

    // What the last outcome shown holds.
    const std::vector<TProblem>& Problems() const { return problems_; }
    void GoToProblem(std::size_t index);
    // Whether marks of the last outcome are still to be painted (they go
    // on in slices between events).
    bool Painting() const;
    // Whether the marks and the list are still to catch up with the text:
    // a check is due or running, or its marks are being painted.
    bool Checking() const;

    // Spelling's popup items for position `pos` (suggestions, then "Add to
    // Dictionary" and "Ignore"); empty when no misspelt word is there.
    struct TSpellingMenu {
        std::size_t offset = 0, length = 0;
        std::string word;
        std::vector<std::string> suggestions;
    };
    TSpellingMenu SpellingMenuAt(long pos);

private:
    void ReadSettings();
    void EditorModified(wxStyledTextEvent& e);
    void CheckSoon(int ms);
    void StartCheck();
    void ShowOutcome(TCheckOutcome outcome);
    void PlanMarks();     // what the editor's marks need for the outcome shown
    void PaintProblems(); // the next slice of that
    void ClearMarks();
    void ShowCount();
    void NextProblem(bool forward);
    void ViewProblemsClick();
    void ApplyLayout();
    void FormatDocumentClick();
    void ReplaceWord(const TSpellingMenu& at, const std::string& with);
    void AddToDictionary(const std::string& word);
    void IgnoreWord(const std::string& word);

    TBody& Body();

    TColoringRole& coloring_;

    // Settings.
    bool markup_ = true, warnings_ = true, spelling_ = true, listShown_ = true;
    std::string language_;
    long sizeLimitKb_ = 4096;
    int formatIndent_ = 2, formatWrap_ = 0;

    unsigned long generation_ = 0; // text changes seen
    unsigned long shownGeneration_ = 0; // the text the outcome shown is of
    bool tooLarge_ = false;
    std::string dictionaryNote_;
    std::vector<TProblem> problems_;
    bool problemsCut_ = false;
    std::shared_ptr<TSpeller> speller_;
    std::shared_ptr<std::string> spareSnapshot_; // a snapshot the worker is done with

    wxTimer pause_;
    wxTimer paintSlice_;
    unsigned long paintGeneration_ = 0; // the text the marks being painted belong to
    // One change to the editor's marks: a squiggle filled or cleared over a
    // range, or a line's margin marker added or deleted.
    struct TMarkChange {
        enum { Fill, Clear, AddMarker, DeleteMarker } what;
        int which;               // the indicator or the marker
        long from = 0, size = 0; // the range, or the line in `from`
    };
    std::vector<TMarkChange> paintPlan_;
    std::size_t paintNext_ = 0;
    wxPanel* pnlProblems = nullptr;
    wxStaticText* lblProblemsNote = nullptr;
    TProblemList* lstProblems = nullptr;

    // The popup's items while it is open.
    std::vector<wxMenuItem*> popupItems_;
    std::vector<std::function<void()>> popupActions_; // by index in kSpellingMenuRange

    // Outcomes come back through this handler's queue; declared before the
    // worker, so that the worker's thread has ended before it goes.
    wxEvtHandler inbox_;
    std::unique_ptr<TCheckWorker> worker_;
};
