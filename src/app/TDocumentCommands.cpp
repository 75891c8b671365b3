// The document commands of the main window: New, Open, Save, Save As,
// Print, the recent-files list, and inserting other files.
#include "app/TDocumentCommands.h"

#include <wx/filename.h>

#include <ctime>

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/imagjpeg.h>
#include <wx/log.h>
#include <wx/menuitem.h>
#include <wx/mstream.h>
#include <wx/msgdlg.h>
#include <wx/printdlg.h>
#include <wx/utils.h>

#include "platform/DatePattern.h"
#include "platform/FileNames.h"
#include "app/PictureFile.h"
#include "app/core/Preferences.h"
#include "app/core/DocumentRules.h"
#include "app/core/DocumentText.h"
#include "app/core/RecentFiles.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "convert/core/TextLines.h"
#include "app/TDocumentPrintout.h"
#include "app/WxText.h"
#include "platform/FileFilter.h"
#include "platform/SafeFile.h"

namespace {

constexpr const char* kPrintFailedMessage = "The document could not be printed.";

// Where the save dialog starts when no folder has been saved into yet.
std::string DefaultSaveFolder()
{
#ifdef _WIN32
    return "c:\\";
#else
    return wxGetHomeDir().utf8_string() + "/";
#endif
}

int EolModeFor(const std::string& lineBreak)
{
    if (lineBreak == "\n") return wxSTC_EOL_LF;
    if (lineBreak == "\r") return wxSTC_EOL_CR;
    return wxSTC_EOL_CRLF;
}

std::string SaveFailedMessage(const std::string& path, const std::string& reason)
{
    return "Could not save \"" + path + "\": " + reason + ".\nThe document has not been saved.";
}

std::string ReadFailedMessage(const std::string& path, const std::string& reason)
{
    return "Could not read \"" + path + "\": " + reason + ".";
}

// The message for a file that could not be read: a folder, FIFO or device
// has its own.
std::string ReadFailedMessage(const std::string& path, const std::string& reason, TReadFailure why)
{
    return why == TReadFailure::NotRegularFile ? NotRegularFileMessage(path) : ReadFailedMessage(path, reason);
}

std::string SwitchedToUtf8Message(const std::string& path)
{
    return "\"" + path + "\" holds characters that Windows-1252 cannot store, so it was saved as UTF-8.";
}

// The picture's size in pixels; 0 x 0 for a file that is not a readable
// picture.
wxSize PictureSize(const std::string& path)
{
    wxImage picture;
    if (!LoadPictureFile(path, picture)) return wxSize(0, 0);
    return wxSize(picture.GetWidth(), picture.GetHeight());
}

TRecentList ReadRecentList()
{
    TRecentList list;
    TSettingsStore s;
    for (std::size_t k = 0; k < kRecentFileCount; ++k) list[k] = s.ReadString(RecentFileKey(static_cast<int>(k)));
    return list;
}

void WriteRecentList(const TRecentList& list)
{
    TSettingsStore s;
    for (std::size_t k = 0; k < kRecentFileCount; ++k) s.Write(RecentFileKey(static_cast<int>(k)), list[k]);
}

} // namespace

TDocumentCommands::TDocumentCommands(TMainFrame& frame, TColoringRole& coloring, TEditRole& editing,
                                     TDocumentWindow window)
    : TFramePart(frame), coloring_(coloring), editing_(editing), window_(std::move(window))
{
    frame_.BindCommand(cmdFileNew, [this] { FileNewClick(); });
    frame_.BindCommand(cmdFileOpen, [this] { FileOpenClick(); });
    frame_.BindCommand(cmdFileSave, [this] { FileSaveClick(); });
    frame_.BindCommand(cmdFileSaveAs, [this] { FileSaveAsClick(); });
    frame_.BindCommand(cmdFilePrint, [this] { FilePrintClick(); });
    frame_.BindCommand(cmdInsertTextFromFile, [this] { InsertTextFromFileClick(); });
    frame_.BindCommandRange(kRecentFileRange, [this](int index) { mruClick(index); });
}

