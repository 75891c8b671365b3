// The commands that colour the text as a side effect, through the real main
// window with syntax colouring on: opening a document or a picture, the
// editor font dialog, View > Refresh and the element dialogs when they are
// cancelled.
#include "WindowFixture.h"

#include <functional>
#include <string>
#include <vector>

#include <wx/filedlg.h>
#include <wx/filefn.h>

#include "StrictDialogs.h"

#include "app/TBody.h"
#include "app/TfrmEditorFont.h"
#include "app/WxText.h"
#include "dialogs/TfrmEMail.h"
#include "dialogs/TfrmFonts.h"
#include "dialogs/TfrmFrame.h"
#include "dialogs/TfrmImage.h"
#include "dialogs/TfrmLine.h"
#include "dialogs/TfrmLink.h"
#include "dialogs/TfrmMeta.h"
#include "dialogs/TfrmStyle.h"
#include "dialogs/TfrmTable.h"

namespace {

std::string Dots(std::size_t n) { return std::string(n, '.'); }

// Sixty plain lines: a tag after them lies beyond the lines the local pass
// looks at from the top of the text.
std::string Filler()
{
    std::string s;
    for (int i = 0; i < 60; ++i) s += "plain text\r\n";
    return s;
}

// A document with a tag that spans lines, a lone ">", a tag far from the top
// and an opening bracket that no ">" closes; and what a whole-text pass
// colours in it.
const std::string kSecondDoc = "<html>\r\na < b\r\nc > d\r\n" + Filler() + "<i>far</i> x <b";
const std::string kSecondMask = "<html>"
                                "...."
                                "< b\r\nc >"
                                "...." +
                                Dots(Filler().size()) +
                                "<i>...</i>"
                                ".....";

} // namespace

class TColouringCallersWindow : public TWindowTest {
protected:
    std::string Path(const std::string& name) const { return InRoot(name); }

    // Takes the colour off the first tag and puts it on the text after it,
    // so that only a reset followed by a whole-text pass gives back the
    // colours of a fresh load. Both tags must stand at the start of `doc`.
    void Spoil(const std::string& doc)
    {
        const long close = static_cast<long>(doc.find('>'));
        ASSERT_GT(close, 0);
        ASSERT_EQ(doc[0], '<');
        frame_->Body()->PaintRange(0, close + 1, TBody::kStylePlain);
        frame_->Body()->PaintRange(close + 1, 2, TBody::kStyleSyntax);
    }
};

