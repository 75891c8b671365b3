// The anchor, e-mail, image, style-sheet and refresh dialogs and the
// keywords, generator and script commands, driven through the main window.
#include "StrictDialogs.h"
#include "WindowFixture.h"

#ifndef _WIN32
#include <fnmatch.h>
#endif
#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/palette.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "platform/FileFilter.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/WxText.h"
#include "dialogs/TfrmEMail.h"
#include "dialogs/TfrmImage.h"
#include "dialogs/TfrmLink.h"
#include "dialogs/TfrmMeta.h"
#include "dialogs/TfrmStyle.h"
#include "platform/UserName.h"

namespace {

// Whether the first group of a dialog filter shows `name`, matched as the
// GTK file chooser matches: case-sensitively, with character classes.
bool FilterListsFile(const wxString& wildcard, const char* name)
{
    // A filter reads "description|patterns|description|patterns", so parts[1] holds the patterns
    // of the first group. The 0 turns off wxSplit's escape character, which would otherwise be the
    // backslash.
    const wxArrayString parts = wxSplit(wildcard, '|', 0);
    if (parts.size() < 2) return false;
    for (const wxString& pattern : wxSplit(parts[1], ';', 0))
#ifdef _WIN32
        // The common dialog matches without regard to case.
        if (wxMatchWild(pattern.Lower(), wxString::FromUTF8(name).Lower(), false)) return true;
#else
        // fnmatch returns 0 for a match. A pattern such as "*.[gG][iI][fF]" accepts "Logo.GIF"
        // here, while a plain "*.gif" does not.
        if (fnmatch(pattern.utf8_str(), name, 0) == 0) return true;
#endif
    return false;
}

// Makes an own copy, so the string still holds the old text after a later edit.
std::string Text(TfrmMain* f) { return std::string(f->Body()->TextView()); }

} // namespace

// Fixture for tests that run a command in the main window and compare the whole editor text
// afterwards. StartWith opens the window once; a test that loops over cases calls Reset, or loads
// the text itself, to begin each case afresh in the same window.
class TElementDialogsWindow : public TWindowTest {
protected:
    // Starts the window with `text` in the editor and [selStart, +selLength) selected.
    TfrmMain* StartWith(const std::string& text, long selStart, long selLength)
    {
        TfrmMain* f = StartMain();
        Reset(f, text, selStart, selLength);
        return f;
    }
    static void Reset(TfrmMain* f, const std::string& text, long selStart, long selLength)
    {
        // The text goes in first because the selection is given in offsets of the new text.
        f->Body()->LoadText(text);
        f->Body()->SelectRange(selStart, selLength);
    }
};

// All eight commands are looked up in the menu, but only the four insert commands are expected to
// have a tool button.
TEST_F(TElementDialogsWindow, CommandsAreEnabledWithTheirToolButtons)
{
    TfrmMain* f = StartMain();
    for (int id : {cmdInsertAnchor, cmdInsertEmail, cmdInsertImage, cmdInsertStyleSheet, cmdSpecialScript,
                   cmdSpecialMetaKeywords, cmdSpecialMetaGenerator, cmdSpecialMetaRefresh})
        EXPECT_TRUE(f->MenuItem(id)->IsEnabled()) << id;
    for (int id : {cmdInsertAnchor, cmdInsertEmail, cmdInsertImage, cmdInsertStyleSheet}) {
        // ToolEnabled is asked only once the button is known to exist.
        ASSERT_NE(f->Tool(id), nullptr) << id;
        EXPECT_TRUE(f->ToolEnabled(id)) << id;
    }
}

