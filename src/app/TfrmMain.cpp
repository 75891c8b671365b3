#include "app/TfrmMain.h"

#include <algorithm>
#include <map>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/aui/auibar.h>
#include <wx/tooltip.h>

#include "app/core/CommandTable.h"
#include "app/AppIcon.h"
#include "app/Desktop.h"
#include "platform/FileNames.h"
#include "app/ErrorLog.h"
#include "app/FrameParts.h"
#include "app/MainStatusBar.h"
#include "app/MainToolBars.h"
#include "app/core/MainRules.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/TDocumentCommands.h"
#include "app/TEditCommands.h"
#include "app/TSplitter.h"
#include "app/core/TextPositions.h"
#include "sideview/TSideView.h"
#include "app/WxText.h"
#include "editing/TMarkupEditing.h"
#include "editing/TSyntaxColoring.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/SafeFile.h"
#include "platform/Shell.h"

namespace {

static_assert(static_cast<int>(cmdFirst) > static_cast<int>(wxID_HIGHEST),
              "command ids must stay above the window library's own");

} // namespace

TfrmMain::TfrmMain(const std::vector<std::string>& params, const std::string& workingDir)
    : wxFrame(nullptr, wxID_ANY, "Quillet", wxDefaultPosition, wxSize(725, 579))
{
    SetName("TfrmMain");
    // Idle events go only to the windows that ask for them (this window for
    // its parts, the editor for its own idle work), not to each of the
    // window's hundred-odd controls after every event, each blink of the
    // caret included. The controls' own idle work (OnInternalIdle) still runs.
    // The program enables its commands itself (ApplyCommandAvailability), so
    // no window is sent user-interface update events from idle time either;
    // each went up through every parent to the application.
    wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
    SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
    themeAttributes_ = wxFrame::GetDefaultAttributes();
    LeaveBackgroundToTheme(*this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& e) {
        e.Skip();
        themeAttributes_ = wxFrame::GetDefaultAttributes();
    });
    UseFileSystemNames();
    SetIcons(ApplicationIcons());
    BuildMenus();
    toolBars_ = std::make_unique<TMainToolBars>(this, [this](int id) { RunCommand(id); });
    BuildClientArea();
    statusBar_ = std::make_unique<TMainStatusBar>(*this, [this] { return DocumentStatusTexts(); });

    BindLayoutCommands();
    // The editor's popup menu is bound before the parts: a part's own handler
    // of the same event runs first and may take a click for itself (the
    // colour finder's right click on a colour value).
    body->Bind(wxEVT_CONTEXT_MENU, &TfrmMain::bodyContextMenu, this);
    // Every part, wired to the roles it needs, in FrameParts.cpp.
    const TWindowParts own = MakeFrameParts(
        *this, parts_,
        TDocumentWindow{parts_, [this](const std::vector<std::string>& captions) { ShowRecentFileItems(captions); }});
    docs_ = own.documents;
    coloring_ = own.coloring;
    markup_ = own.markup;
    edit_ = own.editing;
    sideView_ = own.sideView;
    // Each reserved range has one handler, which passes the item's index on
    // to the part that bound the range.
    for (const TCommandRange& range : kCommandRanges) {
        const int first = range.first;
        Bind(
            wxEVT_MENU,
            [this, first](wxCommandEvent& e) {
                auto handler = rangeHandlers_.find(first);
                if (handler != rangeHandlers_.end()) RunGuarded(e.GetId(), [&] { handler->second(e.GetId() - first); });
            },
            range.first, range.last);
    }
    ApplyCommandAvailability();

    Bind(wxEVT_SIZE, &TfrmMain::FormResize, this);
    Bind(wxEVT_CLOSE_WINDOW, &TfrmMain::FormCloseQuery, this);
    // The system sends the session's end to the application object.
    wxTheApp->Bind(wxEVT_QUERY_END_SESSION, &TfrmMain::QueryEndSession, this);
    wxTheApp->Bind(wxEVT_END_SESSION, &TfrmMain::SessionEnds, this);
    Bind(wxEVT_IDLE, [this](wxIdleEvent& e) {
        e.Skip();
        for (auto& part : parts_) part->Idle();
        if (!shuttingDown_) statusBar_->Idle();
    });
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& e) {
        e.Skip();
        if (e.GetActive() && !shuttingDown_)
            for (auto& part : parts_) part->FrameActivated();
    });

    CreationSequence(params, workingDir);
}

