/*
 * Shows rows of file, line and text in a dialog and opens the place a row stands for. Callers
 * either fill it at once with SetResults or stream into it with BeginStream, then Append and
 * SetProgress, then EndStream. Both ways add rows through AddRows, which keeps each list row at
 * the same index as its entry in results_. Activating a row hands that entry to the callback given
 * at construction, for which OpenSiteResult does the usual work of opening the file and selecting
 * the text.
 */
#include "tools/TSiteResults.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/DocumentRole.h"
#include "app/TBody.h"
#include "app/TFramePart.h"
#include "app/WxText.h"
#include "platform/FileNames.h"

TSiteResults::TSiteResults(wxWindow* parent, const wxString& title, const char* name, const wxString& textColumn,
                           std::function<void(const TSiteResult&)> open)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxSize(720, 360), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
               name),
      open_(std::move(open))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    list_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL,
                           wxDefaultValidator, "lstSiteResults");
    list_->AppendColumn("File", wxLIST_FORMAT_LEFT, 220);
    list_->AppendColumn("Line", wxLIST_FORMAT_RIGHT, 60);
    list_->AppendColumn(textColumn, wxLIST_FORMAT_LEFT, 420);
    summary_ = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "lblSiteSummary");
    sizer->Add(list_, 1, wxEXPAND | wxALL, 6);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(summary_, 1, wxALIGN_CENTER_VERTICAL);
    gauge_ = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(160, -1), wxGA_HORIZONTAL, wxDefaultValidator,
                         "gauSiteProgress");
    cancel_ = new wxButton(this, wxID_ANY, "Cancel", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                           "btnSiteCancel");
    row->Add(gauge_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    row->Add(cancel_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    // The gauge and the button take part only in a stream; BeginStream shows them and EndStream
    // hides them again.
    gauge_->Hide();
    cancel_->Hide();
    cancel_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The callback exists only between BeginStream and EndStream, so a click outside a stream
        // does nothing.
        if (streaming_ && onCancel_) onCancel_();
    });
    sizer->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(sizer);
    list_->Bind(wxEVT_LIST_ITEM_ACTIVATED, &TSiteResults::OnActivated, this);
}

void TSiteResults::SetResults(const std::string& root, std::vector<TSiteResult> results, const wxString& summary)
{
    // The root is set before any row is added, because AddRows shortens the paths by it.
    root_ = root;
    results_.clear();
    list_->DeleteAllItems();
    Append(std::move(results));
    summary_->SetLabel(summary);
    // The first row is selected and focused, ready for the keyboard; an empty list has no row 0 to
    // select.
    if (!results_.empty())
        list_->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                            wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

void TSiteResults::Append(std::vector<TSiteResult> results)
{
    // The old size is where the new rows begin, so rows already in the list are not inserted
    // twice.
    const std::size_t from = results_.size();
    results_.insert(results_.end(), std::make_move_iterator(results.begin()), std::make_move_iterator(results.end()));
    AddRows(from);
}

void TSiteResults::AddRows(std::size_t from)
{
    for (std::size_t i = from; i < results_.size(); ++i) {
        const TSiteResult& r = results_[i];
        std::string shown = r.path;
        // Under the root "/site", "/site/sub/a.html" is shown as "sub/a.html", the extra 1
        // dropping the separator. Only the display is shortened; the entry keeps the full path for
        // opening.
        if (shown.size() > root_.size() && shown.compare(0, root_.size(), root_) == 0)
            shown = shown.substr(root_.size() + 1);
        const long row = list_->InsertItem(static_cast<long>(i), WxPath(shown));
        list_->SetItem(row, 1, wxString::Format("%d", r.line));
        list_->SetItem(row, 2, Wx(r.message));
    }
}

void TSiteResults::BeginStream(const std::string& root, std::function<void()> cancel)
{
    root_ = root;
    onCancel_ = std::move(cancel);
    results_.clear();
    list_->DeleteAllItems();
    summary_->SetLabel("Searching...");
    gauge_->SetValue(0);
    gauge_->Show();
    cancel_->Show();
    // Enabled afresh for each stream, in case the button was left disabled.
    cancel_->Enable();
    streaming_ = true;
    Layout();
}

void TSiteResults::SetProgress(int percent) { gauge_->SetValue(percent); }

void TSiteResults::EndStream(const wxString& summary)
{
    streaming_ = false;
    // Dropping the callback also releases what it captured from the caller.
    onCancel_ = nullptr;
    gauge_->Hide();
    cancel_->Hide();
    summary_->SetLabel(summary);
    Layout();
}

wxString TSiteResults::Summary() const { return summary_->GetLabel(); }

void TSiteResults::OpenRow(long row)
{
    // The row number comes from outside: -1 for no row, or one past the end, is ignored.
    if (row < 0 || static_cast<std::size_t>(row) >= results_.size()) return;
    open_(results_[static_cast<std::size_t>(row)]);
}

void TSiteResults::OnActivated(wxListEvent& event) { OpenRow(event.GetIndex()); }

void OpenSiteResult(TMainFrame& frame, TDocumentRole& documents, const TSiteResult& r)
{
    // A document that is already open is not loaded again, so its unsaved text stays.
    if (documents.Path() != r.path) {
        documents.OpenOrInsertFile(r.path);
        if (documents.Path() != r.path) return; // the user kept the document, or it failed
    }
    TBody& body = frame.Editor();
    // Rows count lines from 1 and the editor from 0.
    const int line = r.line - 1;
    long start = body.LineStart(line);
    long length = 0;
    if (!r.select.empty()) {
        const std::string text = body.LineTextUtf8(line);
        // The recorded column wins while the text still stands there, else the first occurrence in
        // the line is taken. For "foo" at column 7, "a foo, foo" selects the second one; once the
        // line reads "xx a foo, foo", column 7 no longer fits and the search finds 5. The column
        // is capped at the line's length because compare throws when it starts beyond the end.
        std::size_t at = text.compare(std::min(r.column, text.size()), r.select.size(), r.select) == 0
                             ? r.column
                             : text.find(r.select);
        // Text no longer in the line leaves the length at 0, so the caret just goes to the start
        // of the line.
        if (at != std::string::npos) {
            start += static_cast<long>(at);
            length = static_cast<long>(r.select.size());
        }
    }
    body.SelectRange(start, length);
    body.EnsureCaretVisible();
    body.SetFocus();
}
