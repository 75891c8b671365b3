/*
 * Starts new documents, makes the quick page and inserts the update stamp. NewDocument and the
 * dialog TfrmNew pass nothing directly: the dialog leaves its answers in the settings store, and
 * they are read afterwards from the store and the frame's preferences. Text is built first as one
 * string with the editor's own line breaks and then loaded, except that a custom template or an
 * existing quick page is loaded straight from its file. Loading comes before the modified flag is
 * settled, because that flag decides whether closing asks about saving.
 */
#include "generate/TGenerateCommands.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "app/core/DocumentRules.h"
#include "app/core/PreferenceDefaults.h"
#include "app/core/Preferences.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/TfrmOptions.h"
#include "app/WxText.h"
#include "dialogs/TfrmFrame.h"
#include "generate/core/QuickPage.h"
#include "generate/core/Templates.h"
#include "generate/TfrmNew.h"
#include "generate/core/UpdateStamp.h"
#include "platform/Paths.h"

namespace {
const char* const kCustomMissing = "The file you specified as a custom template does not exist!";
const char* const kFillUserInfo = "You haven't filled out the user information yet, would you like to now?";
const char* const kOverwriteQuickPage = "Overwrite the previous Quick-Page?";
} // namespace

std::string QuickPagePath() { return ProgramDataFolder() + kQuickPageFile; }

// The handlers capture this, so the object must live as long as frame_ can still send it commands.
TGenerateCommands::TGenerateCommands(TMainFrame& frame, TDocumentRole& documents, TColoringRole& coloring,
                                     TEditRole& editing)
    : TFramePart(frame), documents_(documents), coloring_(coloring), editing_(editing)
{
    frame_.BindCommand(cmdInsertUpdateStamp, [this] { UpdateStamp1Click(); });
    frame_.BindCommand(cmdToolsQuickPage, [this] { FileQPageClick(); });
    frame_.BindCommand(cmdToolsOptions, [this] { ToolsOptionsClick(); });
}

void TGenerateCommands::ToolsOptionsClick() { ShowOptionsDialog(frame_); }

// ---------------------------------------------------------------------------
// File > New

void TGenerateCommands::NewDocument()
{
    using namespace QuilletSettings;
    TBody& body = frame_.Editor();
    editing_.ClearSearchTexts();
    frame_.SetDocumentTitle(kUntitledName);
    bool useDialog;
    {
        // The inner block ends this store's life before the dialog opens and creates one of its
        // own.
        TSettingsStore s;
        useDialog = s.ReadBool(kUserUseNewDialog);
    }
    if (useDialog) {
        TfrmNew dlg(&frame_.Window());
        // The result is not needed here: on anything but OK the dialog stores template number 0,
        // which leads to the blank case of the switch below.
        dlg.ShowModal();
    }
    // Has to follow the dialog, which writes its choices to the settings store. The template
    // number, image, declaration and custom path used below come from the preferences.
    frame_.ApplyPreferences();
    const TPreferences& p = frame_.Prefs();
    TTemplateSettings t;
    t.lowerCase = p.lowerCaseTags;
    t.useDefault = p.useDefaultDocument;
    t.bgImage = p.bgImage;
    t.dtd = p.dtd;
    {
        // The five colours are read directly from the store, under the same keys that TfrmNew
        // writes.
        TSettingsStore s;
        t.colors.background = s.ReadString(kDocumentBgColor);
        t.colors.text = s.ReadString(kDocumentTextColor);
        t.colors.link = s.ReadString(kDocumentLinkColor);
        t.colors.vlink = s.ReadString(kDocumentVLinkColor);
        t.colors.alink = s.ReadString(kDocumentALinkColor);
    }
    const std::string lb = body.LineBreak();
    std::string text;
    // Becomes true only when DoCustom has already put a file into the editor.
    bool loaded = false;
    switch (TemplateKindOf(p.templateNumber)) {
    case TTemplateKind::Normal: text = NormalTemplateText(t, lb); break;
    case TTemplateKind::Frames: {
        text = FramesTemplateHead(t, lb);
        // The frameset goes where the caret is: at the end of the text.
        TfrmFrame dlg(&frame_.Window(), t.lowerCase);
        if (dlg.ShowModal() == wxID_OK) text += ConvertLineBreaks(dlg.Result().text, lb);
        // Runs after Cancel in the frame dialog too; the head is then finished with no frameset
        // added.
        FinishFramesTemplate(text, t.lowerCase, lb);
        break;
    }
    case TTemplateKind::Custom: loaded = DoCustom(p.customFile); break;
    default: break; // blank, or a number no template has
    }
    // After a successful DoCustom, text is still empty, and loading it would wipe out the template
    // just read. After a failed one, the same empty text gives a blank document.
    if (!loaded) body.LoadText(text);
    body.SetSelStart(0);
    body.SetFocus();
    editing_.ApplyEditorFont();
    // The starter text is not a change of the user's: an untouched new
    // document closes without the save-changes question.
    body.ClearModifiedFlag();
    frame_.UpdateStatusBar();
    if (p.colorize) coloring_.ColorizeAll();
}

