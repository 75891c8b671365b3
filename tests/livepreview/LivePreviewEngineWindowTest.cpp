// The live preview with the real web engine, through the real main window:
// what the page shows is read back from its document through the engine.
#include "WindowFixture.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/webview.h>

#include "app/SettingsStore.h"
#include "app/core/SettingsTable.h"
#include "app/TBody.h"
#include "livepreview/PreviewEngineModule.h"
#include "livepreview/core/LivePreviewText.h"

namespace {

// Fixture for tests that read the page back by script. A test calls StartOnFile once its
// preferences and files are in place, edits through the main window's body, then uses WaitFor with
// Js until the page has caught up.
class TLivePreviewEngine : public TWindowTest {
protected:
    // The preferences are written before a test body can create the main window. A test that needs
    // another one, such as the size limit, writes it ahead of StartOnFile.
    void SetUp() override
    {
        TWindowTest::SetUp();
        TSettingsStore s;
        s.Write(QuilletSettings::kUserWelcome, false);
        s.Write(QuilletSettings::kUserLivePreview, true);
    }

    // The main window on the file `name` of this test's folder holding `text`,
    // with the pane shown and the page loaded (its element #ready there).
    TfrmMain* StartOnFile(const std::string& name, const std::string& text)
    {
        WriteFile(InRoot(name), text);
        TfrmMain* f = StartMain({InRoot(name)});
        f->SetSize(1000, 700);
        // The cast gives null both when no window has this name and when the window found is not a
        // web view.
        web_ = wxDynamicCast(wxWindow::FindWindowByName("webLivePreview", f), wxWebView);
        // The function returns a value, so a fatal check is impossible here. Callers therefore
        // test web_ themselves before they go on.
        EXPECT_NE(web_, nullptr);
        if (!web_) return f;
        // Loaded, and laid out at the pane's final width.
        const std::string width = std::to_string(web_->GetClientSize().GetWidth());
        // The script yields "false" until the element exists and the inner width after that, so
        // one comparison waits for both the load and the layout.
        EXPECT_TRUE(WaitFor([&] { return Js("!!document.getElementById('ready') && String(innerWidth)") == width; }))
            << width << " " << Js("String(innerWidth)");
        return f;
    }

    // The value of a script in the page, as text.
    std::string Js(const std::string& script)
    {
        wxString out;
        // The marker matches none of the page values the tests expect, so a script that fails
        // while the page is loading just keeps such a wait going.
        if (!web_ || !web_->RunScript(wxString::FromUTF8(script), &out)) return "<script failed>";
        return out.utf8_string();
    }

    // The condition is tested before the clock, so it is evaluated at least once and a condition
    // already met returns at once. Pump runs in between because the page and the preview need
    // events handled to make progress. The limit is approximate: a slow condition or the last pump
    // can overrun it.
    bool WaitFor(const std::function<bool()>& done, int ms = 8000)
    {
        wxStopWatch watch;
        while (!done()) {
            if (watch.Time() > ms) return false;
            Pump(20);
        }
        return true;
    }

    // A real click of the mouse at the middle of the page's element `id`.
    void ClickElement(const std::string& id)
    {
        // The centre is rounded to whole numbers and returned as "x y", ready for the integer scan
        // below. These are viewport coordinates, used as client coordinates of the web view, which
        // fits as long as the page is not zoomed.
        const std::string rect = Js("(function(){var r=document.getElementById('" + id +
                                    "').getBoundingClientRect();return Math.round(r.left+r.width/2)+' '+"
                                    "Math.round(r.top+r.height/2);})()");
        int x = 0, y = 0;
        // A failed script gives text without numbers, and the helper then returns before it clicks
        // at a wrong place. It ends this helper alone, not the calling test.
        ASSERT_EQ(std::sscanf(rect.c_str(), "%d %d", &x, &y), 2) << rect;
        const wxPoint at = web_->ClientToScreen(wxPoint(x, y));
        wxUIActionSimulator sim;
        sim.MouseMove(at);
        // The pointer's move is handled before the button goes down, so the click arrives with the
        // pointer already over the element.
        Pump(50);
        sim.MouseClick();
        Pump(100);
    }