// Each dialog opens from its shortcut and from its tool button; a dialog
// that is cancelled leaves the text alone.
TEST_F(TElementDialogsWindow, ShortcutsAndToolButtonsOpenTheDialogs)
{
    // Selects the "b", so that the checks below can tell whether a cancelled dialog disturbed the
    // selection.
    TfrmMain* f = StartWith("abc", 1, 1);
    struct Case {
        const char* name;
        int command;
        int key;
        int modifiers;
    };
    wxUIActionSimulator sim;
    // The editor gets the focus first so that the key goes to the main window. The simulator only
    // hands the key to the system, so its events must be handled before this returns: the dialog
    // has to come up while wxTEST_DIALOG is still watching.
    auto press = [&](int key, int modifiers) {
        f->Body()->SetFocus();
        Pump(20);
        sim.Char(key, modifiers);
        Pump(50);
    };
    const std::vector<Case> cases = {
        {"anchor", cmdInsertAnchor, 'a', wxMOD_CONTROL | wxMOD_SHIFT},
        {"e-mail", cmdInsertEmail, 'e', wxMOD_CONTROL},
        {"image", cmdInsertImage, 'g', wxMOD_CONTROL},
        {"style sheet", cmdInsertStyleSheet, 'y', wxMOD_ALT | wxMOD_SHIFT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int shown = 0;
        // Takes the base class, so the same lambda can answer all four dialog types, and counts
        // how often it was asked.
        auto cancel = [&shown](wxDialog*) {
            ++shown;
            return wxID_CANCEL;
        };
        auto viaKey = [&] { press(c.key, c.modifiers); };
        // A failed ASSERT leaves only this lambda, not the test; the dialog that then fails to
        // appear is reported as well.
        auto viaButton = [&] {
            ASSERT_NE(f->Tool(c.command), nullptr);
            f->ClickTool(c.command);
        };
        // The expected dialog type is a template argument and has to be known when compiling, so
        // each command needs its own branch.
        switch (c.command) {
        case cmdInsertAnchor:
            wxTEST_DIALOG(viaKey(), TAnswer<TfrmLink>(cancel));
            wxTEST_DIALOG(viaButton(), TAnswer<TfrmLink>(cancel));
            break;
        case cmdInsertEmail:
            wxTEST_DIALOG(viaKey(), TAnswer<TfrmEMail>(cancel));
            wxTEST_DIALOG(viaButton(), TAnswer<TfrmEMail>(cancel));
            break;
        case cmdInsertImage:
            wxTEST_DIALOG(viaKey(), TAnswer<TfrmImage>(cancel));
            wxTEST_DIALOG(viaButton(), TAnswer<TfrmImage>(cancel));
            break;
        // Only the style sheet command is left for this branch; a new row in the table with
        // another dialog needs a case of its own.
        default:
            wxTEST_DIALOG(viaKey(), TAnswer<TfrmStyle>(cancel));
            wxTEST_DIALOG(viaButton(), TAnswer<TfrmStyle>(cancel));
            break;
        }
        // One showing came from the shortcut and one from the tool button.
        EXPECT_EQ(shown, 2);
        EXPECT_EQ(Text(f), "abc");
        EXPECT_EQ(f->Body()->SelStart(), 1);
        EXPECT_EQ(f->Body()->SelLength(), 1);
    }
}

TEST_F(TElementDialogsWindow, AnchorDialogReplacesTheSelectionInOneUndoStep)
{
    struct Case {
        const char* name;
        bool lowerCase;
        bool events;
        std::string address, target;
        std::string expected; // the whole text afterwards
    };
    // The third row shows what the upper-case setting reaches: tag and attribute names and the
    // status text, but not the address, "window.status" or the visible text. In lower case the
    // event attribute keeps its mixed spelling.
    const std::vector<Case> cases = {
        {"plain", true, false, "a.html", "", "Go <a href=\"a.html\">Home Page</a> now"},
        {"target and events", true, true, "a.html", "Main",
         "Go <a href=\"a.html\" target=\"Main\" OnMouseOver=\"window.status='Home Page'\">Home Page</a> now"},
        {"upper case with events", false, true, "a.html", "",
         "Go <A HREF=\"a.html\" ONMOUSEOVER=\"window.status='HOME PAGE'\">Home Page</A> now"},
    };
    TfrmMain* f = StartMain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Selects "Home Page", the nine characters from offset 3, which the dialog should offer as
        // the description.
        Reset(f, "Go Home Page now", 3, 9);
        // Both settings have to be in place before the command runs, as the finished tag depends
        // on them.
        f->Prefs().lowerCaseTags = c.lowerCase;
        f->Prefs().eventsInTags = c.events;
        // The lambda's result is taken as the dialog's answer. Returning wxID_OK accepts the
        // fields directly; tests that want the checks behind the OK button call its handler
        // themselves.
        wxTEST_DIALOG(f->RunCommand(cmdInsertAnchor), TAnswer<TfrmLink>([&](TfrmLink* d) {
                          EXPECT_EQ(d->GetTitle(), kAnchorCaption);
                          // The address opens as "http://" with the caret after it, nothing selected.
                          EXPECT_EQ(d->txtAddr->GetValue(), kAnchorAddr.initial);
                          EXPECT_EQ(d->txtAddr->GetInsertionPoint(), kAnchorAddrCaret);
                          long from = -1, to = -1;
                          d->txtAddr->GetSelection(&from, &to);
                          // Equal ends mean a caret without a selection.
                          EXPECT_EQ(from, to);
                          EXPECT_EQ(d->txtAddr->GetToolTipText(), kAnchorAddr.hint);
                          EXPECT_EQ(d->txtDesc->GetValue(), "Home Page");
                          EXPECT_EQ(d->txtTarget->GetValue(), "");
                          // The default item is what Enter presses, and wxID_CANCEL is the button
                          // that Escape triggers in a wxDialog.
                          EXPECT_EQ(d->GetDefaultItem(), d->OkButton());
                          EXPECT_EQ(d->CancelButton()->GetId(), wxID_CANCEL);
                          d->txtAddr->SetValue(c.address);
                          d->txtTarget->SetValue(c.target);
                          return wxID_OK;
                      }));
        EXPECT_EQ(Text(f), c.expected);
        EXPECT_EQ(f->Body()->SelLength(), 0);
        // The caret belongs right behind the closing tag. In the first case the text is 37
        // characters long and the caret is at 33.
        EXPECT_EQ(f->Body()->SelStart(), static_cast<long>(c.expected.size() - 4)); // before " now"
        // A single Undo must bring back the selected words and remove the tag together; if
        // deleting and inserting were two steps, the text would be left without "Home Page".
        f->Body()->Undo();
        EXPECT_EQ(Text(f), "Go Home Page now") << "one undo step";
    }
}

