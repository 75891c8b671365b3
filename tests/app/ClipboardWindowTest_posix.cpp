// Select All, Copy, Cut and Paste of a large text through the X selections,
// read and set by another program (xclip) as a user's other programs would.
#include "WindowFixture.h"

#include <string>

#include <wx/clipbrd.h>
#include <wx/process.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "app/TBody.h"

namespace {

// About 10 MB of lines with CR LF breaks (as the editor holds them) and the
// same text with LF breaks (as programs on X expect them), with two- and
// three-byte characters, a lone CR and no break at the end.
struct TLargeText {
    std::string crlf, lf;
    std::string pasted; // lf pasted into a CR LF document: every break CR LF
};

TLargeText MakeLargeText()
{
    TLargeText t;
    const std::string words[] = {"<p class=\"x\">", "caf\xC3\xA9", "na\xC3\xAFve", "\xE2\x82\xAC 5", "&amp;", "text"};
    unsigned state = 1;
    while (t.crlf.size() < 10u * 1024 * 1024) {
        std::string line;
        for (int w = 0; w < 8; ++w) {
            state = state * 1103515245u + 12345u;
            line += words[(state >> 16) % 6];
            line += ' ';
        }
        t.crlf += line + "\r\n";
        t.lf += line + "\n";
    }
    t.pasted = t.crlf + "lone\r\ncr";
    t.crlf += "lone\rcr";
    t.lf += "lone\ncr";
    return t;
}

} // namespace

class TClipboardWindow : public TWindowTest {
protected:
    // Runs a shell command and lets the window answer the selection requests
    // it makes until it ends; false when it did not end in time.
    static bool RunWhilePumping(const std::string& command, int ms = 60000)
    {
        return RunShellWhilePumping(command, ms) >= 0;
    }
};

TEST_F(TClipboardWindow, SelectAllAndCopyHandALargeTextToAnotherProgramByteForByte)
{
    const TLargeText text = MakeLargeText();
    TfrmMain* f = StartMain();
    TBody* body = f->Body();
    body->LoadText(text.crlf);
    Pump(50);

    f->RunCommand(cmdEditSelectAll);
    EXPECT_EQ(body->GetSelectionStart(), 0);
    EXPECT_EQ(body->GetSelectionEnd(), body->GetLength());
    EXPECT_EQ(body->GetCurrentPos(), 0) << "the caret stays at the start, as the view does";
    const std::string primary = InRoot("primary.txt");
    ASSERT_TRUE(RunWhilePumping("xclip -o -selection primary -target UTF8_STRING > " + primary))
        << "xclip is needed for this test";
    EXPECT_TRUE(ReadFile(primary) == text.crlf) << "PRIMARY holds the selection as it is";

    f->RunCommand(cmdEditCopy);
    // The document changes after the copy: the clipboard keeps what was copied.
    body->SetSelStart(0);
    body->ReplaceSelUtf8("changed ");
    const std::string clip = InRoot("clipboard.txt");
    ASSERT_TRUE(RunWhilePumping("xclip -o -selection clipboard -target UTF8_STRING > " + clip));
    const std::string got = ReadFile(clip);
    EXPECT_EQ(got.size(), text.lf.size());
    EXPECT_TRUE(got == text.lf) << "CLIPBOARD holds the copied text with LF breaks";
    // The other name programs ask for gives the same bytes.
    ASSERT_TRUE(RunWhilePumping("xclip -o -selection clipboard -target \"text/plain;charset=utf-8\" > " + clip));
    EXPECT_TRUE(ReadFile(clip) == text.lf);

    // Pasted back in the window, the copy comes with the document's breaks.
    body->LoadText("");
    f->RunCommand(cmdEditPaste);
    EXPECT_TRUE(body->TextUtf8() == text.pasted) << "paste of the window's own copy";
}

TEST_F(TClipboardWindow, PasteOfALargeTextFromAnotherProgramAndCutToIt)
{
    const TLargeText text = MakeLargeText();
    WriteFile(InRoot("in.txt"), text.lf);
    TfrmMain* f = StartMain();
    TBody* body = f->Body();
    Pump(50);
    // xclip stays to answer requests until another program takes the clipboard.
    ASSERT_TRUE(RunWhilePumping("xclip -i -selection clipboard < " + InRoot("in.txt")));

    f->RunCommand(cmdEditPaste);
    EXPECT_TRUE(body->TextUtf8() == text.pasted) << "the pasted text has the document's CR LF breaks";
    f->RunCommand(cmdEditUndo);
    EXPECT_EQ(body->GetLength(), 0) << "the paste is one undo step";
    f->RunCommand(cmdEditPaste);
    ASSERT_TRUE(body->TextUtf8() == text.pasted);

    // Cut of the whole text: the clipboard has it, the document is empty.
    f->RunCommand(cmdEditSelectAll);
    f->RunCommand(cmdEditCut);
    EXPECT_EQ(body->GetLength(), 0);
    const std::string clip = InRoot("clipboard.txt");
    ASSERT_TRUE(RunWhilePumping("xclip -o -selection clipboard -target UTF8_STRING > " + clip));
    EXPECT_TRUE(ReadFile(clip) == text.lf);
    f->RunCommand(cmdEditUndo);
    EXPECT_TRUE(body->TextUtf8() == text.pasted) << "the cut is one undo step";
}