    static std::string Paragraphs(int n)
    {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += "<p id=\"p" + std::to_string(i) + "\">Paragraph " + std::to_string(i) + "</p>\r\n";
        return s;
    }

    // Belongs to the main window, not to the fixture. It is null until StartOnFile finds it and
    // has to be looked up again for a new main window.
    wxWebView* web_ = nullptr;
};

TEST_F(TLivePreviewEngine, ShowsTheTextTypedAMomentAgoNotTheFile)
{
    TfrmMain* f = StartOnFile("doc.html", "<html><body><p id=\"ready\">old</p></body></html>");
    ASSERT_NE(web_, nullptr);
    TBody* body = f->Body();
    body->SetFocus();
    // Adding 3 puts the caret right behind "old", still inside the paragraph, so the typed words
    // extend its text.
    body->SetSelStart(static_cast<long>(body->TextUtf8().find("old") + 3));
    wxUIActionSimulator sim;
    sim.Text(" and new");
    EXPECT_TRUE(WaitFor([&] { return Js("document.getElementById('ready').textContent") == "old and new"; }))
        << Js("document.body.innerHTML");
    EXPECT_EQ(ReadFile(InRoot("doc.html")), "<html><body><p id=\"ready\">old</p></body></html>");
    // The page's address is the document's own, so that it resolves as on the site.
    EXPECT_EQ(Js("location.href"), FileAddress(InRoot("doc.html")));
    // The body now differs from the saved file on purpose. Clearing the flag lets the window go
    // down as if unmodified.
    body->ClearModifiedFlag();
}

TEST_F(TLivePreviewEngine, RelativePictureResolvesAndAnUntitledPageHasNoBase)
{
    wxFileName::Mkdir(wxString::FromUTF8(InRoot("pics")), 0755, wxPATH_MKDIR_FULL);
    // The width of 24 serves as the sign of success, since naturalWidth is 0 for a picture that
    // did not load.
    wxImage picture(24, 12);
    ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(InRoot("pics/dot.png")), wxBITMAP_TYPE_PNG));
    const std::string page = "<html><body><img id=\"pic\" src=\"pics/dot.png\"><p id=\"ready\">x</p></body></html>";
    TfrmMain* f = StartOnFile("doc.html", page);
    ASSERT_NE(web_, nullptr);
    EXPECT_TRUE(WaitFor([&] { return Js("document.getElementById('pic').naturalWidth") == "24"; }))
        << Js("document.getElementById('pic').naturalWidth");

    // File > New: no file, no folder, nothing relative resolves.
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserUseNewDialog, false);
    }
    f->RunCommand(cmdFileNew);
    Pump(100);
    // The picture is given by its full file address, so a missing base folder alone would not stop
    // it. The untitled page must still not show it.
    f->Body()->LoadText("<img id=\"pic\" src=\"" + FileAddress(InRoot("pics/dot.png")) + "\"><p id=\"untitled\">u</p>");
    f->NoteTextChanged();
    EXPECT_TRUE(WaitFor([&] { return Js("!!document.getElementById('untitled')") == "true"; }));
    // A picture that stays away cannot be waited for. The pause gives it time to load, as the
    // width would also read 0 while loading was under way.
    Pump(500);
    EXPECT_EQ(Js("document.getElementById('pic').naturalWidth"), "0");
    f->Body()->ClearModifiedFlag();
}