// Both Undo states, after a change made with the editor's events held.
void TDocumentCommands::SetUndoEnabled()
{
    editing_.SetUndoMenuEnabled(true);
    editing_.SetUndoButtonEnabled(true);
}

// ---------------------------------------------------------------------------
// Reading and writing the document

bool TDocumentCommands::LoadDocumentFile(const std::string& path)
{
    std::string bytes, error;
    TReadFailure why = TReadFailure::None;
    bool read;
    {
        wxBusyCursor busy;
        read = ReadFileBytes(path, bytes, error, &why);
    }
    if (!read) {
        wxMessageBox(Wx(ReadFailedMessage(path, error, why)), "Error", wxOK | wxICON_ERROR, Parent());
        return false;
    }
    TDecodedDocument doc = DecodeDocument(std::move(bytes));
    documentFormat_ = doc.format;
    // Lines typed or inserted later take the file's own line break.
    Body().SetEOLMode(EolModeFor(DetectLineBreak(doc.text)));
    Body().LoadText(doc.text);
    // A load changes the text, which enables Undo (the editor's change
    // events are held while it loads).
    SetUndoEnabled();
    for (auto& part : window_.parts) part->DocumentLoaded(path);
    return true;
}

std::string TDocumentCommands::DocumentLineBreak() { return Body().LineBreak(); }

bool TDocumentCommands::ReloadDocument()
{
    if (documentPath_.empty() || !LoadDocumentFile(documentPath_)) return false;
    editing_.ApplyEditorFont();
    Body().ClearModifiedFlag();
    Body().SetSelStart(0);
    if (frame_.Prefs().colorize) coloring_.ColorizeAll();
    frame_.UpdateStatusBar();
    return true;
}

void TDocumentCommands::RestoreDocument(const std::string& path, const TDecodedDocument& doc,
                                        const std::string& lineBreak, const TFileStamp& stamp)
{
    documentFormat_ = doc.format;
    Body().SetEOLMode(EolModeFor(lineBreak));
    Body().LoadText(doc.text);
    SetUndoEnabled();
    documentPath_ = path;
    frame_.SetDocumentTitle(path.empty() ? std::string(kUntitledName) : path);
    Body().MarkModified();
    restored_ = true;
    for (auto& part : window_.parts) part->DocumentRestored(path, stamp);
    frame_.UpdateStatusBar();
}

void TDocumentCommands::FileRenamed(const std::string& from, const std::string& to)
{
    const TRecentList stored = ReadRecentList();
    const TRecentList next = RenameRecentFile(stored, from, to, kCaseSensitiveNames);
    if (next != stored) {
        WriteRecentList(next);
        ShowRecentFiles();
    }
    if (documentPath_.empty() ||
        ::RecentFileKey(documentPath_, kCaseSensitiveNames) != ::RecentFileKey(from, kCaseSensitiveNames))
        return;
    // The open document is that file: a later Save writes the new name
    // instead of making the old one again.
    documentPath_ = to;
    frame_.SetDocumentTitle(to);
    for (auto& part : window_.parts) part->DocumentRenamed(from, to);
    frame_.UpdateStatusBar();
}

bool TDocumentCommands::WriteDocumentFile(const std::string& path)
{
    for (auto& part : window_.parts)
        if (!part->CanWrite(path)) return false;
    TEncodedDocument encoded = EncodeDocument(Body().TextView(), documentFormat_);
    std::string error;
    bool written;
    {
        wxBusyCursor busy;
        written = WriteFileSafely(path, encoded.bytes, error);
    }
    if (!written) {
        wxMessageBox(Wx(SaveFailedMessage(path, error)), "Error", wxOK | wxICON_ERROR, Parent());
        return false;
    }
    documentFormat_ = encoded.format;
    if (encoded.switchedToUtf8)
        wxMessageBox(Wx(SwitchedToUtf8Message(path)), "Information", wxOK | wxICON_INFORMATION, Parent());
    for (auto& part : window_.parts) part->DocumentSaved(path);
    return true;
}