// An empty path is treated like a missing file. For an existing file the result is that of
// LoadDocumentFile, so false can also mean that loading failed, without the message and log entry
// made here.
bool TGenerateCommands::DoCustom(const std::string& path)
{
    if (!path.empty() && wxFileName::FileExists(Wx(path))) return documents_.LoadDocumentFile(path);
    wxMessageBox(kCustomMissing, "Information", wxOK | wxICON_INFORMATION, &frame_.Window());
    frame_.LogError("DoCustom: failed to open " + path + " as new document template.");
    return false;
}

// ---------------------------------------------------------------------------
// The quick page

void TGenerateCommands::FileQPageClick()
{
    TBody& body = frame_.Editor();
    // The page replaces the editor's text, so unsaved work is asked about first.
    if (!documents_.QuerySaveChanges(SaveChangesQuestion(TSaveQuestionAsker::New, frame_.DocumentNameFromTitle())))
        return;
    std::string name;
    {
        TSettingsStore s;
        name = s.ReadString(QuilletSettings::kUserName);
    }
    // Answering No does not stop the command; the page is then made from whatever the preferences
    // hold.
    if (QuickPageNeedsUserInfo(name) &&
        wxMessageBox(kFillUserInfo, "Confirm", wxYES_NO | wxICON_QUESTION, &frame_.Window()) == wxYES)
        ShowOptionsDialog(frame_, kShowTabUserInfo);

    const std::string target = QuickPagePath();
    // Stays true when there is no earlier page. Otherwise Yes replaces that page, No loads it into
    // the editor instead, and Cancel leaves the text alone and only moves the caret to the start.
    bool generate = true;
    if (wxFileName::FileExists(Wx(target))) {
        const int answer =
            wxMessageBox(kOverwriteQuickPage, "Confirm", wxYES_NO | wxCANCEL | wxICON_QUESTION, &frame_.Window());
        if (answer == wxCANCEL) {
            body.SetSelStart(0);
            return;
        }
        generate = answer == wxYES;
    }
    {
        // Lasts to the end of this block, so the pointer is normal again before colouring and on
        // the early return.
        wxBusyCursor hourglass;
        if (generate) {
            // Fetched only now, since the options dialog may have been open a moment ago.
            const TPreferences& p = frame_.Prefs();
            TQuickPageInfo info;
            info.name = p.userName;
            info.address = p.address;
            info.phone = p.phone;
            info.fax = p.fax;
            info.mail = p.mail;
            info.url = p.url;
            // One reading of the clock serves both fields, so a page made at midnight on New
            // Year's Eve cannot show the year of one day and the date of the other.
            const TDateTime now = LocalNow();
            info.year = FormatLocalDate("yyyy", now);
            info.longDate = FormatLocalDate("dddddd", now);
            info.homePage = QuilletDefaults::kHomePage;
            documents_.ClearDocument();
            body.LoadText(QuickPageText(info, p.lowerCaseTags, body.LineBreak()));
        } else if (!documents_.LoadDocumentFile(target)) {
            return; // reported; the editor keeps its text
        }
        body.SetSelStart(0);
    }
    if (frame_.Prefs().colorize) coloring_.ColorizeAll();
    // Lets waiting events such as repaints run before the file is written; with true, a nested
    // call returns quietly instead of raising an assertion.
    wxTheApp->Yield(true);
    // Written also after No, which puts the loaded text back.
    const bool written = documents_.WriteDocumentFile(target);
    // The page is kept in quick.html; the document itself has no name, so
    // that a later Save asks for one.
    documents_.SetPath("");
    // The shell is given the page only when it reached the disk. After a failed write the text is
    // marked as changed, so that it is not taken for saved.
    if (written) {
        body.ClearModifiedFlag();
        frame_.OpenInShell(target);
    } else {
        body.MarkModified();
    }
    frame_.UpdateStatusBar();
}

// ---------------------------------------------------------------------------
// Insert > Update Stamp

void TGenerateCommands::UpdateStamp1Click()
{
    // Format and lead-in are read from the store at each stamp, while the suffix and the page text
    // choice come from the preferences.
    long format;
    std::string leadIn;
    {
        TSettingsStore s;
        format = s.ReadInteger(QuilletSettings::kUserTimeFormat);
        leadIn = s.ReadString(QuilletSettings::kUserStampLeadIn);
    }
    const TPreferences& p = frame_.Prefs();
    const std::string time = StampTime(format, LocalNow(), CurrentDateLocale());
    // No colouring pass follows: the stamp is text, not markup of the program's.
    frame_.Editor().ReplaceSelUtf8(UpdateStampText(leadIn, time, p.stampSuffix, p.stampAsPageText));
}