TfrmMain::~TfrmMain()
{
    wxTheApp->Unbind(wxEVT_QUERY_END_SESSION, &TfrmMain::QueryEndSession, this);
    wxTheApp->Unbind(wxEVT_END_SESSION, &TfrmMain::SessionEnds, this);
    statusBar_->Stop();
    delete pmenu;
}

// ---------------------------------------------------------------------------
// Menus

namespace {

wxString MenuLabel(const std::string& caption, const std::string& accel)
{
    wxString label = wxString::FromUTF8(caption);
    if (!accel.empty()) label += "\t" + wxString::FromUTF8(accel);
    return label;
}

} // namespace

void TfrmMain::BuildMenus()
{
    auto* bar = new wxMenuBar;
    // Menus and sub-menus by path ("&View/E&xplorer View"), each added where
    // its first row stands.
    std::map<std::string, wxMenu*> menus;
    std::function<wxMenu*(const std::string&)> menuOf = [&](const std::string& path) -> wxMenu* {
        auto found = menus.find(path);
        if (found != menus.end()) return found->second;
        auto* menu = new wxMenu;
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos)
            bar->Append(menu, wxString::FromUTF8(path));
        else
            menuOf(path.substr(0, slash))->AppendSubMenu(menu, wxString::FromUTF8(path.substr(slash + 1)));
        menus[path] = menu;
        return menu;
    };
    for (const TCommandRow& row : CommandTable()) {
        if (row.menu.empty()) continue;
        wxMenu* menu = menuOf(row.menu);
        if (row.kind == TMenuKind::Separator)
            menu->AppendSeparator();
        else
            menu->Append(row.id, MenuLabel(row.caption, row.accelerator), wxString(),
                         row.kind == TMenuKind::Check ? wxITEM_CHECK : wxITEM_NORMAL);
    }
    SetMenuBar(bar);

    // The recent-file items and their separator show only while the list
    // has entries (ShowRecentFileItems puts them back).
    wxMenu* file = menus["&File"];
    fileMenu_ = file;
    for (int i = 0; i < 4; ++i) mruItems_[i] = file->Remove(cmdMru1 + i);
    mruLine_ = file->Remove(file->FindItemByPosition(7));

    // Shortcuts without a visible menu item.
    for (const TCommandRow& row : CommandTable()) {
        if (!row.menu.empty() || row.accelerator.empty()) continue;
        wxAcceleratorEntry entry;
        if (entry.FromString("\t" + wxString::FromUTF8(row.accelerator)))
            AddHiddenShortcut(entry.GetFlags(), entry.GetKeyCode(), row.id);
    }

    pmenu = new wxMenu;
    for (const TPopupRow& row : PopupMenuRows()) {
        if (row.id == 0)
            pmenu->AppendSeparator();
        else
            pmenu->Append(row.id, wxString::FromUTF8(row.caption));
    }
}

void TfrmMain::ShowRecentFileItems(const std::vector<std::string>& captions)
{
    for (int i = 0; i < 4; ++i)
        if (mruVisible_[i]) fileMenu_->Remove(mruItems_[i]);
    if (mruLineVisible_) fileMenu_->Remove(mruLine_);
    mruLineVisible_ = false;
    size_t pos = 7;
    for (int i = 0; i < 4; ++i) {
        const std::string caption = i < static_cast<int>(captions.size()) ? captions[static_cast<size_t>(i)] : "";
        mruVisible_[i] = !caption.empty();
        if (!mruVisible_[i]) continue;
        if (!mruLineVisible_) {
            fileMenu_->Insert(pos++, mruLine_);
            mruLineVisible_ = true;
        }
        mruItems_[i]->SetItemLabel(Wx(caption));
        fileMenu_->Insert(pos++, mruItems_[i]);
        mruItems_[i]->Enable(boundCommands_.count(cmdMru1 + i) != 0);
    }
}

std::vector<std::string> TfrmMain::RecentFileItemLabels() const
{
    std::vector<std::string> out;
    for (int i = 0; i < 4; ++i)
        if (mruVisible_[i]) out.push_back(mruItems_[i]->GetItemLabel().utf8_string());
    return out;
}

void TfrmMain::AddHiddenShortcut(int flags, int keyCode, int commandId)
{
    hiddenShortcuts_.emplace_back(flags, keyCode, commandId);
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(hiddenShortcuts_.size()), hiddenShortcuts_.data()));
}