TEST_F(TLivePreviewEngine, ScrollSurvivesAnUpdateAndTheCaretsElementComesIntoView)
{
    TfrmMain* f =
        StartOnFile("doc.html", "<html><body><p id=\"ready\">top</p>\r\n" + Paragraphs(300) + "</body></html>");
    ASSERT_NE(web_, nullptr);
    TBody* body = f->Body();
    // The reader scrolls to paragraph 150; the caret is in it.
    Js("document.getElementById('p150').scrollIntoView(); 0");
    Pump(300);
    const std::string before = Js("String(Math.round(scrollY))");
    // At the very top, the later comparison would also pass if the update had reset the scroll
    // position.
    ASSERT_NE(before, "0");
    body->SetFocus();
    // "Paragraph 150" has 13 characters, so the caret lands just before the closing tag and the
    // typed mark becomes the last character.
    body->SetSelStart(static_cast<long>(body->TextUtf8().find("Paragraph 150<") + 13));
    Pump(100);
    wxUIActionSimulator sim;
    sim.Text("!");
    EXPECT_TRUE(WaitFor([&] { return Js("document.getElementById('p150').textContent") == "Paragraph 150!"; }));
    // Lets a late scroll happen before the position is compared.
    Pump(200);
    EXPECT_EQ(Js("String(Math.round(scrollY))"), before);

    // The caret goes to paragraph 280, far below: its element is scrolled in.
    const auto inView = [&](const std::string& id) {
        // The element must lie wholly inside the viewport; one that is partly visible does not
        // count.
        return Js("(function(){var r=document.getElementById('" + id +
                  "').getBoundingClientRect();return r.top>=0&&r.bottom<=innerHeight;})()") == "true";
    };
    // Shows that the paragraph is out of view beforehand, so that the success below must come from
    // the caret. The text is not changed here, just the caret's position.
    EXPECT_FALSE(inView("p280"));
    body->SetSelStart(static_cast<long>(body->TextUtf8().find("Paragraph 280<") + 3));
    EXPECT_TRUE(WaitFor([&] { return inView("p280"); }, 3000));
    body->ClearModifiedFlag();
}

TEST_F(TLivePreviewEngine, AClickInThePaneMovesTheCaretToItsSource)
{
    const std::string page = "<html><body><p id=\"ready\">a</p>\r\n<h1 id=\"head\">Heading</h1>\r\n"
                             "<p id=\"target\">Click <b id=\"bold\">here</b></p></body></html>";
    TfrmMain* f = StartOnFile("doc.html", page);
    ASSERT_NE(web_, nullptr);
    TBody* body = f->Body();
    body->SetSelStart(0);
    ClickElement("bold");
    // The caret goes to the start of the innermost element's opening tag, not to the enclosing
    // paragraph. Searching for "<b id" rather than "<b" keeps the body tag from matching first.
    EXPECT_TRUE(WaitFor([&] { return body->GetCurrentPos() == static_cast<long>(page.find("<b id")); }, 3000))
        << body->GetCurrentPos();
    ClickElement("head");
    EXPECT_TRUE(WaitFor([&] { return body->GetCurrentPos() == static_cast<long>(page.find("<h1")); }, 3000))
        << body->GetCurrentPos();
    // Clicks on ordinary text must not hand an address to the shell.
    EXPECT_TRUE(opened_.empty());
}

TEST_F(TLivePreviewEngine, LinksGoToTheShellAndThePageKeepsThePane)
{
    const std::string page =
        "<html><body><p id=\"ready\"><a id=\"local\" href=\"other page.html\">local</a> "
        "<a id=\"web\" href=\"http://example.org/x\">web</a> <a id=\"js\" href=\"javascript:void(0)\">js</a> "
        "<a id=\"new\" href=\"http://example.org/n\" target=\"_blank\">new</a></p>"
        "<p id=\"far\" style=\"margin-top:3000px\">far</p></body></html>";
    TfrmMain* f = StartOnFile("doc.html", page);
    ASSERT_NE(web_, nullptr);
    // Four links are clicked but three addresses are expected, since the javascript link has none
    // to pass on. The local target does not exist on disk; what counts is the address it resolves
    // to.
    ClickElement("local");
    ClickElement("web");
    ClickElement("js");
    ClickElement("new");
    // Waiting for at least three lets a surplus address reach the exact comparison below instead
    // of ending as a timeout.
    EXPECT_TRUE(WaitFor([&] { return opened_.size() >= 3; }, 3000));
    EXPECT_EQ(opened_, (std::vector<std::string>{FileAddress(InRoot("other page.html")), "http://example.org/x",
                                                 "http://example.org/n"}));
    // Counted before the script runs, so that a window it opens would show as a difference.
    const int windows = static_cast<int>(wxTopLevelWindows.size());
    // A page that sends itself elsewhere, or opens a window, keeps neither.
    f->Body()->LoadText(page + "<script>window.open('http://example.org/w');"
                               "setTimeout(function(){location.href='other page.html';},50);</script>");
    f->NoteTextChanged();
    // Covers the preview's update and the script's own delay of 50 ms. Nothing is supposed to
    // happen, so there is no condition to wait for.
    Pump(1500);
    EXPECT_EQ(Js("location.href"), FileAddress(InRoot("doc.html")));
    EXPECT_EQ(Js("!!document.getElementById('far')"), "true");
    EXPECT_EQ(static_cast<int>(wxTopLevelWindows.size()), windows);
    // Addresses requested by the page's script, unlike those from clicks, do not reach the shell,
    // so the count stays at three.
    EXPECT_EQ(opened_.size(), 3u);
    f->Body()->ClearModifiedFlag();
}

