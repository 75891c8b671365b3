#pragma once
#include <functional>
#include <map>
#include <string>

class wxAuiToolBar;
class wxAuiToolBarItem;
class wxPanel;
class wxSizer;
class wxWindow;
struct TCommandRow;

// The main window's three tool bars and the separator line above them, built
// on `parent` from the command table: the standard bar (its tools and the
// colour grid), the extended bar (the format tools, Script and Tags) and the
// custom buttons. A click runs `run(id)`.
class TMainToolBars {
public:
    TMainToolBars(wxWindow* parent, std::function<void(int id)> run);

    // Adds them to the window's sizer: separator, standard, extended, custom.
    void AddTo(wxSizer& sizer);
    // Shows the bars whose flags are set, and the separator while any is.
    void Show(bool standard, bool extended, bool custom);
    bool Shown(int which) const; // 0 standard, 1 extended, 2 custom
    bool SeparatorShown() const;

    // The tool of `id` on the standard or extended bar; nullptr when it has none.
    wxAuiToolBarItem* Tool(int id) const;
    // A control of its own (the colour grid, a custom button); nullptr for a tool.
    wxWindow* ToolButton(int id) const;
    // The bar that holds the tool of `id`; nullptr when neither does.
    wxAuiToolBar* BarOf(int id) const;
    // The control name of a tool ("btnBold"), as the command table gives it.
    std::string ToolName(int id) const;
    // Whether the button of `id` (a tool or a control) is enabled.
    bool ToolEnabled(int id) const;
    // Does what a click on the button of `id` does.
    void ClickTool(int id);
    void Enable(int id, bool enabled);

    wxAuiToolBar* Standard() const { return pnlTools; }
    wxAuiToolBar* Extended() const { return pnlFormat; }

private:
    void Build();
    wxPanel* MakeToolPanel();
    wxAuiToolBar* MakeToolBar(const char* name);
    void AddTool(wxAuiToolBar* bar, const TCommandRow& row);

    wxWindow* parent_;
    std::function<void(int id)> run_;
    wxPanel* gline = nullptr;
    wxAuiToolBar* pnlTools = nullptr;
    wxAuiToolBar* pnlFormat = nullptr;
    wxPanel* pnlCustom = nullptr;
    std::multimap<int, wxWindow*> toolButtons_; // controls on the bars
    std::map<int, wxAuiToolBarItem*> tools_;    // tools of the standard and extended bars
    std::map<int, std::string> toolNames_;      // control names of both
};