bool TDocumentCommands::SaveDocument(bool updateRecent)
{
    std::string dir;
    {
        TSettingsStore s;
        dir = s.ReadString(QuilletSettings::kUserDir, DefaultSaveFolder());
    }
    if (!documentPath_.empty()) {
        if (!WriteDocumentFile(documentPath_)) return false;
        {
            TSettingsStore s;
            s.Write(QuilletSettings::kUserDir, FolderPart(documentPath_, true));
        }
        if (updateRecent) {
            AddRecentFile(documentPath_);
            ShowRecentFiles();
        }
        Body().ClearModifiedFlag();
        return true;
    }

    wxFileDialog SaveDlg(Parent(), kSaveDialogTitle, WxPath(dir), kUntitledName, Wx(DialogWildcard(kSaveDialogFilter)),
                         wxFD_SAVE);
    if (SaveDlg.ShowModal() != wxID_OK) return false;
    const std::string chosen = PathBytes(SaveDlg.GetPath());
    // A dialog that gives back no file name has chosen nothing: never save
    // under a name of our own making in whatever folder is current.
    if (chosen.empty() || !wxFileName(SaveDlg.GetPath()).IsAbsolute()) return false;
    const std::string name = SaveAsFileName(chosen);
    if (wxFileExists(WxPath(name)) &&
        wxMessageBox(Wx(ReplaceExistingQuestion(name)), "Warning", wxYES_NO | wxICON_WARNING, Parent()) != wxYES)
        return false;
    if (!WriteDocumentFile(name)) return false;
    documentPath_ = name;
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserDir, FolderPart(name, true));
    }
    frame_.SetDocumentTitle(name);
    Body().Refresh();
    Body().ClearModifiedFlag();
    if (updateRecent) {
        AddRecentFile(name);
        ShowRecentFiles();
    }
    return true;
}

// ---------------------------------------------------------------------------
// The save-changes question

bool TDocumentCommands::AskSaveChanges(const std::string& question, bool updateRecent)
{
    if (!Body().IsModifiedFlag()) return true;
    int answer = wxMessageBox(Wx(question), "Confirm", wxYES_NO | wxCANCEL | wxICON_QUESTION, Parent());
    if (answer == wxYES) return SaveDocument(updateRecent);
    return answer == wxNO;
}

// ---------------------------------------------------------------------------
// File menu

void TDocumentCommands::FileNewClick()
{
    if (!AskSaveChanges(SaveChangesQuestion(TSaveQuestionAsker::New, frame_.DocumentNameFromTitle()), true)) return;
    ClearDocument();
    frame_.SetDocumentTitle(kUntitledName);
    editing_.ApplyEditorFont();
    // The starter document (the New dialog and its templates).
    for (auto& part : window_.parts) part->DocumentStarted();
}

void TDocumentCommands::ClearDocument()
{
    documentPath_.clear();
    Body().LoadText("");
    SetUndoEnabled();
    documentFormat_ = NewDocumentFormat();
    Body().SetEOLMode(wxSTC_EOL_CRLF);
}

void TDocumentCommands::FileOpenClick()
{
    if (!AskSaveChanges(SaveChangesQuestion(TSaveQuestionAsker::Open, frame_.DocumentNameFromTitle()), true)) return;
    // The editor keeps the previous document until a file has been chosen
    // and read, so a cancelled dialog leaves nothing for Save to lose.
    OpenDocumentDialog(true);
}

bool TDocumentCommands::OpenDocumentDialog(bool updateRecent)
{
    std::string lastdir;
    {
        TSettingsStore s;
        lastdir = s.ReadString(QuilletSettings::kUserLastDir);
    }
    wxFileDialog OpenDlg(Parent(), kOpenDialogTitle, WxPath(lastdir), kOpenDialogPreset,
                         Wx(DialogWildcard(kOpenDialogFilter)), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (OpenDlg.ShowModal() != wxID_OK) return false;
    const std::string name = PathBytes(OpenDlg.GetPath());
    if (!LoadDocumentFile(name)) return false;
    editing_.ApplyEditorFont();
    if (updateRecent) {
        AddRecentFile(name);
        ShowRecentFiles();
    }
    documentPath_ = name;
    editing_.ClearSearchTexts();
    frame_.SetDocumentTitle(name);
    Body().ClearModifiedFlag();
    Body().PutCaretAtStart();
    Body().SetFocus();
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserLastDir, FolderPart(name, false));
    }
    if (frame_.Prefs().colorize) coloring_.ColorizeAll();
    Body().Refresh();
    return true;
}

