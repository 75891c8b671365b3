#pragma once
#include <functional>
#include <string>

#include <wx/string.h>

#include "app/Commands.h"

class TBody;
struct TDecodedDocument;
struct TDocumentFormat;
struct TEditContext;
struct TEditResult;
struct TFileStamp;
class wxFrame;
class wxMenu;
class wxMenuItem;
class wxAuiToolBarItem;
class wxWindow;
struct TPreferences;

// What a part of the main window sees of the window: the editor, the
// preferences, the progress bar, the status bar, the error log, the
// save-changes question and the command rows it binds. TfrmMain implements it.
class TMainFrame {
public:
    virtual ~TMainFrame() = default;

    virtual wxFrame& Window() = 0;
    virtual TBody& Editor() = 0;
    virtual TPreferences& Prefs() = 0;
    virtual const std::string& DocumentPath() const = 0;

    // One entry in err.txt: "<routine>: <detail>".
    virtual void LogError(const std::string& message) = 0;
    // Asks the save-changes question when the document is modified; false
    // when the asking command must stop.
    virtual bool QuerySaveChanges(const std::string& question) = 0;
    virtual void UpdateStatusBar() = 0;

    // Binds the command `id` of the command table. A command that no part
    // binds stays present and disabled. An exception that escapes `handler`
    // is logged with the command's name and shown in an error box.
    virtual void BindCommand(int id, std::function<void()> handler) = 0;
    // Binds every id of a reserved range with one handler that gets the
    // item's index in the range (0-based).
    virtual void BindCommandRange(const TCommandRange& range, std::function<void(int index)> handler) = 0;
    virtual void EnableCommand(int id, bool enabled) = 0;
    virtual void RunCommand(int id) = 0;
    virtual wxMenuItem* MenuItem(int id) const = 0;
    // A tool bar control of its own (the colour bar, the custom buttons);
    // nullptr for a tool of the standard and extended bars, see Tool().
    virtual wxWindow* ToolButton(int id) const = 0;
    // The tool of `id` on the standard or extended tool bar; nullptr when
    // it has none.
    virtual wxAuiToolBarItem* Tool(int id) const = 0;
    // Opens `menu` under the tool bar button of `id` (the drop-down buttons
    // " Script" and " Tags").
    virtual void ShowToolMenu(int id, wxMenu& menu) = 0;

    // Syntax colouring of the text near the caret and of the whole text.
    virtual void RecolorNearCaret() = 0;
    virtual void ColorizeAll() = 0;
    // Every byte back in the window-text colour.
    virtual void ResetColors() = 0;
    // What the editor's change event does; bulk changes mask that event.
    virtual void NoteTextChanged() = 0;
    // The Undo menu item has a state of its own (the tool button another).
    virtual void SetUndoMenuEnabled(bool enabled) = 0;

    // Markup into the editor. What a markup command starts from (the
    // selection, the preferences and the editor's key states, read afresh),
    // and its result applied as one undo step with the colouring it asks for.
    virtual TEditContext EditContext() = 0;
    virtual void ApplyEditResult(const TEditResult& result) = 0;
    // Replaces the selection with `text` in the tag case, then colours near
    // the caret while colouring is on.
    virtual void InsertInTagCase(const std::string& text) = 0;
    // The editor's Shift-held and Shift-Ctrl-held states.
    virtual bool ShiftHeld() const = 0;
    virtual bool ShiftCtrlHeld() const = 0;
    virtual void SetKeyStates(bool shiftHeld, bool shiftCtrlHeld) = 0;

    // Documents and the shell.
    virtual long OpenInShell(const std::string& name) = 0;
    // Writes the document (asking for a name while it is untitled); false
    // when nothing was written.
    virtual bool SaveDocument(bool updateRecent) = 0;
    // Opens a document, or inserts an image tag for a picture.
    virtual void OpenOrInsertFile(const std::string& path) = 0;
    // Reads the preferences again into Prefs() and applies them; the parts
    // hear of it through PreferencesApplied().
    virtual void ApplyPreferences() = 0;

    // The side view's two panes, empty panels the side view fills: the
    // folder tree's (dirbox) and the file list's (filebox).
    virtual wxWindow& SideTreePane() = 0;
    virtual wxWindow& SideListPane() = 0;

