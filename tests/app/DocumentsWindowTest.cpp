// The document file commands through the real main window: New, Open, Save,
// Save As, the save-changes question, the recent-files list, opening and
// inserting files, Insert > Text From Another File and Print.
#include "WindowFixture.h"

#include <csignal>
#include <functional>
#ifdef _WIN32
#include <wx/log.h>
#include <wx/msw/wrapwin.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#ifdef __WXGTK__
#include <dlfcn.h>
#endif
#include <unistd.h>
#endif

#include <wx/dcps.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/generic/printps.h>
#ifdef __WXGTK__
#include <wx/gtk/print.h>
#endif
#include <wx/timer.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/printdlg.h>

#include "StrictDialogs.h"

#include "platform/FileFilter.h"
#include "app/core/DocumentRules.h"
#include "app/core/RecentFiles.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/TDocumentPrintout.h"
#include "app/WxText.h"
#include "generate/TfrmNew.h"
#include "platform/Registry.h"

namespace {

// A name as the recent-files list keeps and shows it: in lower case where
// file names are not case-sensitive (Windows).
std::string Listed(const std::string& path) { return RecentFileKey(path, kCaseSensitiveNames); }

std::string RecentEntry(int n)
{
    TSettingsStore s;
    return s.ReadString("MRU List", std::to_string(n), "");
}

void StoreRecent(const std::vector<std::string>& entries)
{
    TSettingsStore s;
    for (std::size_t k = 0; k < entries.size(); ++k) s.WriteString("MRU List", std::to_string(k + 1), entries[k]);
}

std::string Fixture(const std::string& name) { return std::string(QUILLET_TEST_DATA) + "/app/fixtures/" + name; }

std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    wxDir dir(Wx(folder));
    wxString name;
    for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_HIDDEN); more; more = dir.GetNext(&name))
        names.push_back(Utf8(name));
    return names;
}

#ifdef __WXGTK__
// Sends printing to a PDF file, as choosing "Print to File" and PDF in the
// print dialog does. The file's name is a setting of the platform's own
// (GTK's "output-uri"), which the window library does not carry.
void PrintToPdfFile(wxPrintData& data, const std::string& path)
{
    data.SetPrinterName("Print to File");
    using TSetFn = void (*)(GtkPrintSettings*, const char*, const char*);
    auto set = reinterpret_cast<TSetFn>(dlsym(RTLD_DEFAULT, "gtk_print_settings_set"));
    ASSERT_NE(set, nullptr);
    GtkPrintSettings* settings = static_cast<wxGtkPrintNativeData*>(data.GetNativeData())->GetPrintConfig();
    set(settings, "output-uri", ("file://" + path).c_str());
    set(settings, "output-file-format", "pdf");
}

// Presses the print dialog's default button (Print) while it is open: the
// pointer over the dialog gives it the keys, as there is no window manager.
class TPressPrint {
public:
    TPressPrint()
    {
        timer_.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            wxUIActionSimulator sim;
            sim.MouseMove(300, 150);
            sim.Char(WXK_RETURN);
        });
        timer_.Start(700);
    }
    ~TPressPrint() { timer_.Stop(); }

private:
    wxTimer timer_;
};
#endif

} // namespace

class TDocumentsWindow : public TWindowTest {
protected:
    // Types `text` at the end of the document, as the user would.
    static void TypeAtEnd(TfrmMain* f, const std::string& text)
    {
        f->Body()->SetSelStart(f->Body()->GetLength());
        f->Body()->ReplaceSelUtf8(text);
    }
    static std::string Text(TfrmMain* f) { return f->Body()->TextUtf8(); }
    std::string Path(const std::string& name) const { return InRoot(name); }
};

// ---------------------------------------------------------------------------
// The save-changes question

TEST_F(TDocumentsWindow, SaveChangesQuestionInEveryPlaceAndForEveryAnswer)
{
    enum TAsker { New, Open, Insert, Close };
    struct Case {
        TAsker asker;
        int answer;
        const char* question;
        bool saved;
        bool goesOn;
    };
    const std::vector<Case> cases = {
        {New, wxID_YES, "Save changes to doc.html?", true, true},
        {New, wxID_NO, "Save changes to doc.html?", false, true},
        {New, wxID_CANCEL, "Save changes to doc.html?", false, false},
        {Open, wxID_YES, "Save Changes to doc.html?", true, true},
        {Open, wxID_NO, "Save Changes to doc.html?", false, true},
        {Open, wxID_CANCEL, "Save Changes to doc.html?", false, false},
        {Insert, wxID_YES, "Save Changes to doc.html?", true, true},
        {Insert, wxID_NO, "Save Changes to doc.html?", false, true},
        {Insert, wxID_CANCEL, "Save Changes to doc.html?", false, false},
        {Close, wxID_YES, "Save changes to doc.html?", true, true},
        {Close, wxID_NO, "Save changes to doc.html?", false, true},
        {Close, wxID_CANCEL, "Save changes to doc.html?", false, false},
    };
    const std::string doc = Path("doc.html"), other = Path("other.html");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "asker " << c.asker << " answer " << c.answer);
        {
            TSettingsStore s;
            s.DeleteSection("MRU List");
        }
        WriteFile(doc, "<p>old</p>\r\n");
        WriteFile(other, "<p>other</p>\r\n");
        TfrmMain* f = StartMain();
        NO_DIALOG(f->Documents().OpenOrInsertFile(doc));
        TypeAtEnd(f, "<p>typed</p>\r\n");
        ASSERT_TRUE(f->Body()->IsModifiedFlag());
        const std::string edited = Text(f);

        std::string seen;
        switch (c.asker) {
        case New: {
            // New goes on to the New dialog; Cancel there gives the blank page.
            if (c.goesOn) {
                wxTEST_DIALOG(f->RunCommand(cmdFileNew), Box(c.answer, &seen),
                              wxExpectDismissableModal<TfrmNew>(wxID_CANCEL));
            } else {
                wxTEST_DIALOG(f->RunCommand(cmdFileNew), Box(c.answer, &seen));
            }
            break;
        }
        case Open:
            if (c.answer == wxID_CANCEL) {
                wxTEST_DIALOG(f->RunCommand(cmdFileOpen), Box(c.answer, &seen));
            } else {
                wxTEST_DIALOG(f->RunCommand(cmdFileOpen), Box(c.answer, &seen), ChooseFile(other));
            }
            break;
        case Insert: {
            wxTEST_DIALOG(f->Documents().OpenOrInsertFile(other), Box(c.answer, &seen));
            break;
        }
        case Close: {
            wxTEST_DIALOG(CloseMain(), Box(c.answer, &seen));
            break;
        }
        }
        EXPECT_EQ(seen, c.question);
        EXPECT_EQ(ReadFile(doc), c.saved ? edited : "<p>old</p>\r\n");
        // Only OpenOrInsertFile saves without touching the recent files.
        EXPECT_EQ(RecentEntry(c.asker == Open && c.goesOn ? 2 : 1), c.saved && c.asker != Insert ? Listed(doc) : "");

        if (c.asker == Close) {
            EXPECT_EQ(frame_ == nullptr, c.goesOn);
        } else if (!c.goesOn) {
            EXPECT_EQ(Text(f), edited);
            EXPECT_EQ(f->Documents().Path(), doc);
            EXPECT_TRUE(f->Body()->IsModifiedFlag());
        } else if (c.asker == New) {
            EXPECT_EQ(Text(f), "");
            EXPECT_EQ(f->Documents().Path(), "");
            EXPECT_EQ(f->GetTitle(), "untitled.html - Quillet");
            EXPECT_FALSE(f->Body()->IsModifiedFlag());
        } else {
            EXPECT_EQ(Text(f), "<p>other</p>\r\n");
            EXPECT_EQ(f->Documents().Path(), other);
            EXPECT_EQ(f->GetTitle(), "other.html - Quillet");
            EXPECT_FALSE(f->Body()->IsModifiedFlag());
        }
        DestroyMain();
    }
}

