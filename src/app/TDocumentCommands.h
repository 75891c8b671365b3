#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/cmndata.h>

#include "app/DocumentRole.h"
#include "app/core/DocumentText.h"
#include "editing/ColoringRole.h"
#include "app/EditRole.h"
#include "app/TFramePart.h"

// What the document commands need of the window beyond TMainFrame: the
// parts, which hear of every load and save (and may refuse a write), and the
// File menu's recent-file items.
struct TDocumentWindow {
    const std::vector<std::unique_ptr<TFramePart>>& parts;
    std::function<void(const std::vector<std::string>& captions)> showRecentFileItems;
};

// The document and its commands: New, Open, Save, Save As, Print, Insert >
// Text From Another File and the recent files; reading and writing the
// document, the save-changes question, and opening a file or inserting a
// picture. Owns the document's name, its file format and whether it was
// restored from an earlier run. The parts that need the document take it
// as their TDocumentRole.
class TDocumentCommands : public TFramePart, public TDocumentRole {
public:
    TDocumentCommands(TMainFrame& frame, TColoringRole& coloring, TEditRole& editing, TDocumentWindow window);

    const std::string& Path() const override { return documentPath_; }
    void SetPath(const std::string& path) override { documentPath_ = path; }
    // The file's encoding, and whether the text's declared charset chooses it
    // at each save; a new document follows its declaration.
    TDocumentFormat Format() const override { return documentFormat_; }
    // A document restored at start-up stays modified through the rest of the
    // start.
    bool Restored() const { return restored_; }
    void SetRestored(bool restored) { restored_ = restored; }

    // Reads a file into the editor as a load does; an error box and false
    // when it cannot be read, the editor then left as it was.
    bool LoadDocumentFile(const std::string& path) override;
    bool WriteDocumentFile(const std::string& path) override;
    // An empty untitled UTF-8 document with CR LF line breaks.
    void ClearDocument() override;
    std::string DocumentLineBreak() override;
    bool ReloadDocument() override;
    void RestoreDocument(const std::string& path, const TDecodedDocument& doc, const std::string& lineBreak,
                         const TFileStamp& stamp) override;
    void FileRenamed(const std::string& from, const std::string& to) override;
    // Writes the document to its path, or asks for a name first when it is
    // untitled; with `updateRecent` the name goes into the recent-files
    // list. False when nothing was written (dialog cancelled, replacing
    // declined, or the write failed: the document then stays modified).
    bool SaveDocument(bool updateRecent) override;
    // The save-changes question; false when the asking command must stop
    // (Cancel, or Yes and the save did not complete).
    bool AskSaveChanges(const std::string& question, bool updateRecent);
    bool QuerySaveChanges(const std::string& question) override { return AskSaveChanges(question, true); }
    // Opens a document, or inserts an image tag for a GIF or JPEG picture;
    // programs, bitmaps and word-processor files are ignored.
    void OpenOrInsertFile(const std::string& path) override;

    // Pixel size of a picture; 0 when it cannot be read.
    int ImageWidth(const std::string& path);
    int ImageHeight(const std::string& path);
    // Fills the File menu's recent-file items from the settings.
    void ShowRecentFiles();

    // The printed header line: the document's path, "  -  Quillet" and the time.
    std::string PrintHeader() const;
    // The print settings File > Print starts from.
    wxPrintDialogData PrintSetup() const;
    // Prints the document with `data`, after the print dialog when `prompt`
    // is set; false when nothing was printed (a failure is reported).
    bool PrintDocument(wxPrintDialogData& data, bool prompt);

private:
    TColoringRole& coloring_;
    TEditRole& editing_;

    void AddRecentFile(const std::string& fileName);
    // Opens the file a recent-file item's caption names ("&1 name").
    void OpenRecentFile(const std::string& caption);
    TBody& Body() { return frame_.Editor(); }
    wxFrame* Parent() { return &frame_.Window(); }
    void SetUndoEnabled();

    void FileNewClick();
    void FileOpenClick();
    void FileSaveClick();
    void FileSaveAsClick();
    void FilePrintClick();
    void InsertTextFromFileClick();
    void mruClick(int index);
    bool OpenDocumentDialog(bool updateRecent);

    TDocumentWindow window_;
    std::string documentPath_;
    TDocumentFormat documentFormat_ = NewDocumentFormat();
    bool restored_ = false;
};
