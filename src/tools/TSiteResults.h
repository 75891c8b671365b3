#pragma once
#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>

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
    const std::vector<TSiteResult>& Results() const { return results_; }
    wxListCtrl& List() { return *list_; }
    wxString Summary() const;
    // Opens the row's file as Enter or a double click does.
    void OpenRow(long row);

private:
    void OnActivated(wxListEvent& event);

    wxListCtrl* list_ = nullptr;
    wxStaticText* summary_ = nullptr;
    std::vector<TSiteResult> results_;
    std::function<void(const TSiteResult&)> open_;
};
