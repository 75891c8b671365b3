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
};

// The list of results over a site (file, line, message), a window beside
// the main window. Enter or a double click on a row hands it to `open`.
class TSiteResults : public wxDialog {
public:
    TSiteResults(wxWindow* parent, const wxString& title, std::function<void(const TSiteResult&)> open);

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