TEST_F(TDocumentsWindow, UnmodifiedDocumentsAreNotAskedAbout)
{
    const std::string doc = Path("doc.html");
    WriteFile(doc, "<p>kept</p>");
    {
        // New without its dialog, to the blank page.
        TSettingsStore s;
        s.Write(QuilletSettings::kUserUseNewDialog, false);
        s.Write(QuilletSettings::kDocumentTemplate, 0);
    }
    TfrmMain* f = StartMain();
    NO_DIALOG(f->Documents().OpenOrInsertFile(doc));
    NO_DIALOG(f->RunCommand(cmdFileNew));
    EXPECT_EQ(Text(f), "");
    EXPECT_EQ(f->Documents().Path(), "");
    EXPECT_EQ(f->GetTitle(), "untitled.html - Quillet");
    NO_DIALOG(CloseMain());
    EXPECT_EQ(frame_, nullptr);
}

TEST_F(TDocumentsWindow, YesWhoseSaveDoesNotCompleteStopsTheCommandAndKeepsTheText)
{
    TfrmMain* f = StartMain();
    TypeAtEnd(f, "unsaved work");
    // The save dialog cancelled: New stops.
    wxTEST_DIALOG(f->RunCommand(cmdFileNew), Box(wxID_YES), wxExpectModal<wxFileDialog>("", wxID_CANCEL));
    EXPECT_EQ(Text(f), "unsaved work");
    EXPECT_TRUE(f->Body()->IsModifiedFlag());
    // Replacing an existing file declined: closing is refused.
    WriteFile(Path("taken.html"), "theirs");
    wxTEST_DIALOG(CloseMain(), Box(wxID_YES), ChooseFile(Path("taken.html")), Box(wxID_NO));
    ASSERT_NE(frame_, nullptr);
    EXPECT_EQ(Text(f), "unsaved work");
    EXPECT_EQ(ReadFile(Path("taken.html")), "theirs");
}

TEST_F(TDocumentsWindow, CancelledOpenDialogLeavesThePreviousDocumentAsItWas)
{
    const std::string doc = Path("doc.html");
    WriteFile(doc, "<p>old</p>");
    TfrmMain* f = StartMain();
    NO_DIALOG(f->Documents().OpenOrInsertFile(doc));
    TypeAtEnd(f, " more");
    wxTEST_DIALOG(f->RunCommand(cmdFileOpen), Box(wxID_NO), wxExpectModal<wxFileDialog>("", wxID_CANCEL));
    EXPECT_EQ(Text(f), "<p>old</p> more");
    EXPECT_EQ(f->Documents().Path(), doc);
    EXPECT_TRUE(f->Body()->IsModifiedFlag());
    // A later Save writes the text the user sees, not an empty one.
    NO_DIALOG(f->RunCommand(cmdFileSave));
    EXPECT_EQ(ReadFile(doc), "<p>old</p> more");
}

// ---------------------------------------------------------------------------
// Open, Save and Save As

