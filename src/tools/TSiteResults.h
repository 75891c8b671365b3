#pragma once
#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>

class wxButton;
class wxGauge;
class wxListCtrl;
class wxListEvent;
class wxStaticText;

// One result of a search over a site's files: the file (full path), its
// line (1-based), what to say, and the text to select on that line.
struct TSiteResult {
    std::string path;
    int line = 1;
    std::string message;
    std::string select;
    std::size_t column = 0; // where `select` is expected on the line
};

class TDocumentRole;
class TMainFrame;

// Opens the result's file as the side view opens a page (with the
// save-changes question; nothing when the user keeps the document) and
// selects the result's text on its line.
void OpenSiteResult(TMainFrame& frame, TDocumentRole& documents, const TSiteResult& result);

// The list of results over a site (file, line, message), a window beside
// the main window. Enter or a double click on a row hands it to `open`.
class TSiteResults : public wxDialog {
public:
    // `name` names the window, `textColumn` is the third column's caption.
    TSiteResults(wxWindow* parent, const wxString& title, const char* name, const wxString& textColumn,
                 std::function<void(const TSiteResult&)> open);

    void SetResults(const std::string& root, std::vector<TSiteResult> results, const wxString& summary);
    // Results that arrive while a search runs: the list empties, the
    // progress bar and Cancel (which calls `cancel`) show until EndStream.
    void BeginStream(const std::string& root, std::function<void()> cancel);
    void Append(std::vector<TSiteResult> results);
    void SetProgress(int percent);
    void EndStream(const wxString& summary);
    bool Streaming() const { return streaming_; }
    wxButton& CancelButton() { return *cancel_; }
    const std::vector<TSiteResult>& Results() const { return results_; }
    wxListCtrl& List() { return *list_; }
    wxString Summary() const;
    // Opens the row's file as Enter or a double click does.
    void OpenRow(long row);

private:
    void OnActivated(wxListEvent& event);

    wxListCtrl* list_ = nullptr;
    void AddRows(std::size_t from);

    wxStaticText* summary_ = nullptr;
    wxGauge* gauge_ = nullptr;
    wxButton* cancel_ = nullptr;
    std::function<void()> onCancel_;
    std::string root_;
    bool streaming_ = false;
    std::vector<TSiteResult> results_;
    std::function<void(const TSiteResult&)> open_;
};