// The page's scripts cannot read files, in its folder or outside it, as a
// browser's page opened from a file cannot; its pictures still show.
TEST_F(TLivePreviewEngine, ThePageReadsNoFiles)
{
    WriteFile(InRoot("secret.txt"), "beside");
    // Appending to the folder's own name puts the file beside the test folder, not in it, so the
    // test removes it itself at the end.
    const std::string outside = root_ + "-outside.txt";
    WriteFile(outside, "outside");
    // The request is synchronous, so a refusal arrives as an exception and the function can return
    // its result directly. The "read:" prefix keeps an empty answer distinct from a refusal.
    const std::string page = "<html><body><p id=\"ready\">r</p><script>"
                             "function read(u){try{var x=new XMLHttpRequest();x.open('GET',u,false);x.send();"
                             "return 'read:'+x.responseText;}catch(e){return 'refused';}}"
                             "</script></body></html>";
    TfrmMain* f = StartOnFile("doc.html", page);
    ASSERT_NE(web_, nullptr);
    EXPECT_EQ(Js("read('secret.txt')"), "refused");
    EXPECT_EQ(Js("read('" + FileAddress(outside) + "')"), "refused");
    // Unlike the request above, fetch reports later, so both outcomes are stored in window.got.
    // That stays undefined until one of them arrives, which the wait below uses.
    Js("fetch('" + FileAddress(outside) +
       "').then(function(x){return x.text();}).then(function(t){window.got='read:'+t;},"
       "function(){window.got='refused';}); 0");
    EXPECT_TRUE(WaitFor([&] { return Js("String(window.got)") != "undefined"; }, 3000));
    EXPECT_EQ(Js("String(window.got)"), "refused");
    wxRemoveFile(wxString::FromUTF8(outside));
    f->Body()->ClearModifiedFlag();
}

TEST_F(TLivePreviewEngine, LargeDocumentsPauseUntilTheUpdateKey)
{
    {
        TSettingsStore s;
        // Must be in place before the window opens. The first text is well below 2000 and is shown
        // normally.
        s.Write(QuilletSettings::kUserLivePreviewLimit, 2000L);
    }
    TfrmMain* f = StartOnFile("doc.html", "<html><body><p id=\"ready\">small</p></body></html>");
    ASSERT_NE(web_, nullptr);
    TBody* body = f->Body();
    body->SetFocus();
    body->SetSelStart(static_cast<long>(body->TextUtf8().find("small") + 5));
    // One insertion takes the document past the limit. The paragraph then holds 5 + 3000 = 3005
    // characters, the length expected after the key is pressed.
    body->ReplaceSelUtf8(std::string(3000, 'x'));
    // Time enough for an update that should not come; the page is checked afterwards for the old
    // text.
    Pump(600);
    auto* label = wxDynamicCast(wxWindow::FindWindowByName("lblLivePreview", f), wxStaticText);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->IsShown());
    std::string shown = label->GetLabel().utf8_string();
    // The label holds its notice broken into lines, while PausedNotice returns it in one, so the
    // breaks become blanks before comparing.
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    EXPECT_EQ(shown, PausedNotice(2000, "Ctrl+F5"));
    EXPECT_EQ(Js("document.getElementById('ready').textContent"), "small");
    wxUIActionSimulator sim;
    sim.Char(WXK_F5, wxMOD_CONTROL);
    EXPECT_TRUE(WaitFor([&] { return Js("document.getElementById('ready').textContent.length") == "3005"; }));
    EXPECT_FALSE(label->IsShown());
    body->ClearModifiedFlag();
}