// ---------------------------------------------------------------------------
// Side view, editor and progress bar

void TfrmMain::BuildClientArea()
{
    spMain = new TSplitter(this, wxSP_3DSASH | wxSP_NOBORDER);
    spMain->SetName("spMain");
    spMain->SetMinimumPaneSize(1);
    spSide = new TSplitter(spMain, wxSP_3DSASH | wxSP_NOBORDER);
    spSide->SetName("spSide");
    spSide->SetMinimumPaneSize(1);
    dirbox = new wxPanel(spSide, wxID_ANY);
    dirbox->SetName("dirbox");
    filebox = new wxPanel(spSide, wxID_ANY);
    filebox->SetName("filebox");
    spSide->SplitHorizontally(dirbox, filebox, 100);

    editorPane = new wxPanel(spMain, wxID_ANY);
    auto* es = new wxBoxSizer(wxVERTICAL);
    body = new TBody(editorPane, wxID_ANY);
    body->SetName("body");
    // Undo and Redo of a whole-text command put its text back in bulk.
    body->SetBulkChangeHandler([this] { NoteTextChanged(); });
    es->Add(body, 1, wxEXPAND);
    pbarpanel = new wxPanel(editorPane, wxID_ANY, wxDefaultPosition, wxSize(-1, 19));
    pbarpanel->SetMinSize(wxSize(-1, 19));
    auto* ps = new wxBoxSizer(wxHORIZONTAL);
    pbar = new wxGauge(pbarpanel, wxID_ANY, 100);
    ps->Add(pbar, 1, wxEXPAND | wxALL, 1);
    pbarpanel->SetSizer(ps);
    es->Add(pbarpanel, 0, wxEXPAND);
    pbarpanel->Hide();
    editorPane->SetSizer(es);
    spMain->SplitVertically(spSide, editorPane, 180);

    auto* top = new wxBoxSizer(wxVERTICAL);
    toolBars_->AddTo(*top);
    top->Add(spMain, 1, wxEXPAND);
    SetSizer(top);
}

wxWindow& TfrmMain::SideTreePane() { return *dirbox; }

wxWindow& TfrmMain::SideListPane() { return *filebox; }

// ---------------------------------------------------------------------------
// Command availability

void TfrmMain::Command(int id, std::function<void(wxCommandEvent&)> handler)
{
    Bind(
        wxEVT_MENU, [this, id, handler](wxCommandEvent& e) { RunGuarded(id, [&] { handler(e); }); }, id);
    boundCommands_.insert(id);
}

void TfrmMain::BindCommand(int id, std::function<void()> handler)
{
    Command(id, [handler](wxCommandEvent&) { handler(); });
}

void TfrmMain::BindCommandRange(const TCommandRange& range, std::function<void(int index)> handler)
{
    rangeHandlers_[range.first] = std::move(handler);
    for (int id = range.first; id <= range.last; ++id) boundCommands_.insert(id);
}

void TfrmMain::RunGuarded(int id, const std::function<void()>& run)
{
    // The last resort for a command that fails unexpectedly: the failure is
    // logged with the command's name and shown; the document stays open
    // with whatever the command had changed, modified flag and all.
    std::string what;
    try {
        run();
        return;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown error";
    }
    const std::string name = CommandName(id);
    LogError(name + ": " + what);
    wxMessageBox(Wx("The command " + name + " failed: " + what), "Error", wxOK | wxICON_ERROR, this);
}

bool TfrmMain::IsCommandEnabled(int id) const
{
    if (const wxMenuItem* item = MenuItem(id)) return item->IsEnabled();
    return toolBars_->ToolEnabled(id);
}

wxMenuItem* TfrmMain::MenuItem(int id) const
{
    // A recent-file item that is not in the menu now is left alone.
    if (id >= cmdMru1 && id < cmdMru1 + 4) return mruVisible_[id - cmdMru1] ? mruItems_[id - cmdMru1] : nullptr;
    return GetMenuBar()->FindItem(id);
}

wxWindow* TfrmMain::ToolButton(int id) const { return toolBars_->ToolButton(id); }

wxAuiToolBarItem* TfrmMain::Tool(int id) const { return toolBars_->Tool(id); }

std::string TfrmMain::ToolName(int id) const { return toolBars_->ToolName(id); }

bool TfrmMain::ToolEnabled(int id) const { return toolBars_->ToolEnabled(id); }

