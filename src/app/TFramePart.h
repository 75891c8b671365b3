#pragma once
#include <functional>
#include <string>

#include <wx/string.h>

#include "app/core/Commands.h"

class TBody;
struct TFileStamp;
class wxFrame;
class wxMenu;
class wxMenuItem;
class wxWindow;
struct TPreferences;

// What the window gives every part of it: the editor, the preferences, the
// commands it binds, the error log, the status and progress bars, the
// window's title, the shell and the side view's panes. TfrmMain implements
// it. What one part keeps for the others (the document, the markup into the
// editor, the colouring, search and editing) is a role of that part
// (app/DocumentRole.h, editing/MarkupRole.h, editing/ColoringRole.h,
// app/EditRole.h), passed to the parts that need it in their constructors
// (FrameParts.cpp).
class TMainFrame {
public:
    virtual ~TMainFrame() = default;

    virtual wxFrame& Window() = 0;
    virtual TBody& Editor() = 0;
    virtual TPreferences& Prefs() = 0;
    // Reads the preferences again into Prefs() and applies them; the parts
    // hear of it through PreferencesApplied().
    virtual void ApplyPreferences() = 0;

    // One entry in err.txt: "<routine>: <detail>".
    virtual void LogError(const std::string& message) = 0;
    virtual void UpdateStatusBar() = 0;
    // What the editor's change event does; bulk changes mask that event.
    virtual void NoteTextChanged() = 0;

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
    // nullptr for a tool of the standard and extended bars.
    virtual wxWindow* ToolButton(int id) const = 0;
    // Opens `menu` under the tool bar button of `id` (the drop-down buttons
    // " Script" and " Tags").
    virtual void ShowToolMenu(int id, wxMenu& menu) = 0;

    // The window title for a document of this name or path, and the
    // document's name as the title shows it.
    virtual void SetDocumentTitle(const std::string& nameOrPath) = 0;
    virtual std::string DocumentNameFromTitle() const = 0;
    // Opens a file or address with the program the system gives it.
    virtual long OpenInShell(const std::string& name) = 0;

    // The side view's two panes, empty panels the side view fills: the
    // folder tree's (dirbox) and the file list's (filebox).
    virtual wxWindow& SideTreePane() = 0;
    virtual wxWindow& SideListPane() = 0;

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
// through the hooks below. The roles it needs of other parts come as
// references in its constructor; MakeFrameParts creates every part.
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
    // The user has just been told that the document's own file `path` is
    // gone (it was chosen among the recent files); its text stays open as
    // unsaved changes.
    virtual void DocumentFileGone(const std::string& path) {}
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