TEST_F(TElementDialogsWindow, AnchorWarningsKeepTheDialogOpenWithItsFields)
{
    TfrmMain* f = StartWith("xy", 2, 0);
    std::vector<TSeenBox> boxes(2);
    // Both start as true, so the checks below fail if the lambda never gets to set them.
    bool ended[2] = {true, true};
    wxTEST_DIALOG(f->RunCommand(cmdInsertAnchor), TAnswer<TfrmLink>([&](TfrmLink* d) {
                      d->txtAddr->SetValue("");
                      d->txtDesc->SetValue("Home");
                      // The handler returns false when it has shown a warning and kept the dialog
                      // open. The return code then stays 0, as nothing has ended the dialog.
                      ended[0] = d->btnOKClick();
                      EXPECT_EQ(d->GetReturnCode(), 0);
                      d->txtAddr->SetValue("a.html");
                      d->txtDesc->SetValue("");
                      // The address is filled in by now, so this attempt gets past the first check
                      // and meets the one for the description.
                      ended[1] = d->btnOKClick();
                      EXPECT_EQ(d->txtAddr->GetValue(), "a.html") << "fields stay as they were";
                      // Fixed, OK ends the dialog.
                      d->txtDesc->SetValue("Home");
                      EXPECT_TRUE(d->btnOKClick());
                      EXPECT_EQ(d->GetReturnCode(), wxID_OK);
                      return d->GetReturnCode();
                  }),
                  Box(wxID_OK, boxes[0]), Box(wxID_OK, boxes[1]));
    // The two boxes were expected in the order in which they come up: missing address first, then
    // missing description.
    EXPECT_FALSE(ended[0]);
    EXPECT_FALSE(ended[1]);
    EXPECT_EQ(boxes[0].text, kAnchorNoAddress);
    EXPECT_EQ(boxes[1].text, kAnchorNoDescription);
    for (const TSeenBox& b : boxes) {
        EXPECT_EQ(b.caption, "Warning");
        EXPECT_TRUE(b.style & wxICON_WARNING);
        // The box offers no choice, only OK.
        EXPECT_EQ(b.style & (wxYES_NO | wxCANCEL), 0);
    }
    // The tag is built from the corrected fields and goes in at the caret, behind "xy".
    EXPECT_EQ(Text(f), "xy<a href=\"a.html\">Home</a>");
}