void TDocumentCommands::FileSaveClick() { SaveDocument(true); }

void TDocumentCommands::FileSaveAsClick()
{
    documentPath_.clear();
    SaveDocument(true);
}

// ---------------------------------------------------------------------------
// Recent files

void TDocumentCommands::AddRecentFile(const std::string& fileName)
{
    const TRecentList stored = ReadRecentList();
    const TRecentList next = ::AddRecentFile(stored, fileName, kCaseSensitiveNames);
    if (next != stored) WriteRecentList(next);
}

void TDocumentCommands::ShowRecentFiles()
{
    const TRecentMenu menu = ::ShowRecentFiles(ReadRecentList(), kCaseSensitiveNames);
    std::vector<std::string> captions;
    for (std::size_t k = 0; k < kRecentFileCount; ++k)
        captions.push_back(menu.shown[k] ? menu.caption[k] : std::string());
    window_.showRecentFileItems(captions);
}

void TDocumentCommands::mruClick(int index)
{
    // The caption as the list holds it: the menu shows a name that is not
    // UTF-8 with replacement characters, the list keeps its bytes.
    const TRecentMenu menu = ::ShowRecentFiles(ReadRecentList(), kCaseSensitiveNames);
    const auto k = static_cast<std::size_t>(index);
    if (frame_.MenuItem(cmdMru1 + index) && k < kRecentFileCount && menu.shown[k]) OpenRecentFile(menu.caption[k]);
}

void TDocumentCommands::OpenRecentFile(const std::string& caption)
{
    const std::string name = RecentFileFromCaption(caption);
    // Anything of that name goes to the reader, which refuses what is not a
    // regular file with its own message.
    if (!name.empty() && wxFileName::Exists(WxPath(name), wxFILE_EXISTS_ANY)) {
        OpenOrInsertFile(name);
        return;
    }
    frame_.LogError(RecentFileMissingLog(name));
    // The open document's own file: this box is the one that tells of it.
    if (!documentPath_.empty() &&
        ::RecentFileKey(documentPath_, kCaseSensitiveNames) == ::RecentFileKey(name, kCaseSensitiveNames))
        for (auto& part : window_.parts) part->DocumentFileGone(documentPath_);
    wxMessageBox(Wx(RecentFileMissingMessage(name)), "Information", wxOK | wxICON_INFORMATION, Parent());
}

// ---------------------------------------------------------------------------
// Opening a file or inserting a picture

int TDocumentCommands::ImageWidth(const std::string& path) { return PictureSize(path).GetWidth(); }

int TDocumentCommands::ImageHeight(const std::string& path) { return PictureSize(path).GetHeight(); }

void TDocumentCommands::OpenOrInsertFile(const std::string& path)
{
    std::string prefix;
    {
        TSettingsStore s;
        prefix = s.ReadString(QuilletSettings::kUserImagePrefix);
    }
    const std::string name = frame_.DocumentNameFromTitle();
    const TOpenedFileKind kind = ClassifyOpenedFile(path);
    if (kind == TOpenedFileKind::Refused) return;

    if (kind == TOpenedFileKind::GifImage || kind == TOpenedFileKind::JpegImage) {
        // The picture is read by its own name: on systems with case-sensitive
        // names a lower-cased name would not find it.
        const wxSize size = PictureSize(path);
        const std::string source = ImageSourceName(path, prefix, kCaseSensitiveNames);
        Body().ReplaceSelUtf8(ImageInsertText(Body().SelTextUtf8(), source, size.GetWidth(), size.GetHeight(),
                                              !frame_.Prefs().lowerCaseTags, kind, Body().LineBreak()));
    } else {
        if (!AskSaveChanges(SaveChangesQuestion(TSaveQuestionAsker::OpenOrInsertFile, name), false)) return;
        if (!LoadDocumentFile(path)) return;
        editing_.ApplyEditorFont();
        documentPath_ = path;
        frame_.SetDocumentTitle(path);
        editing_.ClearSearchTexts();
        Body().ClearModifiedFlag();
    }
    Body().SetFocus();
    if (frame_.Prefs().colorize) coloring_.ColorizeAll();
    Body().Refresh();
}