void TfrmMain::ClickTool(int id) { toolBars_->ClickTool(id); }

wxAuiToolBar* TfrmMain::StandardBar() const { return toolBars_->Standard(); }

wxAuiToolBar* TfrmMain::ExtendedBar() const { return toolBars_->Extended(); }

void TfrmMain::ShowToolMenu(int id, wxMenu& menu)
{
    wxAuiToolBar* bar = toolBars_->BarOf(id);
    if (!bar) {
        PopupMenu(&menu);
        return;
    }
    const wxRect r = bar->GetToolRect(id);
    bar->PopupMenu(&menu, r.GetBottomLeft());
}

void TfrmMain::EnableCommand(int id, bool enabled)
{
    if (wxMenuItem* item = MenuItem(id)) item->Enable(enabled);
    if (wxMenuItem* item = pmenu ? pmenu->FindItem(id) : nullptr) item->Enable(enabled);
    if (toolBars_) toolBars_->Enable(id, enabled);
}

void TfrmMain::ApplyCommandAvailability()
{
    for (int id = cmdFirst + 1; id < cmdLast; ++id) EnableCommand(id, boundCommands_.count(id) != 0);
}

void TfrmMain::RunCommand(int id)
{
    if (!boundCommands_.count(id)) return;
    wxCommandEvent ev(wxEVT_MENU, id);
    ev.SetEventObject(this);
    ProcessWindowEvent(ev);
}

// ---------------------------------------------------------------------------
// Start-up

void TfrmMain::CreationSequence(const std::vector<std::string>& params, const std::string& workingDir)
{
    wxToolTip::SetDelay(600);
    markup_->SetKeyStates(false, false);
    LoadWindowSettings();
    spMain->SetSashPosition(sidePosition_);
    spSide->SetSashPosition(treePosition_);
    docs_->ShowRecentFiles();
    ApplyToolbarLayout();
    edit_->ApplyWordWrap();
    ApplySideViewLayout();
    SetDocumentTitle("untitled.html");
    for (auto& part : parts_) part->StartingUp();

    if (!params.empty()) {
        std::string path = JoinCommandLine(params, workingDir);
        if (!path.empty()) {
            // A folder or FIFO of that name exists too: the reader refuses it
            // with its own message.
            const bool exists = wxFileName::Exists(WxPath(path), wxFILE_EXISTS_ANY);
            // Text restored from an earlier run is only given up when asked;
            // Cancel keeps it and leaves the file unopened.
            const bool keepRestored = exists && docs_->Restored() &&
                                      !docs_->AskSaveChanges("Save changes to " + DocumentNameFromTitle() + "?", true);
            if (keepRestored) {
                // The restored text stays in the editor.
            } else if (exists && docs_->LoadDocumentFile(path)) {
                docs_->SetRestored(false);
                docs_->SetPath(path);
                SetDocumentTitle(path);
                body->ClearModifiedFlag();
                body->PutCaretAtStart();
            } else if (exists) {
                // The load has shown why the file could not be read.
                LogError("formCreate: failed to open " + path + " (passed on command line)");
            } else {
                ShowAtNormalBounds();
                wxMessageBox(Wx("Quillet can't find " + path), "Information", wxOK | wxICON_INFORMATION, this);
                LogError("formCreate: failed to open " + path + " (passed on command line)");
            }
        }
    }

    edit_->ClearSearchTexts();
    if (!docs_->Restored()) body->ClearModifiedFlag();
    ShowAtNormalBounds();
    // A settings file the store would not read is said once, and logged.
    const std::string refusal = TRegistryKey::Refusal(TRegRoot::CurrentUser);
    if (!refusal.empty()) {
        wxMessageBox(Wx(refusal), "Warning", wxOK | wxICON_WARNING, this);
        LogError("formCreate: " + refusal);
    }
    body->SetFocus();
    body->PutCaretAtStart();
    edit_->ApplyEditorFont();
    UpdateStatusBar();
    statusBar_->StartClock();
    if (!docs_->Restored()) body->ClearModifiedFlag();
    if (Preferences.colorize) coloring_->ColorizeAll();
    // Wrapped lines need no horizontal scroll bar.
    body->SetUseHorizontalScrollBar(body->GetWrapMode() == wxSTC_WRAP_NONE);
    body->SetUseVerticalScrollBar(true);
    ShowWelcomePage();
}