// The engine's module missing, or a library in its place without the
// engine: the pane says so in one line, err.txt once, and the editor and the
// toggle go on working.
class TLivePreviewModule : public TLivePreviewEngine {
protected:
    void TearDown() override
    {
        // The module choice outlives a single window, so it is put back for later tests, also when
        // a fatal check has ended the test early.
        UsePreviewEngineModule(kPreviewEngineModule);
        TLivePreviewEngine::TearDown();
    }
};

TEST_F(TLivePreviewModule, WithoutItsModuleThePaneSaysWhatIsMissing)
{
    struct TCase {
        const char* file;
        const char* problem; // what the notice and err.txt must name
    };
    // The first library does not exist, so the system's loader supplies the message, worded as on
    // Linux. The second can be loaded but lacks the entry function.
    const TCase cases[] = {
        {"libquillet_webview_not_there.so", "libquillet_webview_not_there.so: cannot open shared object file"},
        {"libpeekhost.so", "libpeekhost.so: has no QuilletMakePreviewEngine"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.file);
        // The choice has to be made before the main window, and with it the pane, is created.
        // StartMain is called directly because StartOnFile expects a web view.
        UsePreviewEngineModule(c.file);
        WriteFile(InRoot("doc.html"), "<p>one</p>");
        TfrmMain* f = StartMain({InRoot("doc.html")});
        auto* label = wxDynamicCast(wxWindow::FindWindowByName("lblLivePreview", f), wxStaticText);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(wxWindow::FindWindowByName("webLivePreview", f), nullptr);
        EXPECT_TRUE(label->IsShown());
        std::string shown = label->GetLabel().utf8_string();
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        // Searching backwards from position 0 can match just at the start, so this tests for a
        // prefix. The problem and the closing advice are checked separately below.
        EXPECT_EQ(shown.rfind("Live preview needs its web engine, which could not be loaded (", 0), 0u) << shown;
        EXPECT_NE(shown.find(c.problem), std::string::npos) << shown;
        EXPECT_NE(shown.find("). Tools > Update Web Browser (F9) shows the saved page in your browser."),
                  std::string::npos)
            << shown;

        // Typing goes on; hidden and shown again, the same line and no second
        // attempt.
        TBody* body = f->Body();
        body->SetFocus();
        // Position 3 is right after the opening tag, so the typed word lands in front of "one".
        body->SetSelStart(3);
        wxUIActionSimulator sim;
        sim.Text("typed");
        Pump(300);
        EXPECT_EQ(body->TextUtf8(), "<p>typedone</p>");
        // The command is a toggle: the first call hides the pane and the second shows it again.
        f->RunCommand(cmdViewLivePreview);
        Pump(50);
        EXPECT_FALSE(label->IsShownOnScreen());
        f->RunCommand(cmdViewLivePreview);
        Pump(50);
        EXPECT_TRUE(label->IsShown());
        EXPECT_EQ(wxWindow::FindWindowByName("webLivePreview", f), nullptr);
        // Lines must name this case's problem as well as the general message, so an entry from the
        // first case is not counted in the second. A count of one shows that toggling the pane
        // added no further report.
        std::istringstream log(ReadFile(JoinPath(dataDir_, "err.txt")));
        int lines = 0;
        for (std::string line; std::getline(log, line);)
            if (line.find("LivePreview: the web engine could not be loaded: ") != std::string::npos &&
                line.find(c.problem) != std::string::npos)
                ++lines;
        EXPECT_EQ(lines, 1);
        body->ClearModifiedFlag();
        // This window has to go before the next round starts another with a different module.
        DestroyMain();
    }
    // The real module loads again in the same run.
    UsePreviewEngineModule(kPreviewEngineModule);
    TfrmMain* f = StartOnFile("doc.html", "<html><body><p id=\"ready\">back</p></body></html>");
    ASSERT_NE(web_, nullptr);
    EXPECT_EQ(Js("document.getElementById('ready').textContent"), "back");
    f->Body()->ClearModifiedFlag();
}

} // namespace