// ---------------------------------------------------------------------------
// Insert > Text From Another File

void TDocumentCommands::InsertTextFromFileClick()
{
    const int caretLine = Body().LineOfPos(Body().SelStart());
    wxFileDialog txtDlg(Parent(), kInsertTextDialogTitle, wxString(), kInsertTextDialogPreset,
                        Wx(DialogWildcard(kInsertTextDialogFilter)), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (txtDlg.ShowModal() != wxID_OK) return;
    const std::string path = PathBytes(txtDlg.GetPath());
    std::string bytes, error;
    TReadFailure why = TReadFailure::None;
    if (!ReadFileBytes(path, bytes, error, &why)) {
        // Nothing was inserted; the document stays as it was.
        wxMessageBox(Wx(ReadFailedMessage(path, error, why)), "Error", wxOK | wxICON_ERROR, Parent());
        return;
    }
    const std::vector<std::string> lines = SplitLines(DecodeDocument(bytes).text);
    Body().SetFocus();
    if (lines.empty()) return;

    // The file's lines become the lines after the caret's line. Past the
    // last line they are added at the end, each as a line of its own.
    const std::string lineBreak = Body().LineBreak();
    const int next = caretLine + 1;
    long at;
    std::string chunk;
    if (next < Body().LineCountNoEmptyLast()) {
        at = Body().LineStart(next);
        for (const std::string& l : lines) chunk += l + lineBreak;
    } else {
        at = Body().GetLength();
        std::string_view text = Body().TextView();
        const bool endsWithBreak = text.empty() || text.back() == '\n' || text.back() == '\r';
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (endsWithBreak)
                chunk += lines[i] + lineBreak;
            else
                chunk += lineBreak + lines[i];
        }
    }
    const long anchor = Body().GetAnchor(), caret = Body().GetCurrentPos();
    Body().Freeze();
    Body().BeginUndoAction();
    Body().SetTargetStart(at);
    Body().SetTargetEnd(at);
    Body().ReplaceTargetRaw(chunk.data(), static_cast<int>(chunk.size()));
    Body().EndUndoAction();
    // The text goes after the caret, which stays where it was.
    Body().SetSelection(anchor, caret);
    Body().Thaw();
    Body().Refresh();
}

// ---------------------------------------------------------------------------
// Print

std::string TDocumentCommands::PrintHeader() const
{
    return PrintHeaderLine(documentPath_, FormatLocalDate(kPrintDatePattern, LocalNow()));
}

wxPrintDialogData TDocumentCommands::PrintSetup() const
{
    wxPrintDialogData data;
    // The printout knows its pages only once it is laid out on the printer's
    // page; the printer asks it for them before the dialog shows.
    data.SetAllPages(true);
    return data;
}

bool TDocumentCommands::PrintDocument(wxPrintDialogData& data, bool prompt)
{
    TDocumentPrintout printout(PrintHeader(), Body().TextUtf8());
    wxPrinter printer(&data);
    // With `prompt` the printer shows the print dialog itself, so that the
    // dialog offers the printout's real pages and prints what it chose.
    if (printer.Print(Parent(), &printout, prompt)) {
        data = printer.GetPrintDialogData();
        return true;
    }
    if (wxPrinter::GetLastError() == wxPRINTER_ERROR) {
        frame_.LogError("FilePrintClick: printing failed");
        wxMessageBox(Wx(kPrintFailedMessage), "Error", wxOK | wxICON_ERROR, Parent());
    }
    return false;
}

void TDocumentCommands::FilePrintClick()
{
    wxPrintDialogData data = PrintSetup();
    PrintDocument(data, true);
}