void TfrmMain::LoadWindowSettings()
{
    {
        TSettingsStore s;
        int top = static_cast<int>(s.ReadInteger(QuilletSettings::kWindowTop));
        int left = static_cast<int>(s.ReadInteger(QuilletSettings::kWindowLeft));
        int width = static_cast<int>(s.ReadInteger(QuilletSettings::kWindowWidth));
        int height = static_cast<int>(s.ReadInteger(QuilletSettings::kWindowHeight));
        normalBounds_ = wxRect(left, top, width, height);
        SetSize(normalBounds_);
        toolbarFlag_ = s.ReadBool(QuilletSettings::kWindowToolbar);
        custombarFlag_ = s.ReadBool(QuilletSettings::kWindowCustomBar);
        formatbarFlag_ = s.ReadBool(QuilletSettings::kWindowFormatBar);
        std::string dir = s.ReadString(QuilletSettings::kUserDir);
        sideviewFlag_ = s.ReadBool(QuilletSettings::kWindowSideView);
        long tiling = s.ReadInteger(QuilletSettings::kWindowSideTile);
        if (sideviewFlag_) {
            if (tiling == 1) {
                MenuItem(cmdViewTileVertical)->Check(true);
                MenuItem(cmdViewTileHorizontal)->Check(false);
            } else if (tiling == 2) {
                MenuItem(cmdViewTileVertical)->Check(false);
                MenuItem(cmdViewTileHorizontal)->Check(true);
            }
            if (!dir.empty()) sideView_->SetSideFolder(dir);
        }
        ApplySideViewLayout();
        sidePosition_ = static_cast<int>(s.ReadInteger(QuilletSettings::kWindowSplitterPos));
        treePosition_ =
            static_cast<int>(s.ReadInteger(QuilletSettings::kWindowSplitterPos2, GetClientSize().GetHeight() / 2 - 60));
        Preferences.colorize = s.ReadBool(QuilletSettings::kUserColorize);
        MenuItem(cmdViewColorize)->Check(Preferences.colorize);
        bool status = s.ReadBool(QuilletSettings::kWindowStatusBar);
        statusBar_->Show(status);
        MenuItem(cmdViewStatusBar)->Check(status);
        if (s.ReadBool(QuilletSettings::kWindowMaximized)) {
            ShowAtNormalBounds();
            Maximize(true);
            spMain->SetSashPosition(sidePosition_);
        }
    }
    ApplyPreferences();
    spMain->SetSashPosition(sidePosition_);
    spSide->SetSashPosition(treePosition_);
}

void TfrmMain::ShowAtNormalBounds()
{
    if (IsShown()) return;
    SetSize(normalBounds_);
    // A window manager may place a new window where it likes, but it honours
    // a move of a window that is on the screen: the first placement that is
    // not the stored one is moved back once.
    Bind(wxEVT_MOVE, &TfrmMain::FirstPlacement, this);
    placementPending_ = true;
    SizeBeforeFirstShow(*this);
    Show();
}

void TfrmMain::FirstPlacement(wxMoveEvent& event)
{
    event.Skip();
    Unbind(wxEVT_MOVE, &TfrmMain::FirstPlacement, this);
    // Once the program itself has moved the window, its place stands.
    if (!placementPending_ || IsMaximized() || GetPosition() == normalBounds_.GetPosition()) return;
    CallAfter([this] {
        if (placementPending_ && !IsMaximized()) Move(normalBounds_.GetPosition());
    });
}

void TfrmMain::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    placementPending_ = false;
    wxFrame::DoSetSize(x, y, width, height, sizeFlags);
}

void TfrmMain::ApplyPreferences()
{
    bool showAll = ReadPreferences(Preferences);
    MenuItem(cmdViewSideShowAll)->Check(showAll);
    body->SetSyntaxColour(ToWxColour(Preferences.syntaxColor));
    for (auto& part : parts_) part->PreferencesApplied();
}

void TfrmMain::NoteTextChanged()
{
    edit_->SetUndoMenuEnabled(true);
    edit_->SetUndoButtonEnabled(true);
    for (auto& part : parts_) part->TextChanged();
}

void TfrmMain::ShowWelcomePage()
{
    bool first;
    {
        TSettingsStore s;
        first = s.ReadBool(QuilletSettings::kUserWelcome);
    }
    // The flag is cleared only once the page really opened, so that a first
    // start without a browser shows it on the next one.
    if (first && OpenInShell(ResourceFolder() + "welcome.html") > 32) {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserWelcome, false);
    }
}