// File > Open and OpenOrInsertFile colour every tag of the document they
// load, the last ones too, and put the caret at the start; with colouring
// off nothing is coloured. A cancelled Open dialog leaves the colours alone.
TEST_F(TColouringCallersWindow, OpeningADocumentColoursAllItsTags)
{
    const std::string second = Path("second.html");
    WriteFile(second, kSecondDoc);
    struct Case {
        const char* name;
        bool throughDialog;
        bool colorize;
    };
    const std::vector<Case> cases = {
        {"File > Open, colouring on", true, true},
        {"OpenOrInsertFile, colouring on", false, true},
        {"File > Open, colouring off", true, false},
        {"OpenOrInsertFile, colouring off", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string first = "<p>first</p> and more text than the second has at its start";
        TfrmMain* f = StartColouredFile(first);
        ASSERT_EQ(ColouredMask(), "<p>.....</p>" + Dots(first.size() - 12));
        f->Prefs().colorize = c.colorize;
        TBody* body = f->Body();
        body->SetSelStart(20);

        if (c.throughDialog) {
            wxTEST_DIALOG(f->RunCommand(cmdFileOpen), TAnswer<wxFileDialog>([&](wxFileDialog* d) {
                              SetPathNow(d, second);
                              return wxID_OK;
                          }));
        } else {
            NO_DIALOG(f->Documents().OpenOrInsertFile(second));
        }
        ASSERT_EQ(body->TextUtf8(), kSecondDoc);
        EXPECT_EQ(f->Documents().Path(), second);
        EXPECT_EQ(ColouredMask(), c.colorize ? kSecondMask : Dots(kSecondDoc.size()));
        EXPECT_EQ(body->SelStart(), 0);
        EXPECT_EQ(body->SelLength(), 0);
        EXPECT_FALSE(body->IsModifiedFlag());
        EXPECT_EQ(f->GetTitle(), "second.html - Quillet");

        if (c.throughDialog && c.colorize) {
            // Cancelling the Open dialog colours nothing and resets nothing.
            Spoil(kSecondDoc);
            const std::string spoilt = ColouredMask();
            ASSERT_NE(spoilt, kSecondMask);
            body->SetSelStart(30);
            wxTEST_DIALOG(f->RunCommand(cmdFileOpen), TAnswer<wxFileDialog>([](wxFileDialog*) { return wxID_CANCEL; }));
            EXPECT_EQ(ColouredMask(), spoilt);
            EXPECT_EQ(body->SelStart(), 30);
        }
        DestroyMain();
    }
}

// A picture inserted by OpenOrInsertFile is followed by the whole-text pass,
// not the local one: a tag more than fifty lines above the caret is coloured
// too.
TEST_F(TColouringCallersWindow, InsertingAPictureColoursTheWholeText)
{
    const std::string gif = Path("swatch.gif");
    ASSERT_TRUE(wxCopyFile(Wx(std::string(QUILLET_TEST_DATA) + "/app/fixtures/swatch-7x3.gif"), Wx(gif)));
    TfrmMain* f = StartColouredFile("");
    const std::string doc = "<p>top\r\n" + Filler() + "<b>x";
    f->Body()->LoadText(doc);
    ASSERT_EQ(ColouredMask(), Dots(doc.size()));
    f->Body()->SetSelStart(static_cast<long>(doc.size()));

    NO_DIALOG(f->Documents().OpenOrInsertFile(gif));
    const std::string tag = "<img src=\"swatch.gif\" align=\"\" width=\"7\" height=\"3\" border=\"0\" alt=\"\">";
    ASSERT_EQ(f->Body()->TextUtf8(), doc + tag);
    EXPECT_EQ(ColouredMask(), "<p>" + Dots(5 + Filler().size()) + "<b>." + tag);
    EXPECT_EQ(f->Documents().Path(), Path("doc.html")) << "a picture is no document";
}

namespace {

// Answers the editor font dialog: picks `pick`, presses Apply first when
// asked (noting the colours right after it), and ends with `answer`.
class TFontAnswer : public wxExpectModalBase<TfrmEditorFont, TFontAnswer> {
public:
    TFontAnswer(TEditorFont pick, bool apply, int answer, std::function<void()> afterApply)
        : pick_(std::move(pick)), apply_(apply), answer_(answer), afterApply_(std::move(afterApply))
    {
    }

protected:
    int OnInvoked(TfrmEditorFont* dlg) const override
    {
        dlg->Select(pick_);
        if (apply_) {
            dlg->ApplyClick();
            afterApply_();
        }
        return answer_;
    }

private:
    TEditorFont pick_;
    bool apply_;
    int answer_;
    std::function<void()> afterApply_;
};

} // namespace

// Whatever button ends the font dialog, and after each Apply, the colours are
// reset and laid on afresh: a tag that had lost its colour gets it back and
// text that was wrongly coloured loses it. The tags take the new font but
// keep the syntax colour.
TEST_F(TColouringCallersWindow, EditorFontChangeLaysTheColoursOnAfresh)
{
    const std::string doc = "<p>one</p>\r\ntwo <b>three</b> <br";
    const std::string fresh = "<p>...</p>......<b>.....</b>....";
    struct Case {
        const char* name;
        bool apply;
        int answer;
        bool colorize;
    };
    const std::vector<Case> cases = {
        {"OK", false, wxID_OK, true},
        {"Apply, then OK", true, wxID_OK, true},
        {"Apply, then Cancel", true, wxID_CANCEL, true},
        {"Cancel", false, wxID_CANCEL, true},
        {"OK, colouring off", false, wxID_OK, false},
        {"Apply, then Cancel, colouring off", true, wxID_CANCEL, false},
    };
    int size = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain* f = StartColouredFile(doc);
        TBody* body = f->Body();
        ASSERT_EQ(ColouredMask(), fresh);
        const wxColour syntax = body->StyleGetForeground(TBody::kStyleSyntax);
        f->Prefs().colorize = c.colorize;
        Spoil(doc);
        ASSERT_NE(ColouredMask(), fresh);
        const std::string expected = c.colorize ? fresh : Dots(doc.size());

        const TEditorFont pick{body->StyleGetFaceName(TBody::kStylePlain), ++size, true, false};
        std::string afterApply = "(not applied)";
        wxTEST_DIALOG(f->RunCommand(cmdViewEditorFont),
                      TFontAnswer(pick, c.apply, c.answer, [&] { afterApply = ColouredMask(); }));
        if (c.apply) {
            EXPECT_EQ(afterApply, expected) << "right after Apply";
        }
        EXPECT_EQ(ColouredMask(), expected);
        EXPECT_EQ(body->TextUtf8(), doc);
        EXPECT_FALSE(body->IsModifiedFlag());
        if (c.answer == wxID_OK || c.apply) {
            EXPECT_EQ(body->StyleGetSize(TBody::kStylePlain), size);
            EXPECT_EQ(body->StyleGetSize(TBody::kStyleSyntax), size) << "tags in the new font";
            EXPECT_TRUE(body->StyleGetBold(TBody::kStyleSyntax));
        }
        EXPECT_EQ(body->StyleGetForeground(TBody::kStyleSyntax), syntax);
        DestroyMain();
    }
}