    // The document as a whole, for the commands that make one: an empty
    // untitled UTF-8 document with CR LF line breaks (the title stays); a
    // file read into the editor as Open reads it, and the editor's text
    // written as Save writes it (both with an error box and false on
    // failure); the window title, the file name, the editor font and the
    // search dialogs' texts.
    virtual void ClearDocument() = 0;
    virtual bool LoadDocumentFile(const std::string& path) = 0;
    virtual bool WriteDocumentFile(const std::string& path) = 0;
    virtual void SetDocumentTitle(const std::string& nameOrPath) = 0;
    virtual std::string DocumentNameFromTitle() const = 0;
    virtual void SetDocumentPath(const std::string& path) = 0;
    virtual void ApplyEditorFont() = 0;
    virtual void ClearSearchTexts() = 0;

    // The document's file format (encoding and byte order mark) and the
    // line break lines typed into it take.
    virtual TDocumentFormat DocumentFormat() const = 0;
    virtual std::string DocumentLineBreak() = 0;
    // Reads the document's own file again into the editor, unmodified; false
    // (after an error box) when it cannot be read.
    virtual bool ReloadDocument() = 0;
    // Puts text kept from an earlier run into the editor as a modified
    // document of that name (empty: untitled) and format; `stamp` is what
    // its file was when that run last loaded or saved it.
    virtual void RestoreDocument(const std::string& path, const TDecodedDocument& doc,
                                 const std::string& lineBreak, const TFileStamp& stamp) = 0;
    // A file was renamed through Quillet (the side view): the recent files
    // follow, and so does the document when it is that file.
    virtual void FileRenamed(const std::string& from, const std::string& to) = 0;

    // The progress bar under the editor with the caption "<text> - Please
    // wait..."; TLongPass drives these.
    virtual void BeginProgress(const wxString& caption) = 0;
    virtual void SetProgress(int percent) = 0;
    virtual void EndProgress() = 0;

    // A short note of a part at the right end of the status bar (the
    // problem count of checking as you type); empty hides it.
    virtual void ShowStatusNote(const wxString& text) = 0;
};

// Shows the hourglass and, with `withProgress`, the progress bar and the
// caption "<text> - Please wait..." for a long pass; restores all when it
// goes out of scope.
class TLongPass {
public:
    TLongPass(TMainFrame& frame, const wxString& caption, bool withProgress);
    ~TLongPass();
    TLongPass(const TLongPass&) = delete;
    TLongPass& operator=(const TLongPass&) = delete;
    void Progress(int percent);

private:
    TMainFrame& frame_;
    bool withProgress_;
};

// A part of the main window: a class in its own folder that binds its rows
// of the command table in its constructor and hears of the window's events
// through the hooks below. TfrmMain creates every part (MakeFrameParts).
class TFramePart {
public:
    explicit TFramePart(TMainFrame& frame) : frame_(frame) {}
    virtual ~TFramePart() = default;
    TFramePart(const TFramePart&) = delete;
    TFramePart& operator=(const TFramePart&) = delete;

    // The preferences were read again into Prefs().
    virtual void PreferencesApplied() {}
    // A document was loaded from `path` or written to it.
    virtual void DocumentLoaded(const std::string& path) {}
    virtual void DocumentSaved(const std::string& path) {}
    // File > New emptied the editor for an untitled document; a part may
    // put the starter text in.
    virtual void DocumentStarted() {}
    // The window has nothing else to do.
    virtual void Idle() {}
    // The window is about to close; false keeps it open (when it may).
    virtual bool CanClose() { return true; }
    // The window became the active one again.
    virtual void FrameActivated() {}
    // The text changed in a bulk change (whose editor events are held);
    // single edits come as the editor's own change events.
    virtual void TextChanged() {}
    // The document is about to be written to `path`; false stops the save
    // (the document stays modified).
    virtual bool CanWrite(const std::string& path) { return true; }
    // The window is shown and about to open the file named on the command line.
    virtual void StartingUp() {}
    // Text kept from an earlier run is now the document, modified, named
    // `path`; `stamp` is its file as that run last loaded or saved it.
    virtual void DocumentRestored(const std::string& path, const TFileStamp& stamp) {}
    // The document's file was renamed through Quillet from `from` to `to`.
    virtual void DocumentRenamed(const std::string& from, const std::string& to) {}
    // The program ends now without asking (the session ends, or the system
    // told it to stop): keep what must outlive it.
    virtual void SessionEnding() {}
    // The editor's popup menu is about to open for the text position `pos`
    // (under the mouse, or the caret's from the keyboard); a part may put
    // items of its own at its top, and takes them out again when it closed.
    virtual void ContextMenuOpening(wxMenu& menu, long pos) {}
    virtual void ContextMenuClosed(wxMenu& menu) {}

protected:
    TMainFrame& frame_;
};