// ---------------------------------------------------------------------------
// Title, log, shell, status bar

void TfrmMain::SetDocumentTitle(const std::string& nameOrPath)
{
    SetTitle(Wx(DocumentCaption(nameOrPath)));
    applicationTitle_ = FileNamePart(nameOrPath);
    wxTheApp->SetAppDisplayName(Wx(applicationTitle_));
}

std::string TfrmMain::DocumentNameFromTitle() const { return DocumentNameFromCaption(GetTitle().utf8_string()); }

void AppendErrorLog(const std::string& message)
{
    std::string path = ProgramDataFolder() + "err.txt";
    // Entries are only ever added; a log that cannot be written is not reported.
    AppendFileBytes(path, FormatLogEntry(LocalNow(), message));
}

void TfrmMain::LogError(const std::string& message) { AppendErrorLog(message); }

long TfrmMain::OpenInShell(const std::string& name) { return ShellOpen(name); }

std::string TfrmMain::StatusText(int panel) const { return statusBar_->Text(panel); }

void TfrmMain::ShowStatusNote(const wxString& text) { statusBar_->ShowNote(text); }

wxTimer& TfrmMain::StatusTimer() { return statusBar_->ClockTimer(); }

void TfrmMain::UpdateStatusBar()
{
    if (statusBar_) statusBar_->Update();
}

// What the status bar's document panels show.
std::array<wxString, 4> TfrmMain::DocumentStatusTexts()
{
    const long sel = body->SelStart();
    const int line = body->LineOfPos(sel);
    return {Wx(docs_->Path()), FormatByteCount(DocumentFileLength()),
            wxString::Format("Ln:%d Col:%zu", line + 1, body->ColumnOf(sel)),
            body->IsModifiedFlag() ? "Modified" : "Unmodified"};
}

std::size_t TfrmMain::DocumentFileLength()
{
    const long length = body->GetLength();
    const TDocumentFormat documentFormat = docs_->Format();
    // Only a format that follows its declaration needs the text's start.
    std::string_view head;
    if (documentFormat.byDeclaration && length > 0) {
        const int n = static_cast<int>(std::min<long>(length, 1024));
        head = std::string_view(body->GetRangePointer(0, n), static_cast<std::size_t>(n));
    }
    return SavedFileLength(
        static_cast<std::size_t>(length), [this] { return body->CharacterCount(); }, documentFormat, head);
}

// ---------------------------------------------------------------------------
// Layout

bool TfrmMain::ToolbarShown(int which) const { return toolBars_->Shown(which); }

bool TfrmMain::SeparatorShown() const { return toolBars_->SeparatorShown(); }

void TfrmMain::ApplyToolbarLayout()
{
    // The sizer keeps the order separator, standard, extended, custom.
    toolBars_->Show(toolbarFlag_, formatbarFlag_, custombarFlag_);
    MenuItem(cmdViewStandardToolbar)->Check(toolbarFlag_);
    MenuItem(cmdViewExtendedToolbar)->Check(formatbarFlag_);
    MenuItem(cmdViewCustomToolbar)->Check(custombarFlag_);
    Layout();
}

void TfrmMain::ApplySideViewLayout()
{
    MenuItem(cmdViewSideHide)->Check(!sideviewFlag_);
    for (int id : {cmdViewSideShowAll, cmdViewTileHorizontal, cmdViewTileVertical})
        EnableCommand(id, sideviewFlag_ && boundCommands_.count(id));
    if (!sideviewFlag_) {
        if (spMain->IsSplit()) spMain->Unsplit(spSide);
        return;
    }
    bool horizontal = MenuItem(cmdViewTileHorizontal)->IsChecked();
    wxSplitMode mainMode = horizontal ? wxSPLIT_HORIZONTAL : wxSPLIT_VERTICAL;
    wxSplitMode sideMode = horizontal ? wxSPLIT_VERTICAL : wxSPLIT_HORIZONTAL;
    int sidePos = spMain->IsSplit() ? spMain->GetSashPosition() : sidePosition_;
    if (spMain->IsSplit() && spMain->GetSplitMode() != mainMode) spMain->Unsplit(spSide);
    if (!spMain->IsSplit()) {
        spSide->Show();
        if (mainMode == wxSPLIT_VERTICAL)
            spMain->SplitVertically(spSide, editorPane, sidePosition_);
        else
            spMain->SplitHorizontally(spSide, editorPane, sidePosition_);
    } else {
        spMain->SetSashPosition(sidePos);
    }
    if (spSide->GetSplitMode() != sideMode) {
        int treePos = spSide->GetSashPosition();
        spSide->Unsplit(filebox);
        if (sideMode == wxSPLIT_VERTICAL)
            spSide->SplitVertically(dirbox, filebox, treePos);
        else
            spSide->SplitHorizontally(dirbox, filebox, treePos);
    }
    // Side by side with the editor the list shows names only; above it, the
    // columns.
    if (sideView_) sideView_->SetDetailView(horizontal);
}