// Refresh resets the colours and, with colouring on, colours every tag
// again; the caret goes back where the selection started and the modified
// flag stays as it was.
TEST_F(TColouringCallersWindow, RefreshGivesTheColoursOfAFreshLoad)
{
    const std::string doc = "<p>one</p>\r\n" + Filler() + "two <b>three</b> <br";
    const std::string fresh = "<p>...</p>" + Dots(2 + Filler().size() + 4) + "<b>.....</b>....";
    struct Case {
        const char* name;
        bool colorize;
        bool modified;
    };
    const std::vector<Case> cases = {
        {"colouring on", true, false},
        {"colouring on, modified document", true, true},
        {"colouring off", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain* f = StartColouredFile(doc);
        TBody* body = f->Body();
        ASSERT_EQ(ColouredMask(), fresh);
        f->Prefs().colorize = c.colorize;
        std::string text = doc;
        std::string expected = c.colorize ? fresh : Dots(doc.size());
        if (c.modified) {
            // A plain word typed at the end.
            body->SetSelStart(body->GetLength());
            body->ReplaceSelUtf8(" end");
            text += " end";
            expected += "....";
            ASSERT_TRUE(body->IsModifiedFlag());
        }
        Spoil(doc);
        // The colour of the last tag is lost too, more than fifty lines below
        // the caret line.
        const long last = static_cast<long>(doc.find("</b>"));
        body->PaintRange(last, 4, TBody::kStylePlain);
        const long caret = 5;
        body->SelectRange(caret, 3);

        f->RunCommand(cmdViewRefresh);
        EXPECT_EQ(body->TextUtf8(), text);
        EXPECT_EQ(ColouredMask(), expected);
        EXPECT_EQ(body->SelStart(), caret);
        EXPECT_EQ(body->SelLength(), 0);
        EXPECT_EQ(body->IsModifiedFlag(), c.modified);
        DestroyMain();
    }
}

namespace {

template <class D>
void CancelDialogOf(TfrmMain* f, int command)
{
    wxTEST_DIALOG(f->RunCommand(command), wxExpectDismissableModal<D>(wxID_CANCEL));
}

} // namespace

// A cancelled element dialog inserts nothing, yet its command still runs the
// local colouring pass when colouring is on: the tags around the caret that
// had no colour get it, on the caret line and the line after it. The font
// attributes and meta refresh dialogs run no pass.
TEST_F(TColouringCallersWindow, CancelledDialogsStillColourTheTagsNearTheCaret)
{
    const std::string doc = "<p>x<b>\r\n<i>y";
    const std::string nearCaret = "<p>.<b>..<i>.";
    struct Case {
        const char* name;
        int command;
        void (*cancel)(TfrmMain*, int);
        bool colorize;
        bool colours;
    };
    const std::vector<Case> cases = {
        {"anchor", cmdInsertAnchor, &CancelDialogOf<TfrmLink>, true, true},
        {"e-mail", cmdInsertEmail, &CancelDialogOf<TfrmEMail>, true, true},
        {"image", cmdInsertImage, &CancelDialogOf<TfrmImage>, true, true},
        {"style sheet", cmdInsertStyleSheet, &CancelDialogOf<TfrmStyle>, true, true},
        {"horizontal line", cmdInsertHorizontalLine, &CancelDialogOf<TfrmLine>, true, true},
        {"table", cmdInsertTable, &CancelDialogOf<TfrmTable>, true, true},
        {"frameset", cmdInsertFrameset, &CancelDialogOf<TfrmFrame>, true, true},
        {"font attributes", cmdFormatFontAttributes, &CancelDialogOf<TfrmFonts>, true, false},
        {"meta refresh", cmdSpecialMetaRefresh, &CancelDialogOf<TfrmMeta>, true, false},
        {"anchor, colouring off", cmdInsertAnchor, &CancelDialogOf<TfrmLink>, false, false},
        {"table, colouring off", cmdInsertTable, &CancelDialogOf<TfrmTable>, false, false},
    };
    TfrmMain* f = StartColouredFile("");
    TBody* body = f->Body();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f->Prefs().colorize = c.colorize;
        body->LoadText(doc);
        ASSERT_EQ(ColouredMask(), Dots(doc.size()));
        ASSERT_FALSE(body->IsModifiedFlag());
        const long caret = 7; // the end of the first line
        body->SetSelStart(caret);

        c.cancel(f, c.command);
        EXPECT_EQ(body->TextUtf8(), doc);
        EXPECT_EQ(ColouredMask(), c.colours ? nearCaret : Dots(doc.size()));
        EXPECT_EQ(body->SelStart(), caret);
        EXPECT_EQ(body->SelLength(), 0);
        EXPECT_FALSE(body->IsModifiedFlag());
    }
}