TEST_F(TElementDialogsWindow, CancelInsertsNothing)
{
    TfrmMain* f = StartWith("keep this", 0, 4);
    // Each of the five dialogs gets a filled field before it is cancelled, so a command that
    // ignored the answer would have something to insert.
    wxTEST_DIALOG(f->RunCommand(cmdInsertAnchor), TAnswer<TfrmLink>([](TfrmLink* d) {
                      d->txtAddr->SetValue("a.html");
                      return wxID_CANCEL;
                  }));
    wxTEST_DIALOG(f->RunCommand(cmdInsertEmail), TAnswer<TfrmEMail>([](TfrmEMail* d) {
                      d->txtAddress->SetValue("me@example.com");
                      return wxID_CANCEL;
                  }));
    wxTEST_DIALOG(f->RunCommand(cmdInsertImage), TAnswer<TfrmImage>([](TfrmImage* d) {
                      d->txtImage->SetValue("logo.gif");
                      return wxID_CANCEL;
                  }));
    wxTEST_DIALOG(f->RunCommand(cmdInsertStyleSheet), TAnswer<TfrmStyle>([](TfrmStyle* d) {
                      d->txtStyle->SetValue("main.css");
                      return wxID_CANCEL;
                  }));
    wxTEST_DIALOG(f->RunCommand(cmdSpecialMetaRefresh), TAnswer<TfrmMeta>([](TfrmMeta* d) {
                      d->txtUrl->SetValue("next.html");
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(Text(f), "keep this");
    // Loading the text in StartWith counts neither as a change nor as an undo step, so a modified
    // flag or an undo step could only come from one of the commands.
    EXPECT_FALSE(f->Body()->IsModifiedFlag());
    EXPECT_FALSE(f->Body()->CanUndo());
}

TEST_F(TElementDialogsWindow, EMailDialogTakesTheSelectionAndAcceptsEmptyFields)
{
    TfrmMain* f = StartWith("Write Me", 0, 8);
    wxTEST_DIALOG(f->RunCommand(cmdInsertEmail), TAnswer<TfrmEMail>([](TfrmEMail* d) {
                      EXPECT_EQ(d->GetTitle(), kEMailCaption);
                      EXPECT_EQ(d->txtAddress->GetValue(), "");
                      EXPECT_EQ(d->txtDesc->GetValue(), "Write Me");
                      EXPECT_EQ(d->txtDesc->GetToolTipText(), kEMailDesc.hint);
                      d->txtAddress->SetValue("Me@Example.com");
                      return wxID_OK;
                  }));
    // The address keeps its capitals although the tags are in lower case, and the selection is
    // replaced by the anchor around it.
    EXPECT_EQ(Text(f), "<a href=\"mailto:Me@Example.com\">Write Me</a>");

    // Empty fields give no warning: OK ends the dialog and the bare anchor goes in.
    f->Prefs().lowerCaseTags = false;
    f->Body()->LoadText("x");
    // Puts the caret before the "x", so the anchor must appear in front of it.
    f->Body()->SetSelStart(0);
    // The box is expected as optional: should a warning come up after all, it is counted here and
    // reported by the check on count.
    TSeenBox none;
    wxTEST_DIALOG(f->RunCommand(cmdInsertEmail), TAnswer<TfrmEMail>([](TfrmEMail* d) {
                      EXPECT_TRUE(d->Button1Click());
                      return d->GetReturnCode();
                  }),
                  Box(wxID_OK, none).Optional());
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(Text(f), "<A HREF=\"mailto:\"></A>x");
}

TEST_F(TElementDialogsWindow, ImageDialogBuildsTheTagFromItsFields)
{
    // Selects only "old", so the brackets show that nothing outside the selection is touched.
    TfrmMain* f = StartWith("[old]", 1, 3);
    f->Prefs().lowerCaseTags = false;
    wxTEST_DIALOG(f->RunCommand(cmdInsertImage), TAnswer<TfrmImage>([](TfrmImage* d) {
                      EXPECT_EQ(d->GetTitle(), kImageCaption);
                      EXPECT_EQ(d->txtImage->GetValue(), "");
                      EXPECT_FALSE(d->chkLink->GetValue());
                      EXPECT_EQ(d->txtLink->GetValue(), kImageLink.initial);
                      EXPECT_EQ(d->txtAlt->GetValue(), kImageAlt.initial);
                      EXPECT_EQ(d->txtUSEMAP->GetValue(), kImageUseMap.initial);
                      // The list is compared by its length and one sample entry, which also
                      // catches a changed order.
                      EXPECT_EQ(d->cmbBorder->GetCount(), kImageBorderItems.size());
                      EXPECT_EQ(d->cmbBorder->GetValue(), "");
                      EXPECT_EQ(d->cmbAlign->GetCount(), kImageAlignItems.size());
                      EXPECT_EQ(d->cmbAlign->GetString(6), kImageAlignItems[6]);
                      EXPECT_EQ(d->cmbAlign->GetValue(), "");
                      EXPECT_EQ(d->btnImage->GetToolTipText(), kImageBrowse.hint);
                      EXPECT_FALSE(d->imPreview->HasPicture());

                      d->txtImage->SetValue("pics/Logo.gif");
                      // A key typed into the link field ticks the link box.
                      d->txtLink->SetValue("http://example.com/");
                      // The event is handed straight to the field's handlers. This needs neither
                      // the focus nor a visible window, and the box can be checked as soon as
                      // ProcessEvent returns.
                      wxKeyEvent key(wxEVT_CHAR);
                      key.m_keyCode = 'x';
                      key.m_uniChar = 'x';
                      key.SetEventObject(d->txtLink);
                      d->txtLink->GetEventHandler()->ProcessEvent(key);
                      EXPECT_TRUE(d->chkLink->GetValue());
                      // The width is taken as text, so a percentage reaches the tag unchanged.
                      d->txtWidth->SetValue("50%");
                      d->cmbAlign->SetSelection(1); // "Left"
                      d->chkUSEMAP->SetValue(true);
                      d->txtUSEMAP->SetValue("#nav");
                      return wxID_OK;
                  }));
    // The link encloses the image, and fields left empty, here height and border, give no
    // attribute. Upper case reaches the names and the align value, while the paths, the
    // alternative text and the map name keep their case.
    EXPECT_EQ(Text(f), "[<A HREF=\"http://example.com/\"><IMG SRC=\"pics/Logo.gif\" WIDTH=\"50%\" ALIGN=\"LEFT\" "
                       "ALT=\"Image Loading...\" USEMAP=\"#nav\"></A>]");
    // The anchor and the image go in together, so one Undo removes both and restores "old".
    f->Body()->Undo();
    EXPECT_EQ(Text(f), "[old]");
}

TEST_F(TElementDialogsWindow, ImageWarningsKeepTheDialogOpen)
{
    TfrmMain* f = StartWith("", 0, 0);
    std::vector<TSeenBox> boxes(2);
    wxTEST_DIALOG(f->RunCommand(cmdInsertImage), TAnswer<TfrmImage>([](TfrmImage* d) {
                      // No image has been named yet, which gives the first warning.
                      EXPECT_FALSE(d->btnOKClick());
                      d->txtImage->SetValue("map.gif");
                      d->chkISMAP->SetValue(true);
                      d->chkUSEMAP->SetValue(true);
                      // An image is set now, but the two kinds of map exclude each other, which
                      // gives the second warning.
                      EXPECT_FALSE(d->btnOKClick());
                      EXPECT_EQ(d->GetReturnCode(), 0);
                      // Clearing one of the two boxes is enough to make the same fields
                      // acceptable.
                      d->chkUSEMAP->SetValue(false);
                      EXPECT_TRUE(d->btnOKClick());
                      return d->GetReturnCode();
                  }),
                  Box(wxID_OK, boxes[0]), Box(wxID_OK, boxes[1]));
    EXPECT_EQ(boxes[0].text, kImageNoImage);
    EXPECT_EQ(boxes[1].text, kImageBothMaps);
    EXPECT_EQ(boxes[1].caption, "Warning");
    // The link box was never ticked, so the address preset in the link field does not appear in
    // the tag.
    EXPECT_EQ(Text(f), "<img src=\"map.gif\" alt=\"Image Loading...\" ismap>");
}

// Browsing puts the stored prefix and the file's name into the image field
// and takes the size and the preview from the picture; a file that is no
// picture leaves the size empty and shows nothing.
TEST_F(TElementDialogsWindow, ImageBrowseUsesThePrefixAndThePictureSize)
{
    const std::string png = InRoot("shot.png");
    const std::string gif = InRoot("anim.gif");
    const std::string txt = InRoot("notes.gif"); // named like a picture, holds text
    {
        // The two pictures differ in size and neither is square, so swapped sides or values left
        // from the previous picture would be noticed.
        wxImage a(7, 5);
        a.SetRGB(wxRect(0, 0, 7, 5), 200, 30, 30);
        ASSERT_TRUE(a.SaveFile(Wx(png), wxBITMAP_TYPE_PNG));
        wxImage b(4, 9);
        b.SetRGB(wxRect(0, 0, 4, 9), 10, 200, 30);
        // A GIF is written from a palette.
        unsigned char red[] = {10, 0}, green[] = {200, 0}, blue[] = {30, 0};
        // The first palette entry is (10, 200, 30), the very colour the picture was filled with;
        // the second is black.
        b.SetPalette(wxPalette(2, red, green, blue));
        ASSERT_TRUE(b.SaveFile(Wx(gif), wxBITMAP_TYPE_GIF));
        WriteFile(txt, "this is not a picture\r\n");
    }
    {
        TSettingsStore s;
        // The prefix has to be stored before the dialog uses it. The block ends the life of the
        // store before the main window starts.
        s.WriteString("user", "preimage", "images/");
    }
    struct Case {
        std::string path;
        std::string field, width, height;
        bool preview;
    };
    // The order must match the file dialogs expected below: PNG, GIF, text file, then the
    // cancelled one and the PNG again. That makes five, one for each btnImageClick in the lambda.
    const std::vector<Case> cases = {
        {png, "images/shot.png", "7", "5", true},
        {gif, "images/anim.gif", "4", "9", true},
        // After a picture: nothing of it stays behind.
        {txt, "images/notes.gif", "", "", false},
    };
    TfrmMain* f = StartWith("", 0, 0);
    std::vector<std::string> seenTitles;
    wxTEST_DIALOG(f->RunCommand(cmdInsertImage), TAnswer<TfrmImage>([&](TfrmImage* d) {
                      for (const Case& c : cases) {
                          SCOPED_TRACE(c.path);
                          d->btnImageClick();
                          // The field gets the prefix and the bare file name; the folder the file
                          // was picked from is dropped.
                          EXPECT_EQ(d->txtImage->GetValue(), c.field);
                          EXPECT_EQ(d->txtWidth->GetValue(), c.width);
                          EXPECT_EQ(d->txtHeight->GetValue(), c.height);
                          EXPECT_EQ(d->imPreview->HasPicture(), c.preview);
                      }
                      // Cancelling the file dialog changes nothing.
                      d->btnImageClick();
                      EXPECT_EQ(d->txtImage->GetValue(), "images/notes.gif");
                      // Picks a real picture last, so the finished tag must show its size again
                      // after the file that had none.
                      d->btnImageClick(); // the PNG again
                      return wxID_OK;
                  }),
                  TAnswer<wxFileDialog>([&](wxFileDialog* fd) {
                      // Only the first of the five file dialogs is examined in detail; the others
                      // just supply a path or cancel.
                      seenTitles.push_back(Utf8(fd->GetMessage()));
                      EXPECT_EQ(fd->GetWildcard(), DialogWildcard(kImageBrowseFilter));
                      // Names in mixed case must be listed on every platform, even where the
                      // chooser itself distinguishes case.
                      EXPECT_TRUE(FilterListsFile(fd->GetWildcard(), "Logo.GIF"));
                      EXPECT_TRUE(FilterListsFile(fd->GetWildcard(), "photo.Jpeg"));
                      fd->SetPath(Wx(png));
                      return wxID_OK;
                  }),
                  wxExpectModal<wxFileDialog>(Wx(gif)), wxExpectModal<wxFileDialog>(Wx(txt)),
                  wxExpectModal<wxFileDialog>(Wx(png), wxID_CANCEL), wxExpectModal<wxFileDialog>(Wx(png)));
    // Must hold before the first element is read, and also shows that the examining answer was
    // used exactly once.
    ASSERT_EQ(seenTitles.size(), 1u);
    EXPECT_EQ(seenTitles[0], kImageBrowseTitle);
    // Width 7 and height 5 are those of the PNG, the last file picked.
    EXPECT_EQ(Text(f), "<img src=\"images/shot.png\" width=\"7\" height=\"5\" alt=\"Image Loading...\">");
}

TEST_F(TElementDialogsWindow, StyleSheetDialogBrowsesToTheFileNameAndReplacesTheSelection)
{
    // wxPATH_MKDIR_FULL also creates the missing parent folder "site".
    wxFileName::Mkdir(Wx(InRoot("site/css")), 0700, wxPATH_MKDIR_FULL);
    const std::string css = InRoot("site/css/main.css");
    WriteFile(css, "body { color: black }\n");
    // "<head>" and the line break take eight characters, so the selection covers exactly "SEL".
    TfrmMain* f = StartWith("<head>\r\nSEL\r\n</head>", 8, 3);
    wxTEST_DIALOG(f->RunCommand(cmdInsertStyleSheet), TAnswer<TfrmStyle>([](TfrmStyle* d) {
                      EXPECT_EQ(d->GetTitle(), kStyleCaption);
                      EXPECT_EQ(d->btnBrowse->GetLabel(), kStyleBrowse.label);
                      EXPECT_EQ(d->txtStyle->GetValue(), "");
                      d->btnBrowseClick();
                      // Only the file name arrives in the field, without the folders "site/css".
                      EXPECT_EQ(d->txtStyle->GetValue(), "main.css");
                      d->btnBrowseClick(); // cancelled: the field keeps its name
                      EXPECT_EQ(d->txtStyle->GetValue(), "main.css");
                      return wxID_OK;
                  }),
                  TAnswer<wxFileDialog>([&](wxFileDialog* fd) {
                      EXPECT_EQ(fd->GetMessage(), kStyleBrowseTitle);
                      EXPECT_EQ(fd->GetWildcard(), DialogWildcard(kStyleBrowseFilter));
                      EXPECT_TRUE(FilterListsFile(fd->GetWildcard(), "Style.CSS"));
                      fd->SetPath(Wx(css));
                      return wxID_OK;
                  }),
                  wxExpectModal<wxFileDialog>("", wxID_CANCEL));
    // The link takes the place of "SEL" and the line breaks around it stay. The rel value is
    // written without quotes.
    EXPECT_EQ(Text(f), "<head>\r\n<link rel=stylesheet href=\"main.css\" type=\"text/css\">\r\n</head>");

    // An empty field still gives the link, with an empty address.
    f->Prefs().lowerCaseTags = false;
    f->Body()->LoadText("");
    wxTEST_DIALOG(f->RunCommand(cmdInsertStyleSheet), TAnswer<TfrmStyle>([](TfrmStyle* d) {
                      // The OK handler accepts the empty field and ends the dialog without a
                      // warning box.
                      EXPECT_TRUE(d->Button1Click());
                      return d->GetReturnCode();
                  }));
    // Upper case changes the rel value too, but "text/css" stays as it is.
    EXPECT_EQ(Text(f), "<LINK REL=STYLESHEET HREF=\"\" TYPE=\"text/css\">");
}

TEST_F(TElementDialogsWindow, RefreshDialogStartsAtFiveSecondsEachTime)
{
    // Selects the "X" between the head tags, which the new tag replaces.
    TfrmMain* f = StartWith("<head>X</head>", 6, 1);
    f->Prefs().lowerCaseTags = false;
    wxTEST_DIALOG(f->RunCommand(cmdSpecialMetaRefresh), TAnswer<TfrmMeta>([](TfrmMeta* d) {
                      EXPECT_EQ(d->GetTitle(), kRefreshCaption);
                      EXPECT_EQ(d->txtSecs->GetValue(), kRefreshSecs.initial);
                      EXPECT_EQ(d->txtUrl->GetValue(), "");
                      // The blanks around both values are there to be trimmed: " 10 " must come
                      // out as "10", and the address loses its trailing blank.
                      d->txtSecs->SetValue(" 10 ");
                      d->txtUrl->SetValue("index2.html ");
                      return wxID_OK;
                  }));
    // "REFRESH" follows the case setting, while "url=" inside the content value stays in lower
    // case.
    EXPECT_EQ(Text(f), "<head><META HTTP-EQUIV=\"REFRESH\" CONTENT=\"10;url=index2.html\"></head>");

    f->Prefs().lowerCaseTags = true;
    f->Body()->LoadText("");
    wxTEST_DIALOG(f->RunCommand(cmdSpecialMetaRefresh), TAnswer<TfrmMeta>([](TfrmMeta* d) {
                      // The seconds entered before are not carried over; the second tag below
                      // therefore says 5.
                      EXPECT_EQ(d->txtSecs->GetValue(), kRefreshSecs.initial) << "not the 10 of last time";
                      return wxID_OK;
                  }));
    EXPECT_EQ(Text(f), "<meta http-equiv=\"refresh\" content=\"5;url=\">");
}

// Keywords, generator and script go to the very end, whatever the caret and
// the selection, and leave the selected text where it was.
TEST_F(TElementDialogsWindow, MetaAndScriptCommandsAppendAtTheEnd)
{
    // The generator tag depends on the user name of the machine, so the expected text is built
    // from the same name instead of being written out.
    const std::string user = SetupUserName();
    struct Case {
        const char* name;
        int command;
        bool lowerCase;
        std::string before;
        std::string after;
    };
    // The appended text starts on a line of its own. After "ab\r\ncd" a line break is put in front
    // of it; after "ab\r\ncd\r\n" none is needed. A keywords tag that needed no break in front
    // gets one behind it instead, whereas the script block ends with a break in both cases.
    const std::vector<Case> cases = {
        {"keywords after an open line", cmdSpecialMetaKeywords, true, "ab\r\ncd",
         "ab\r\ncd\r\n<meta name=\"keywords\" content=\"\">"},
        {"keywords upper after a break", cmdSpecialMetaKeywords, false, "ab\r\ncd\r\n",
         "ab\r\ncd\r\n<META NAME=\"KEYWORDS\" CONTENT=\"\">\r\n"},
        {"generator", cmdSpecialMetaGenerator, true, "ab\r\ncd", "ab\r\ncd\r\n" + GeneratorTag(user, true)},
        {"script after an open line", cmdSpecialScript, true, "ab\r\ncd",
         "ab\r\ncd\r\n<script language=\"\">\r\n<!-- \r\n\r\n// -->\r\n</script>\r\n"},
        {"script upper after a break", cmdSpecialScript, false, "ab\r\ncd\r\n",
         "ab\r\ncd\r\n<SCRIPT LANGUAGE=\"\">\r\n<!-- \r\n\r\n// -->\r\n</SCRIPT>\r\n"},
    };
    TfrmMain* f = StartMain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f->Prefs().lowerCaseTags = c.lowerCase;
        f->Body()->LoadText(c.before);
        f->Body()->SelectRange(1, 2); // "b\r" selected, caret mid-text
        f->RunCommand(c.command);
        // "b\r" is still there, although it was selected when the command ran.
        EXPECT_EQ(Text(f), c.after);
        EXPECT_EQ(f->Body()->SelLength(), 0);
        // The selection is given up and the caret follows the new text to the very end.
        EXPECT_EQ(f->Body()->SelStart(), static_cast<long>(c.after.size()));
        // The line break added in front belongs to the same undo step as the tag.
        f->Body()->Undo();
        EXPECT_EQ(Text(f), c.before) << "one undo step";
    }
}

// With syntax colouring on, the dialogs' tags are coloured as they go in;
// the appended meta and script lines get no colouring pass.
TEST_F(TElementDialogsWindow, DialogTagsAreColouredWhenColouringIsOn)
{
    TfrmMain* f = StartWith("see ", 4, 0);
    // Set after the text was loaded and before the command, so only what the dialog inserts is
    // coloured.
    f->Prefs().colorize = true;
    wxTEST_DIALOG(f->RunCommand(cmdInsertEmail), TAnswer<TfrmEMail>([](TfrmEMail* d) {
                      d->txtAddress->SetValue("me@example.com");
                      d->txtDesc->SetValue("Me");
                      return wxID_OK;
                  }));
    const std::string text = Text(f);
    // The style checks below use offsets into this text, so it has to match first.
    ASSERT_EQ(text, "see <a href=\"mailto:me@example.com\">Me</a>");
    EXPECT_EQ(f->Body()->GetStyleAt(4), TBody::kStyleSyntax);               // "<a"
    EXPECT_EQ(f->Body()->GetStyleAt(text.size() - 1), TBody::kStyleSyntax); // "</a>"
    // Searching with the "<" finds the description in front of the closing tag, not a part of the
    // address.
    EXPECT_EQ(f->Body()->GetStyleAt(text.find("Me<")), TBody::kStylePlain); // the visible text

    f->RunCommand(cmdSpecialMetaKeywords);
    // Colouring is still on, yet the ">" that ends the appended tag keeps the plain style.
    EXPECT_EQ(f->Body()->GetStyleAt(static_cast<int>(Text(f).size()) - 1), TBody::kStylePlain);
}

// Shown for real: the address field has the focus with the caret after
// "http://"; Enter is OK and Escape is Cancel.
TEST_F(TElementDialogsWindow, AnchorDialogOnScreenTakesEnterAndEscape)
{
    TfrmMain* f = StartMain();
    struct Case {
        const char* name;
        int key;
        int expected;
    };
    for (const Case& c : {Case{"Enter", WXK_RETURN, wxID_OK}, Case{"Escape", WXK_ESCAPE, wxID_CANCEL}}) {
        SCOPED_TRACE(c.name);
        // The dialog is created directly rather than through the command, so ShowModal's own
        // result can be compared. A new one is made for each key.
        TfrmLink d(f, "Home", true, false);
        // Filled in while the dialog is open and compared after it has closed.
        bool focused = false;
        long insertion = -1, from = -1, to = -1;
        // Runs once the dialog is up and its own start-up calls have run.
        d.CallAfter([&] {
            // The second CallAfter goes to the back of the queue, behind whatever the dialog
            // queued for itself while opening. With only one, the focus and caret might be read
            // too early.
            d.CallAfter([&] {
                focused = wxWindow::FindFocus() == d.txtAddr;
                insertion = d.txtAddr->GetInsertionPoint();
                d.txtAddr->GetSelection(&from, &to);
                wxUIActionSimulator sim;
                // The key is sent last, since it closes the dialog whose state was just read.
                sim.Char(c.key);
            });
        });
        // Should the key never arrive, the dialog is ended so the test can report it.
        wxTimer guard;
        // Declared after the dialog, so the timer is destroyed and stopped first and cannot fire
        // on a dialog that is gone.
        guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            // EndModal may be called only while the dialog runs modally. wxID_ABORT matches
            // neither expected answer, so a lost key fails the check instead of hanging the test.
            if (d.IsModal()) d.EndModal(wxID_ABORT);
        });
        guard.StartOnce(5000);
        // Has to stay alive during ShowModal: here the dialog must really appear, as only then can
        // it take the focus and the key.
        TShowDialogsForReal forReal;
        // Blocks until the key or the guard timer ends the dialog, and the queued calls above run
        // inside it.
        EXPECT_EQ(d.ShowModal(), c.expected);
        EXPECT_TRUE(focused);
        EXPECT_EQ(insertion, kAnchorAddrCaret);
        EXPECT_EQ(from, to);
    }
}