void TfrmMain::FormResize(wxSizeEvent& event)
{
    event.Skip();
    applicationTitle_ = DocumentNameFromTitle();
    if (!statusBar_) return;
    // The status bar spans the frame's client area; its own size is only
    // updated after this handler.
    statusBar_->FitWidth(GetClientSize().GetWidth());
    if (body) body->Refresh();
}

// ---------------------------------------------------------------------------
// Commands of the window itself

void TfrmMain::BindLayoutCommands()
{
    Command(cmdViewStandardToolbar, [this](wxCommandEvent&) { ViewToolbarToggle(0); });
    Command(cmdViewExtendedToolbar, [this](wxCommandEvent&) { ViewToolbarToggle(1); });
    Command(cmdViewCustomToolbar, [this](wxCommandEvent&) { ViewToolbarToggle(2); });
    Command(cmdViewStatusBar, [this](wxCommandEvent&) { ViewStatusBarClick(); });
    Command(cmdViewSideHide, [this](wxCommandEvent&) { ViewSideHideClick(); });
    Command(cmdViewTileHorizontal, [this](wxCommandEvent&) { ViewTileClick(true); });
    Command(cmdViewTileVertical, [this](wxCommandEvent&) { ViewTileClick(false); });
    Command(cmdFileExit, [this](wxCommandEvent&) { Close(); });
}

void TfrmMain::ViewToolbarToggle(int which)
{
    static const TSettingKey* keys[] = {&QuilletSettings::kWindowToolbar, &QuilletSettings::kWindowFormatBar,
                                        &QuilletSettings::kWindowCustomBar};
    bool* flags[] = {&toolbarFlag_, &formatbarFlag_, &custombarFlag_};
    *flags[which] = !*flags[which];
    {
        TSettingsStore s;
        s.Write(*keys[which], *flags[which]);
    }
    ApplyToolbarLayout();
}

void TfrmMain::ViewStatusBarClick()
{
    // A check item has toggled itself by the time the menu runs it, so the
    // state is taken from the status bar, not from the check mark.
    bool show = !statusBar_->IsShown();
    statusBar_->Show(show);
    MenuItem(cmdViewStatusBar)->Check(show);
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kWindowStatusBar, show);
    }
    if (show) UpdateStatusBar();
    statusBar_->StartClock();
    SendSizeEvent();
    ApplyToolbarLayout();
}

void TfrmMain::ViewSideHideClick()
{
    if (sideviewFlag_ && spMain->IsSplit()) sidePosition_ = spMain->GetSashPosition();
    sideviewFlag_ = !sideviewFlag_;
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kWindowSideView, sideviewFlag_);
    }
    ApplySideViewLayout();
}

void TfrmMain::ViewTileClick(bool horizontal)
{
    MenuItem(cmdViewTileHorizontal)->Check(horizontal);
    MenuItem(cmdViewTileVertical)->Check(!horizontal);
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kWindowSideTile, horizontal ? 2 : 1);
    }
    ApplySideViewLayout();
}