TEST_F(TDocumentsWindow, OpenDialogIsPreparedAndRemembersTheFolder)
{
    wxFileName::Mkdir(Wx(Path("site")), 0700);
    const std::string page = Path("site/Index.HTML");
    WriteFile(page, "<html>\r\n</html>\r\n");
    TfrmMain* f = StartMain();
    std::string title, wildcard, name;
    wxTEST_DIALOG(f->RunCommand(cmdFileOpen), TAnswer<wxFileDialog>([&](wxFileDialog* d) {
                      title = Utf8(d->GetMessage());
                      wildcard = Utf8(d->GetWildcard());
                      SetPathNow(d, page);
                      return wxID_OK;
                  }));
    EXPECT_EQ(title, kOpenDialogTitle);
    EXPECT_EQ(wildcard, DialogWildcard(kOpenDialogFilter));
    EXPECT_EQ(Text(f), "<html>\r\n</html>\r\n");
    EXPECT_EQ(f->Documents().Path(), page);
    EXPECT_EQ(f->GetTitle(), "Index.HTML - Quillet");
    EXPECT_EQ(f->Body()->SelStart(), 0);
    EXPECT_EQ(RecentEntry(1), Listed(page)); // the name's case is kept where case matters
    TSettingsStore s;
    EXPECT_EQ(s.ReadString("user", "lastdir", ""), Path("site"));
    s.Close();

    std::string dir;
    wxTEST_DIALOG(f->RunCommand(cmdFileOpen), TAnswer<wxFileDialog>([&](wxFileDialog* d) {
                      dir = Utf8(d->GetDirectory());
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(dir, Path("site"));
}

TEST_F(TDocumentsWindow, SaveAsAddsHtmlOnlyWhenTheWholeNameHasNoDot)
{
    wxFileName::Mkdir(Wx(Path("web.site")), 0700);
    struct Case {
        const char* chosen;
        const char* written;
    };
    const std::vector<Case> cases = {
        {"page", "page.html"},
        {"web.site/page", "web.site/page"},
        {"notes.txt", "notes.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        TfrmMain* f = StartMain();
        TypeAtEnd(f, "<p>new</p>");
        std::string title, wildcard, preset;
        wxTEST_DIALOG(f->RunCommand(cmdFileSaveAs), TAnswer<wxFileDialog>([&](wxFileDialog* d) {
                          title = Utf8(d->GetMessage());
                          wildcard = Utf8(d->GetWildcard());
                          preset = Utf8(d->GetFilename());
                          SetPathNow(d, Path(c.chosen));
                          return wxID_OK;
                      }));
        EXPECT_EQ(title, kSaveDialogTitle);
        EXPECT_EQ(wildcard, DialogWildcard(kSaveDialogFilter));
        EXPECT_EQ(preset, kUntitledName);
        const std::string written = Path(c.written);
        EXPECT_EQ(ReadFile(written), "<p>new</p>");
        EXPECT_EQ(f->Documents().Path(), written);
        EXPECT_EQ(f->GetTitle(), Wx(FileNamePart(written) + " - Quillet"));
        EXPECT_FALSE(f->Body()->IsModifiedFlag());
        EXPECT_EQ(RecentEntry(1), Listed(written));
        {
            TSettingsStore s;
            EXPECT_EQ(s.ReadString("user", "dir", ""), FolderPart(written, true));
        }
        // The save dialog starts in the folder saved into last.
        std::string dir;
        wxTEST_DIALOG(f->RunCommand(cmdFileSaveAs), TAnswer<wxFileDialog>([&](wxFileDialog* d) {
                          dir = Utf8(d->GetDirectory());
                          return wxID_CANCEL;
                      }));
        EXPECT_EQ(dir, FolderPart(written, true));
        DestroyMain();
    }
    EXPECT_FALSE(wxFileExists(Wx(Path("web.site/page.html"))));
}

TEST_F(TDocumentsWindow, SaveAsOntoAnExistingFileAnsweredNoWritesNothing)
{
    const std::string taken = Path("taken.html"), doc = Path("doc.html");
    WriteFile(taken, "theirs");
    WriteFile(doc, "mine");
    TfrmMain* f = StartMain();
    NO_DIALOG(f->Documents().OpenOrInsertFile(doc));
    TypeAtEnd(f, " and more");
    std::string question, caption;
    wxTEST_DIALOG(f->RunCommand(cmdFileSaveAs), ChooseFile(taken), Box(wxID_NO, &question, &caption));
    EXPECT_EQ(question, ReplaceExistingQuestion(taken));
    EXPECT_EQ(caption, "Warning");
    EXPECT_EQ(ReadFile(taken), "theirs");
    EXPECT_EQ(ReadFile(doc), "mine");
    EXPECT_EQ(f->Documents().Path(), "");
    EXPECT_TRUE(f->Body()->IsModifiedFlag());
    // Untitled now: the next Save asks for a name again; Yes replaces.
    wxTEST_DIALOG(f->RunCommand(cmdFileSave), ChooseFile(taken), Box(wxID_YES));
    EXPECT_EQ(ReadFile(taken), "mine and more");
    EXPECT_EQ(f->Documents().Path(), taken);
    EXPECT_FALSE(f->Body()->IsModifiedFlag());
    // A titled document is saved under its name without a dialog.
    TypeAtEnd(f, "!");
    NO_DIALOG(f->RunCommand(cmdFileSave));
    EXPECT_EQ(ReadFile(taken), "mine and more!");
}

// ---------------------------------------------------------------------------
// Files are safe

TEST_F(TDocumentsWindow, FailedSaveKeepsTheOldFileAndTheDocumentModified)
{
    struct Case {
        const char* what;
        // Breaks the folder; returns where the old file can now be read.
        std::function<std::string(const std::string& folder)> breakFolder;
        std::function<void(const std::string& folder)> repair;
        std::string reason;
        bool needsNonRoot;
        bool sizeLimit;
    };
#ifdef _WIN32
    // The system's own text for the error, in the language it runs in.
    const std::vector<Case> cases = {
        {"the folder vanished",
         [](const std::string& folder) {
             EXPECT_EQ(std::rename(folder.c_str(), (folder + "-moved").c_str()), 0);
             return folder + "-moved";
         },
         [](const std::string&) {}, wxSysErrorMsgStr(ERROR_PATH_NOT_FOUND).utf8_string(), false, false},
    };
#else
    const std::vector<Case> cases = {
        {"the folder vanished",
         [](const std::string& folder) {
             EXPECT_EQ(std::rename(folder.c_str(), (folder + "-moved").c_str()), 0);
             return folder + "-moved";
         },
         [](const std::string&) {}, "No such file or directory", false, false},
        {"a folder without write rights",
         [](const std::string& folder) {
             chmod(folder.c_str(), 0555);
             return folder;
         },
         [](const std::string& folder) { chmod(folder.c_str(), 0755); }, "Permission denied", true, false},
        {"a full file system (size limit)", [](const std::string& folder) { return folder; }, [](const std::string&) {},
         "File too large", false, true},
    };
#endif
    const std::string original = "<p>\xC3\xA9t\xC3\xA9</p>\r\n<p>second line</p>\r\n";
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
#ifndef _WIN32
        // Folder permissions do not hold back root.
        if (c.needsNonRoot && geteuid() == 0) continue;
#endif
        const std::string folder = Path("site" + std::to_string(++n));
        wxFileName::Mkdir(Wx(folder), 0755);
        const std::string doc = JoinPath(folder, "doc.html");
        WriteFile(doc, original);
        TfrmMain* f = StartMain();
        NO_DIALOG(f->Documents().OpenOrInsertFile(doc));
        TypeAtEnd(f, "<p>new work that must not be lost</p>\r\n");
        const std::string edited = Text(f);
        const std::string oldAt = c.breakFolder(folder);

#ifndef _WIN32
        struct rlimit saved {};
        if (c.sizeLimit) {
            // Writes past 16 bytes fail with "File too large"; the program
            // has asked (PrepareSafeWrites) not to be killed for them.
            getrlimit(RLIMIT_FSIZE, &saved);
            struct rlimit small = saved;
            small.rlim_cur = 16;
            setrlimit(RLIMIT_FSIZE, &small);
        }
#endif
        std::string message, caption;
        wxTEST_DIALOG(f->RunCommand(cmdFileSave), Box(wxID_OK, &message, &caption));
        // The save-changes question then keeps the text: New stops.
        std::string newError;
        wxTEST_DIALOG(f->RunCommand(cmdFileNew), Box(wxID_YES), Box(wxID_OK, &newError));
#ifndef _WIN32
        if (c.sizeLimit) {
            setrlimit(RLIMIT_FSIZE, &saved);
        }
#endif

        EXPECT_EQ(caption, "Error");
        EXPECT_NE(message.find(doc), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_EQ(newError, message);
        EXPECT_EQ(ReadFile(JoinPath(oldAt, "doc.html")), original);
        EXPECT_EQ(FilesIn(oldAt), std::vector<std::string>{"doc.html"}) << "a temporary file stayed";
        EXPECT_TRUE(f->Body()->IsModifiedFlag());
        EXPECT_EQ(Text(f), edited);
        EXPECT_EQ(f->Documents().Path(), doc);
        EXPECT_EQ(RecentEntry(1), "");
        c.repair(folder);
        DestroyMain();
    }
}

TEST_F(TDocumentsWindow, UnreadableFileLeavesTheEditorAsItWas)
{
    TfrmMain* f = StartMain();
    TypeAtEnd(f, "work");
    // A folder cannot be read as a document.
    wxFileName::Mkdir(Wx(Path("folder.html")), 0700);
    std::string message;
    wxTEST_DIALOG(f->Documents().OpenOrInsertFile(Path("folder.html")), Box(wxID_NO), Box(wxID_OK, &message));
    EXPECT_NE(message.find(Path("folder.html")), std::string::npos) << message;
    EXPECT_EQ(Text(f), "work");
    EXPECT_EQ(f->Documents().Path(), "");
    EXPECT_TRUE(f->Body()->IsModifiedFlag());
}

TEST_F(TDocumentsWindow, DocumentsRoundTripByteForByte)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string editorText;
        bool utf8;
    };
    const std::vector<Case> cases = {
        {"cp1252.html", "<p>caf\xE9 \x80</p>\r\n", "<p>caf\xC3\xA9 \xE2\x82\xAC</p>\r\n", false},
        {"utf8.html", "<p>caf\xC3\xA9 \xF0\x9F\x98\x80</p>\r\n", "<p>caf\xC3\xA9 \xF0\x9F\x98\x80</p>\r\n", true},
        {"bom.html", "\xEF\xBB\xBF<p>\xC3\xA9</p>\n", "<p>\xC3\xA9</p>\n", true},
        // Plain ASCII reads the same in both encodings; without a declared
        // charset it is a Windows-1252 file. ("nul.txt" would name the null
        // device on Windows.)
        {"zero-bytes.txt", std::string("a\0b\r\nc\rd\n", 10), std::string("a\0b\r\nc\rd\n", 10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(c.name);
        WriteFile(path, c.bytes);
        TfrmMain* f = StartMain();
        wxTEST_DIALOG(f->RunCommand(cmdFileOpen), ChooseFile(path));
        EXPECT_EQ(Text(f), c.editorText);
        EXPECT_EQ((f->Documents().Format().encoding == TDocumentEncoding::Utf8), c.utf8);
        // An edit undone again leaves the same text to be written.
        TypeAtEnd(f, "x");
        f->Body()->Undo();
        NO_DIALOG(f->RunCommand(cmdFileSave));
        EXPECT_EQ(ReadFile(path), c.bytes);
        DestroyMain();
    }
}

TEST_F(TDocumentsWindow, CharacterWindows1252CannotHoldSwitchesTheFileToUtf8AndSaysSo)
{
    const std::string path = Path("western.html");
    WriteFile(path, "caf\xE9\r\n");
    TfrmMain* f = StartMain();
    NO_DIALOG(f->Documents().OpenOrInsertFile(path));
    TypeAtEnd(f, "\xF0\x9F\x98\x80");
    std::string message, caption;
    wxTEST_DIALOG(f->RunCommand(cmdFileSave), Box(wxID_OK, &message, &caption));
    EXPECT_EQ(caption, "Information");
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find("UTF-8"), std::string::npos) << message;
    EXPECT_EQ(ReadFile(path), "\xEF\xBB\xBF"
                              "caf\xC3\xA9\r\n\xF0\x9F\x98\x80");
    EXPECT_TRUE((f->Documents().Format().encoding == TDocumentEncoding::Utf8));
    EXPECT_TRUE(f->Documents().Format().byteOrderMark);
    // From now on the document is UTF-8: no second message.
    TypeAtEnd(f, "!");
    NO_DIALOG(f->RunCommand(cmdFileSave));
    EXPECT_EQ(ReadFile(path), "\xEF\xBB\xBF"
                              "caf\xC3\xA9\r\n\xF0\x9F\x98\x80!");
}

TEST_F(TDocumentsWindow, PlainAsciiFilesAndNewDocumentsAreSavedInTheCharsetTheyDeclare)
{
    struct Case {
        const char* name;
        std::string bytes; // plain ASCII as stored
        std::string saved; // after "caf\u00e9" is typed at the end
    };
    const std::vector<Case> cases = {
        {"none.html", "<p>", "<p>caf\xE9"},
        {"meta1252.html", "<meta charset=\"windows-1252\">", "<meta charset=\"windows-1252\">caf\xE9"},
        {"metautf8.html", "<meta charset=\"UTF-8\">", "<meta charset=\"UTF-8\">caf\xC3\xA9"},
        {"httpequiv.html", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">caf\xC3\xA9"},
        {"xml.xhtml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>caf\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(c.name);
        WriteFile(path, c.bytes);
        TfrmMain* f = StartMain();
        NO_DIALOG(f->Documents().OpenOrInsertFile(path));
        TypeAtEnd(f, "caf\xC3\xA9");
        NO_DIALOG(f->RunCommand(cmdFileSave));
        EXPECT_EQ(ReadFile(path), c.saved);
        DestroyMain();
    }
    // A new document follows the same rule: without a declaration it is
    // Windows-1252; one that declares UTF-8 while still plain ASCII is UTF-8.
    {
        // The blank document straight away, without the New dialog.
        TSettingsStore s;
        s.Write(QuilletSettings::kUserUseNewDialog, false);
        s.Write(QuilletSettings::kDocumentTemplate, 0);
    }
    for (const bool declared : {false, true}) {
        SCOPED_TRACE(declared ? "declares utf-8" : "declares nothing");
        TfrmMain* f = StartMain();
        NO_DIALOG(f->RunCommand(cmdFileNew));
        const std::string path = Path(declared ? "new-utf8.html" : "new.html");
        const std::string head = declared ? "<meta charset=\"utf-8\">" : "<p>";
        TypeAtEnd(f, head);
        wxTEST_DIALOG(f->RunCommand(cmdFileSave), ChooseFile(path));
        EXPECT_EQ(ReadFile(path), head);
        TypeAtEnd(f, "caf\xC3\xA9");
        NO_DIALOG(f->RunCommand(cmdFileSave));
        EXPECT_EQ(ReadFile(path), head + (declared ? "caf\xC3\xA9" : "caf\xE9"));
        DestroyMain();
    }
}

TEST_F(TDocumentsWindow, LfFileStaysLfAfterTypingALine)
{
    const std::string path = Path("unix.html");
    WriteFile(path, "<p>a</p>\n<p>b</p>\n");
    TfrmMain* f = StartMain();
    NO_DIALOG(f->Documents().OpenOrInsertFile(path));
    TBody* body = f->Body();
    body->SetFocus();
    body->SetSelStart(body->GetLength());
    Pump(20);
    wxUIActionSimulator sim;
    sim.Text("cd");
    sim.Char(WXK_RETURN);
    sim.Char('x');
    Pump(50);
    ASSERT_EQ(Text(f), "<p>a</p>\n<p>b</p>\ncd\nx");
    // Program-made line breaks follow the file too.
    NO_DIALOG(f->Documents().OpenOrInsertFile(Fixture("photo-12x5.jpg")));
    NO_DIALOG(f->RunCommand(cmdFileSave));
    EXPECT_EQ(ReadFile(path), "<p>a</p>\n<p>b</p>\ncd\nx" + ImageTag("photo-12x5.jpg", 12, 5, false) + "\n");
}

// ---------------------------------------------------------------------------
// Recent files

TEST_F(TDocumentsWindow, RecentFilesGrowFromTheTopAndDoNotMove)
{
    std::vector<std::string> files;
    for (const char* n : {"A.html", "b.html", "C.html", "d.html", "E.html"}) {
        files.push_back(Path(n));
        WriteFile(files.back(), std::string("<p>") + n + "</p>");
    }
    TfrmMain* f = StartMain();
    EXPECT_TRUE(f->RecentFileItemLabels().empty());
    for (const std::string& p : files) {
        wxTEST_DIALOG(f->RunCommand(cmdFileOpen), ChooseFile(p));
    }
    // The fourth falls out; names keep their case where case matters.
    const std::vector<std::string> expected = {"&1 " + Listed(files[4]), "&2 " + Listed(files[3]),
                                               "&3 " + Listed(files[2]), "&4 " + Listed(files[1])};
    EXPECT_EQ(f->RecentFileItemLabels(), expected);
    EXPECT_EQ(RecentEntry(4), Listed(files[1]));

    // Opening or saving a file already listed does not move it.
    wxTEST_DIALOG(f->RunCommand(cmdFileOpen), ChooseFile(files[2]));
    TypeAtEnd(f, "!");
    NO_DIALOG(f->RunCommand(cmdFileSave));
    EXPECT_EQ(f->RecentFileItemLabels(), expected);

    // An item opens its file; the list stays as it is.
    NO_DIALOG(f->RunCommand(cmdMru4));
    EXPECT_EQ(f->Documents().Path(), Listed(files[1]));
    EXPECT_EQ(Text(f), "<p>b.html</p>");
    EXPECT_EQ(f->RecentFileItemLabels(), expected);
    CloseMain();

    // The list is there again at the next start.
    f = StartMain();
    EXPECT_EQ(f->RecentFileItemLabels(), expected);
}

TEST_F(TDocumentsWindow, DuplicateRecentEntryIsShownOnceWhereItsLastCopyIs)
{
    const std::string x = Path("x.html"), y = Path("y.html"), z = Path("z.html");
    StoreRecent({x, y, x, z});
    TfrmMain* f = StartMain();
    // Entry 1 is hidden; the others keep their numbers.
    EXPECT_EQ(f->RecentFileItemLabels(),
              (std::vector<std::string>{"&2 " + Listed(y), "&3 " + Listed(x), "&4 " + Listed(z)}));
    EXPECT_EQ(f->MenuItem(cmdMru1), nullptr);
    EXPECT_NE(f->MenuItem(cmdMru4), nullptr);
    // The stored list is not changed by showing it.
    EXPECT_EQ(RecentEntry(1), x);
    EXPECT_EQ(RecentEntry(3), x);
}

TEST_F(TDocumentsWindow, MissingRecentFileIsReportedAndLoggedOnce)
{
    const std::string gone = Path("gone & lost.html");
    StoreRecent({gone});
    TfrmMain* f = StartMain();
    TypeAtEnd(f, "untouched");
    std::string message, caption;
    wxTEST_DIALOG(f->RunCommand(cmdMru1), Box(wxID_OK, &message, &caption));
    EXPECT_EQ(message, "Can't find \"" + Listed(gone) + "\". Check to see that the path is correct.");
    EXPECT_EQ(caption, "Information");
    const std::string log = ReadFile(dataDir_ + "/err.txt");
    const std::string entry = "LoadMRUFile: failed to open " + Listed(gone) + " from MRU list\r\r\n";
    ASSERT_NE(log.find(entry), std::string::npos) << log;
    EXPECT_EQ(log.find("LoadMRUFile"), log.rfind("LoadMRUFile"));
    EXPECT_EQ(log.size(), 20 + entry.size()); // "mm/dd/yy hh:nn:ss - " and one entry
    EXPECT_EQ(Text(f), "untouched");
    EXPECT_TRUE(f->Body()->IsModifiedFlag());
    EXPECT_EQ(f->RecentFileItemLabels(), std::vector<std::string>{"&1 " + Listed(Path("gone && lost.html"))});
    EXPECT_EQ(RecentEntry(1), gone);
}

// The open document's own file deleted, then chosen among the recent files:
// one box tells of it (not a second one from the disk check when the window
// is active again), the log line comes first, the text stays as unsaved
// changes.
TEST_F(TDocumentsWindow, TheOpenDocumentGoneFromItsRecentEntryIsToldOnce)
{
    const std::string doc = Path("page.html");
    WriteFile(doc, "<p>kept</p>");
    StoreRecent({doc});
    TfrmMain* f = StartMain({doc});
    ASSERT_EQ(Text(f), "<p>kept</p>");
    ASSERT_TRUE(wxRemoveFile(wxString::FromUTF8(doc)));
    std::string message, logged;
    // What the log holds while the box is shown.
    wxTEST_DIALOG(f->RunCommand(cmdMru1), TAnswer<wxMessageDialog>([&](wxMessageDialog* d) {
                      message = Utf8(d->GetMessage());
                      logged = ReadFile(dataDir_ + "/err.txt");
                      return wxID_OK;
                  }));
    EXPECT_EQ(message, "Can't find \"" + Listed(doc) + "\". Check to see that the path is correct.");
    EXPECT_NE(logged.find("LoadMRUFile: failed to open " + Listed(doc)), std::string::npos) << logged;
    wxActivateEvent activated(wxEVT_ACTIVATE, true, f->GetId());
    activated.SetEventObject(f);
    NO_DIALOG(f->ProcessWindowEvent(activated));
    EXPECT_EQ(Text(f), "<p>kept</p>");
    EXPECT_TRUE(f->Body()->IsModifiedFlag());
}

// ---------------------------------------------------------------------------
// OpenOrInsertFile

TEST_F(TDocumentsWindow, OpenOrInsertFileIgnoresRefusedFiles)
{
    wxFileName::Mkdir(Wx(Path("My.Docs")), 0700);
    for (const char* name : {"My.Docs/index.html", "tool.EXE", "logo.bmp", "letter.rtf", "link.lnk"}) {
        SCOPED_TRACE(name);
        WriteFile(Path(name), "<p>never opened</p>");
        TfrmMain* f = StartMain();
        TypeAtEnd(f, "work");
        NO_DIALOG(f->Documents().OpenOrInsertFile(Path(name)));
        EXPECT_EQ(Text(f), "work");
        EXPECT_EQ(f->Documents().Path(), "");
        EXPECT_TRUE(f->Body()->IsModifiedFlag());
        DestroyMain();
    }
}

TEST_F(TDocumentsWindow, OpenOrInsertFileInsertsImageTagsWithTheirSize)
{
    const std::string gif = Path("Logo.GIF"), jpeg = Path("photo.jpeg");
    wxCopyFile(Wx(Fixture("swatch-7x3.gif")), Wx(gif));
    wxCopyFile(Wx(Fixture("photo-12x5.jpg")), Wx(jpeg));
    {
        TSettingsStore s;
        s.WriteString("user", "preimage", "images/");
    }
    TfrmMain* f = StartMain();
    EXPECT_EQ(f->Documents().ImageWidth(gif), 7);
    EXPECT_EQ(f->Documents().ImageHeight(gif), 3);
    EXPECT_EQ(f->Documents().ImageWidth(jpeg), 12);
    EXPECT_EQ(f->Documents().ImageHeight(jpeg), 5);
    WriteFile(Path("not-a-picture.gif"), "GIF? no");
    EXPECT_EQ(f->Documents().ImageWidth(Path("not-a-picture.gif")), 0);

    // A selection stays and the GIF tag follows it, with no line break.
    f->Body()->LoadText("<p>Logo</p>");
    f->Body()->SelectRange(3, 4);
    NO_DIALOG(f->Documents().OpenOrInsertFile(gif));
    // The picture's name is written in lower case where case does not matter.
    const std::string gifTag = "<img src=\"" +
                               std::string(kCaseSensitiveNames ? "images/Logo.GIF" : "images/logo.gif") +
                               "\" align=\"\" width=\"7\" height=\"3\" border=\"0\" alt=\"\">";
    EXPECT_EQ(Text(f), "<p>Logo" + gifTag + "</p>");
    EXPECT_EQ(f->Body()->SelStart(), static_cast<long>(7 + gifTag.size()));
    EXPECT_EQ(f->Documents().Path(), "");

    // A JPEG tag ends with a line break; upper-case tags when asked for.
    f->Prefs().lowerCaseTags = false;
    f->Body()->LoadText("");
    NO_DIALOG(f->Documents().OpenOrInsertFile(jpeg));
    EXPECT_EQ(Text(f), "<IMG SRC=\"images/photo.jpeg\" ALIGN=\"\" WIDTH=\"12\" HEIGHT=\"5\" BORDER=\"0\" "
                       "ALT=\"\">\r\n");
    EXPECT_TRUE(f->Body()->IsModifiedFlag());
    // Pictures are no documents: no question, nothing in the recent files.
    EXPECT_EQ(RecentEntry(1), "");
}

// ---------------------------------------------------------------------------
// Insert > Text From Another File

TEST_F(TDocumentsWindow, InsertTextPutsTheFileLinesAfterTheCaretLine)
{
    struct Case {
        const char* what;
        std::string text;
        long caret;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"caret on the last line", "first\r\nlast", 8, "first\r\nlast\r\none\r\n\ttwo"},
        {"caret after the last line break", "first\r\nlast\r\n", 13, "first\r\nlast\r\none\r\n\ttwo\r\n"},
        {"caret on the first line", "a\r\nb", 0, "a\r\none\r\n\ttwo\r\nb"},
        {"empty document", "", 0, "one\r\n\ttwo\r\n"},
    };
    const std::string insert = Path("part.txt");
    WriteFile(insert, "one\n\ttwo\n");
    TfrmMain* f = StartMain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f->Body()->LoadText(c.text);
        f->Body()->SetSelStart(c.caret);
        std::string title, wildcard;
        wxTEST_DIALOG(f->RunCommand(cmdInsertTextFromFile), TAnswer<wxFileDialog>([&](wxFileDialog* d) {
                          title = Utf8(d->GetMessage());
                          wildcard = Utf8(d->GetWildcard());
                          SetPathNow(d, insert);
                          return wxID_OK;
                      }));
        EXPECT_EQ(title, kInsertTextDialogTitle);
        EXPECT_EQ(wildcard, DialogWildcard(kInsertTextDialogFilter));
        EXPECT_EQ(Text(f), c.expected);
        EXPECT_EQ(f->Body()->SelStart(), c.caret);
        EXPECT_EQ(f->Body()->SelLength(), 0);
        EXPECT_TRUE(f->Body()->IsModifiedFlag());
    }
    // Cancelled: nothing changes.
    f->Body()->LoadText("kept");
    wxTEST_DIALOG(f->RunCommand(cmdInsertTextFromFile), wxExpectModal<wxFileDialog>("", wxID_CANCEL));
    EXPECT_EQ(Text(f), "kept");
    // One undo step takes the whole insertion back.
    f->Body()->LoadText("a");
    wxTEST_DIALOG(f->RunCommand(cmdInsertTextFromFile), ChooseFile(insert));
    f->Body()->Undo();
    EXPECT_EQ(Text(f), "a");
}

// ---------------------------------------------------------------------------
// Print

TEST_F(TDocumentsWindow, PrintCancelledPrintsNothing)
{
    TfrmMain* f = StartMain();
    TypeAtEnd(f, "text");
    bool asked = false;
    wxTEST_DIALOG(f->RunCommand(cmdFilePrint), TAnswer<wxPrintDialogBase>([&](wxPrintDialogBase*) {
                      asked = true;
                      return wxID_CANCEL;
                  }));
    EXPECT_TRUE(asked);
    EXPECT_EQ(Text(f), "text");
}

#ifdef __WXGTK__
// The real print dialog of GTK, printing to a PDF file.
// File > Print's own set-up, printed to a PDF file as choosing "Print to
// File" in the dialog does; pdftotext reads the header and the lines back.
TEST_F(TDocumentsWindow, PrintToPdfWritesTheHeaderAndTheLines)
{
    const std::string doc = Path("listing.html");
    WriteFile(doc, "<p>first line</p>\r\n\tsecond line\r\nthird line\r\n");
    TfrmMain* f = StartMain({doc});
    const std::string pdf = Path("listing.pdf");
    wxPrintDialogData data = f->Documents().PrintSetup();
    EXPECT_TRUE(data.GetAllPages());
    PrintToPdfFile(data.GetPrintData(), pdf);
    {
        // The real print dialog, answered with its Print button.
        TShowDialogsForReal real;
        TPressPrint press;
        ASSERT_TRUE(f->Documents().PrintDocument(data, true));
    }
    Pump(100);
    ASSERT_TRUE(wxFileExists(Wx(pdf)));
    const std::string txt = Path("listing.txt");
    ASSERT_EQ(RunShellWhilePumping("pdftotext -layout '" + pdf + "' '" + txt + "'"), 0);
    const std::string text = ReadFile(txt);
    // The header line first (pdftotext closes up its double blanks), then
    // the lines in order.
    const std::string header = text.substr(0, text.find('\n'));
    EXPECT_EQ(header.find(doc), 0u) << text;
    EXPECT_NE(header.find("- Quillet"), std::string::npos) << text;
    for (const char* line : {"<p>first line</p>", "second line", "third line"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
}
#endif

TEST_F(TDocumentsWindow, PrintoutHasTheHeaderTheLinesAndWrapsLongOnes)
{
    std::string longLine;
    for (int i = 0; i < 40; ++i) longLine += "word" + std::to_string(i) + "-";
    const std::string doc = Path("print.html");
    WriteFile(doc, "first line\r\n\tindented\r\n" + longLine + "\r\nlast\r\n");
    TfrmMain* f = StartMain();
    EXPECT_EQ(f->Documents().PrintHeader().rfind("  -  Quillet ", 0), 0u) << "untitled header";
    NO_DIALOG(f->Documents().OpenOrInsertFile(doc));
    const std::string header = f->Documents().PrintHeader();
    ASSERT_EQ(header.rfind(doc + "  -  Quillet ", 0), 0u) << header;
    EXPECT_EQ(header.size(), doc.size() + 13 + 15); // "mmm-dd-yy hh:nn"

    // Printed as File > Print prints, to a PostScript file.
    TDocumentPrintout printout(header, f->Body()->TextUtf8());
    const std::string ps = Path("out.ps");
    wxPrintData data;
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename(Wx(ps));
    data.SetPaperId(wxPAPER_A4);
    wxPrintDialogData dialogData(data);
    dialogData.SetAllPages(true);
    dialogData.SetFromPage(1);
    dialogData.SetToPage(9999);
    wxPostScriptPrinter printer(&dialogData);
    ASSERT_TRUE(printer.Print(nullptr, &printout, false));

    const std::vector<TPrintPage>& pages = printout.Pages();
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<TPrintLine>& lines = pages[0].lines;
    ASSERT_GE(lines.size(), 7u);
    EXPECT_TRUE(lines[0].header);
    ASSERT_EQ(lines[0].runs.size(), 1u);
    EXPECT_EQ(lines[0].runs[0].text, header);
    EXPECT_TRUE(lines[1].header);
    EXPECT_TRUE(lines[1].runs.empty());
    EXPECT_FALSE(lines[2].header);
    ASSERT_EQ(lines[2].runs.size(), 1u);
    EXPECT_EQ(lines[2].runs[0].text, "first line");
    ASSERT_EQ(lines[3].runs.size(), 1u);
    EXPECT_EQ(lines[3].runs[0].text, "indented");
    EXPECT_GT(lines[3].runs[0].x, 0); // at the first tab stop
    // The long line goes on over several printed lines, nothing lost.
    std::string joined;
    std::size_t k = 4;
    for (; k + 1 < lines.size(); ++k) {
        ASSERT_EQ(lines[k].runs.size(), 1u);
        EXPECT_EQ(lines[k].runs[0].x, 0);
        joined += lines[k].runs[0].text;
    }
    EXPECT_GE(k - 4, 2u) << "the long line was not wrapped";
    EXPECT_EQ(joined, longLine);
    EXPECT_EQ(lines.back().runs[0].text, "last");
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_GT(lines[i].y, lines[i - 1].y);

    // The PostScript file shows the same pieces of text, as PostScript
    // strings (a backslash or parenthesis escaped with a backslash).
    auto psString = [](const std::string& text) {
        std::string out = "(";
        for (char ch : text) {
            if (ch == '\\' || ch == '(' || ch == ')') out += '\\';
            out += ch;
        }
        return out + ")";
    };
    const std::string out = ReadFile(ps);
    ASSERT_FALSE(out.empty());
    for (const std::string& piece : {std::string("first line"), std::string("indented"), lines[4].runs[0].text,
                                     lines[5].runs[0].text, std::string("last")})
        EXPECT_NE(out.find(psString(piece)), std::string::npos) << piece;
    EXPECT_NE(out.find(psString(header)), std::string::npos) << header;
    EXPECT_EQ(out.find("%%Page: 2"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Files that are not documents

#ifndef _WIN32
// (named pipes of the file system exist on POSIX systems only)
TEST_F(TDocumentsWindow, FifoOrDeviceThroughOpenAndInsertTextIsRefused)
{
    const std::string pipe = Path("pipe.html");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    WriteFile(Path("page.html"), "<p>kept</p>");
    TfrmMain* f = StartMain({Path("page.html")});
    std::string message, caption;
    // With no writer, opening the FIFO would wait for one for good.
    wxTEST_DIALOG(f->RunCommand(cmdFileOpen), ChooseFile(pipe), Box(wxID_OK, &message, &caption));
    EXPECT_EQ(message, pipe + " is not a regular file and cannot be opened.");
    EXPECT_EQ(caption, "Error");
    EXPECT_EQ(Text(f), "<p>kept</p>");
    EXPECT_EQ(f->Documents().Path(), Path("page.html"));
    // Insert Text: the FIFO, and a device that would never end.
    for (const std::string& path : {pipe, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        message.clear();
        wxTEST_DIALOG(f->RunCommand(cmdInsertTextFromFile), ChooseFile(path), Box(wxID_OK, &message));
        EXPECT_EQ(message, path + " is not a regular file and cannot be opened.");
        EXPECT_EQ(Text(f), "<p>kept</p>");
        EXPECT_FALSE(f->Body()->IsModifiedFlag());
    }
    // The same FIFO as a recent file.
    StoreRecent({pipe});
    f->Documents().ShowRecentFiles();
    message.clear();
    wxTEST_DIALOG(f->RunCommand(cmdMru1), Box(wxID_OK, &message));
    EXPECT_EQ(message, pipe + " is not a regular file and cannot be opened.");
    EXPECT_EQ(Text(f), "<p>kept</p>");
}
#endif

#ifndef _WIN32
// (named pipes of the file system exist on POSIX systems only)
TEST_F(TDocumentsWindow, FolderOrFifoOnTheCommandLineIsNotRegular)
{
    ASSERT_EQ(mkfifo(Path("pipe.html").c_str(), 0600), 0);
    wxFileName::Mkdir(Wx(Path("site")), 0700);
    for (const char* name : {"pipe.html", "site"}) {
        SCOPED_TRACE(name);
        const std::string path = Path(name);
        std::remove((dataDir_ + "/err.txt").c_str());
        std::string message;
        TfrmMain* f = nullptr;
        wxTEST_DIALOG(f = StartMain({path}), Box(wxID_OK, &message));
        EXPECT_EQ(message, path + " is not a regular file and cannot be opened.");
        EXPECT_EQ(Text(f), "");
        EXPECT_EQ(f->Documents().Path(), "");
        const std::string log = ReadFile(dataDir_ + "/err.txt");
        const std::string entry = "formCreate: failed to open " + path + " (passed on command line)\r\r\n";
        EXPECT_EQ(log.size(), 20 + entry.size()) << log;
        EXPECT_NE(log.find(entry), std::string::npos) << log;
        DestroyMain();
    }
}
#endif

// A file the user did not change is never written back differently, however
// short it is.
TEST_F(TDocumentsWindow, OneAndTwoByteDocumentsLoadWholeAndSaveUnchanged)
{
    for (const std::string bytes : {"x", "<p", "\r\n", "\xE9"}) {
        SCOPED_TRACE(bytes);
        const std::string path = Path("short.html");
        WriteFile(path, bytes);
        TfrmMain* f = StartMain({path});
        EXPECT_EQ(f->Body()->GetLength(), bytes == "\xE9" ? 2 : static_cast<long>(bytes.size()));
        EXPECT_FALSE(f->Body()->IsModifiedFlag());
        NO_DIALOG(f->RunCommand(cmdFileSave));
        EXPECT_EQ(ReadFile(path), bytes);
        // Through the Open dialog too.
        WriteFile(Path("other.html"), bytes);
        wxTEST_DIALOG(f->RunCommand(cmdFileOpen), ChooseFile(Path("other.html")));
        NO_DIALOG(f->RunCommand(cmdFileSave));
        EXPECT_EQ(ReadFile(Path("other.html")), bytes);
        DestroyMain();
    }
}

// ---------------------------------------------------------------------------
// The settings file

#ifndef _WIN32
// (the settings file; Windows keeps the settings in the registry)
TEST_F(TDocumentsWindow, OversizeSettingsFileIsRefusedAndNeverWritten)
{
    const std::string file = TRegistryKey::RootFilePath(TRegRoot::CurrentUser);
    wxFileName::Mkdir(Wx(configDir_ + "/quillet"), 0700, wxPATH_MKDIR_FULL);
    std::string big = "[Software\\\\Brightfold\\\\Quillet\\\\window]\nwidth=900\n";
    big.resize((16u << 20) + 1, ';');
    WriteFile(file, big);
    std::string message, caption;
    TfrmMain* f = nullptr;
    wxTEST_DIALOG(f = StartMain(), Box(wxID_OK, &message, &caption));
    EXPECT_EQ(message, "The settings file " + file +
                           " is larger than 16 MB. Quillet runs on its default settings and does not "
                           "change that file.");
    EXPECT_EQ(caption, "Warning");
    EXPECT_EQ(f->GetSize().GetWidth(), 639); // the default, not the file's 900
    const std::string log = ReadFile(dataDir_ + "/err.txt");
    EXPECT_EQ(log.find("formCreate: "), log.rfind("formCreate: ")) << log;
    EXPECT_NE(log.find("formCreate: " + message + "\r\r\n"), std::string::npos) << log;
    // Settings written during the run and at close stay in memory only.
    {
        TSettingsStore s;
        s.WriteString("user", "name", "Ann");
        EXPECT_EQ(s.ReadString("user", "name", ""), "Ann");
    }
    CloseMain();
    EXPECT_TRUE(ReadFile(file) == big);
}
#endif

#ifndef _WIN32
// (the settings file; Windows keeps the settings in the registry)
TEST_F(TDocumentsWindow, FifoAsTheSettingsFileDoesNotHoldUpTheStart)
{
    const std::string file = TRegistryKey::RootFilePath(TRegRoot::CurrentUser);
    wxFileName::Mkdir(Wx(configDir_ + "/quillet"), 0700, wxPATH_MKDIR_FULL);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    std::string message;
    wxTEST_DIALOG(StartMain(), Box(wxID_OK, &message));
    EXPECT_EQ(message, file + " is not a regular file and cannot be opened. Quillet runs on its default settings.");
    CloseMain();
    struct stat st;
    ASSERT_EQ(lstat(file.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    unlink(file.c_str());
}
#endif

// The quick test for a long line agrees with measuring every line.
TEST(TBodyLines, HasLineLongerThanAgreesWithTheLongestLine)
{
    const std::vector<std::string> texts = {
        "",        "a",           "abc",      "ab\r\ncd",   "abc\r\n",        "ab\rcd\r",
        "ab\rcde", "ab\ncd\nefg", "\r\n\r\n", "\n\n\nabcd", "abcd\r\n\r\nab", "a\r\r\nbcd\n\rxy",
        "abcdef",
    };
    for (const std::string& t : texts)
        for (std::size_t limit = 0; limit <= 6; ++limit)
            EXPECT_EQ(TBody::HasLineLongerThan(t, limit), TBody::LongestLineBytes(t) > limit)
                << "text \"" << t << "\", limit " << limit;
}

// A document with a line of megabytes keeps the caret lit: every blink would
// redraw the whole line. The next ordinary document blinks again.
TEST_F(TDocumentsWindow, CaretStaysLitOnALineOfMegabytes)
{
    TfrmMain* f = StartMain();
    const int blink = f->Body()->GetCaretPeriod();
    ASSERT_GT(blink, 0);
    WriteFile(Path("one-line.html"), "<p>" + std::string(TBody::kSteadyCaretLineBytes, 'x') + "</p>\r\n<p>end</p>");
    wxTEST_DIALOG(f->RunCommand(cmdFileOpen), ChooseFile(Path("one-line.html")));
    EXPECT_EQ(f->Body()->GetCaretPeriod(), 0);
    WriteFile(Path("lines.html"), "<p>short</p>\r\n<p>lines</p>\r\n");
    wxTEST_DIALOG(f->RunCommand(cmdFileOpen), ChooseFile(Path("lines.html")));
    EXPECT_EQ(f->Body()->GetCaretPeriod(), blink);
}
