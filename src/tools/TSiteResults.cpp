#include "tools/TSiteResults.h"

#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/WxText.h"
#include "platform/FileNames.h"

TSiteResults::TSiteResults(wxWindow* parent, const wxString& title, std::function<void(const TSiteResult&)> open)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxSize(720, 360),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dlgSiteResults"),
      open_(std::move(open))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    list_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL,
                           wxDefaultValidator, "lstSiteResults");
    list_->AppendColumn("File", wxLIST_FORMAT_LEFT, 220);
    list_->AppendColumn("Line", wxLIST_FORMAT_RIGHT, 60);
    list_->AppendColumn("Message", wxLIST_FORMAT_LEFT, 420);
    summary_ = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "lblSiteSummary");
    sizer->Add(list_, 1, wxEXPAND | wxALL, 6);
    sizer->Add(summary_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(sizer);
    list_->Bind(wxEVT_LIST_ITEM_ACTIVATED, &TSiteResults::OnActivated, this);
}

void TSiteResults::SetResults(const std::string& root, std::vector<TSiteResult> results, const wxString& summary)
{
    results_ = std::move(results);
    list_->DeleteAllItems();
    for (std::size_t i = 0; i < results_.size(); ++i) {
        const TSiteResult& r = results_[i];
        std::string shown = r.path;
        if (shown.size() > root.size() && shown.compare(0, root.size(), root) == 0)
            shown = shown.substr(root.size() + 1);
        const long row = list_->InsertItem(static_cast<long>(i), WxPath(shown));
        list_->SetItem(row, 1, wxString::Format("%d", r.line));
        list_->SetItem(row, 2, Wx(r.message));
    }
    summary_->SetLabel(summary);
    if (!results_.empty()) list_->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                               wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

wxString TSiteResults::Summary() const { return summary_->GetLabel(); }

void TSiteResults::OpenRow(long row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= results_.size()) return;
    open_(results_[static_cast<std::size_t>(row)]);
}

void TSiteResults::OnActivated(wxListEvent& event) { OpenRow(event.GetIndex()); }