void TfrmMain::bodyContextMenu(wxContextMenuEvent& event)
{
    // The popup's Undo follows Edit > Undo.
    pmenu->FindItem(cmdEditUndo)->Enable(MenuItem(cmdEditUndo)->IsEnabled());
    // From the mouse at the mouse; from the keyboard (Shift+F10, the Menu
    // key: no position) just below the caret, kept inside the editor.
    wxPoint at;
    if (event.GetPosition() == wxDefaultPosition) {
        const int caret = body->GetCurrentPos();
        at = body->PointFromPosition(caret);
        at.y += body->TextHeight(body->LineFromPosition(caret));
        const wxSize client = body->GetClientSize();
        at.x = std::clamp(at.x, 0, std::max(0, client.x - 1));
        at.y = std::clamp(at.y, 0, std::max(0, client.y - 1));
    } else {
        at = body->ScreenToClient(event.GetPosition());
    }
    bodyPopupAt_ = at;
    // The text under the mouse, or the caret's from the keyboard: parts may
    // put items of their own at the top for it.
    long pos = body->GetCurrentPos();
    if (event.GetPosition() != wxDefaultPosition) {
        const long under = body->PositionFromPointClose(at.x, at.y);
        if (under >= 0) pos = under;
    }
    for (auto& part : parts_) part->ContextMenuOpening(*pmenu, pos);
    body->PopupMenu(pmenu, at);
    for (auto& part : parts_) part->ContextMenuClosed(*pmenu);
}

// ---------------------------------------------------------------------------
// Closing

void TfrmMain::StoreWindowLayout(bool maximized)
{
    TSettingsStore s;
    if (maximized) {
        s.Write(QuilletSettings::kWindowMaximized, true);
        s.Write(QuilletSettings::kWindowToolbar, toolbarFlag_);
    } else {
        wxRect r = GetRect();
        s.Write(QuilletSettings::kWindowTop, r.y);
        s.Write(QuilletSettings::kWindowLeft, r.x);
        s.Write(QuilletSettings::kWindowWidth, r.width);
        s.Write(QuilletSettings::kWindowHeight, r.height);
        s.Write(QuilletSettings::kWindowToolbar, toolbarFlag_);
        s.Write(QuilletSettings::kWindowMaximized, false);
        s.Write(QuilletSettings::kProgramPath, ProgramFilePath());
        if (sideviewFlag_) s.Write(QuilletSettings::kUserDir, sideView_->TreeFolder());
    }
    if (sideviewFlag_) {
        s.Write(QuilletSettings::kWindowSplitterPos, spMain->IsSplit() ? spMain->GetSashPosition() : sidePosition_);
        s.Write(QuilletSettings::kWindowSplitterPos2, spSide->GetSashPosition());
    }
}

void TfrmMain::FormCloseQuery(wxCloseEvent& event)
{
    std::string name = DocumentNameFromTitle();
    StoreWindowLayout(IsMaximized());
    // A close the system forces (CanVeto false) cannot be refused; the
    // question is still asked so that Yes saves.
    if (!docs_->QuerySaveChanges("Save changes to " + name + "?") && event.CanVeto()) {
        event.Veto();
        return;
    }
    for (auto& part : parts_)
        if (!part->CanClose() && event.CanVeto()) {
            event.Veto();
            return;
        }
    {
        // The settings of earlier versions of the program go.
        TRegistryKey old(TRegRoot::CurrentUser, "Software\\Brightfold");
        for (const char* v : {"Quillet 1.2", "Quillet 1.3", "Quillet 1.5", "Quillet 2.0"}) old.DeleteSubKey(v);
    }
    statusBar_->Stop();
    shuttingDown_ = true;
    Destroy();
}

void TfrmMain::EndSession()
{
    if (shuttingDown_) return;
    StoreWindowLayout(IsMaximized());
    for (auto& part : parts_) part->SessionEnding();
    statusBar_->Stop();
    shuttingDown_ = true;
}

void TfrmMain::QueryEndSession(wxCloseEvent& event)
{
    if (shuttingDown_) return;
    if (event.CanVeto()) {
        // Yes saves, No gives the changes up, Cancel keeps the session.
        if (!Close(false)) event.Veto();
        return;
    }
    EndSession();
    Destroy();
}

void TfrmMain::SessionEnds(wxCloseEvent&)
{
    if (shuttingDown_) return;
    EndSession();
    Destroy();
}

// ---------------------------------------------------------------------------
// Long passes

void TfrmMain::BeginProgress(const wxString& caption)
{
    savedCaption_ = GetTitle();
    SetTitle(caption + " - Please wait...");
    pbar->SetValue(0);
    pbarpanel->Show();
    editorPane->Layout();
    pbarpanel->Update();
}

void TfrmMain::SetProgress(int percent)
{
    pbar->SetValue(std::max(0, std::min(100, percent)));
    pbar->Update();
}

void TfrmMain::EndProgress()
{
    pbarpanel->Hide();
    editorPane->Layout();
    SetTitle(savedCaption_);
}
