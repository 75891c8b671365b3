#pragma once
#include <string_view>
#include <vector>

#include "app/TFramePart.h"
#include "editing/ColoringRole.h"
#include "editing/MarkupRole.h"
#include "editing/core/WritingHelp.h"

class wxStyledTextEvent;

// The writing help in the editor: the completion list of element,
// attribute, value and entity names (Scintilla's own list), the end tag that
// "</" completes and, when chosen, the one a start tag's ">" puts after the
// caret, the matching tag marked with an indicator and Edit > Matching Tag,
// the line numbers (View > Line Numbers) and the folding of elements. The
// rules are the text core's (editing/WritingHelp); what they read is the
// text around the caret, never the whole document.
class TWritingHelp : public TFramePart {
public:
    // The editor's indicator for the matching tag pair and the margins used.
    static constexpr int kMatchIndicator = 20;
    static constexpr int kLineNumberMargin = 0;
    static constexpr int kFoldMargin = 2;

    // The end tags go in through `markup` (one undo step, coloured near the
    // caret); a change of the kind of colouring colours afresh through
    // `coloring`.
    TWritingHelp(TMainFrame& frame, TMarkupRole& markup, TColoringRole& coloring);

    void PreferencesApplied() override;
    void DocumentLoaded(const std::string& path) override;
    void DocumentStarted() override;
    void TextChanged() override;

    struct TSettings {
        bool completion = true;
        bool closeTags = true;
        bool closeStartTags = false;
        bool matchTags = true;
        bool lineNumbers = false;
        bool folding = false;
        bool fullColor = false;
    };
    static TSettings ReadSettings();

private:
    TBody& Body() { return frame_.Editor(); }
    TMarkupRole& markup_;
    TColoringRole& coloring_;
    // The document's bytes [from, to), read where they lie (the editor's gap
    // is moved at most across that stretch).
    std::string_view Range(long from, long to);

    void bodyCharAdded(wxStyledTextEvent& event);
    void bodyUpdateUI(wxStyledTextEvent& event);
    void bodyModified(wxStyledTextEvent& event);
    void bodyMarginClick(wxStyledTextEvent& event);

    void ShowCompletion(long caret);
    void CloseElement(long caret);
    void PutEndTagAfter(long caret);
    void MarkMatchingTag();
    // Full colouring: the CSS of the lines shown gets its indicator.
    void MarkStyleSheetsShown();
    void EditMatchingTagClick();
    void ViewLineNumbersClick();

    void ApplyLineNumbers();
    void FitLineNumberMargin();
    void ApplyFolding();
    // Fold levels right for the lines before `line` (at least).
    void EnsureFoldLevels(int line);
    void FoldsStaleFrom(int line);

    TSettings settings_;
    bool fullColorShown_ = false;
    // The pair marked now, in document positions; empty when none.
    std::vector<TTagSpan> marked_;
    int lineNumberDigits_ = 0;
    long cssFrom_ = -1, cssTo_ = -1;
    bool cssStale_ = true;
    // Fold levels are set lazily: those of lines before foldValid_ are right;
    // foldStates_[i] is the fold state at the start of line i.
    int foldValid_ = 0;
    std::vector<int> foldStates_{0};
};
