// File names that are not UTF-8 (Linux file systems hold any bytes): the
// same file through every route that takes a name. Each route hands the
// file system's bytes on unchanged; shown, the odd bytes are U+FFFD.
#include "WindowFixture.h"

#include <string>
#include <vector>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/uiaction.h>

#include "StrictDialogs.h"

#include "app/core/Commands.h"
#include "app/core/DocumentText.h"
#include "app/TBody.h"
#include "app/WxText.h"
#include "platform/FileNames.h"
#include "sideview/core/SideRules.h"
#include "sideview/TFileDrag.h"
#include "sideview/TFileList.h"
#include "sideview/TSideView.h"

namespace {

struct TOddName {
    const char* bytes;
    const char* shown;
};

// Invalid UTF-8, a Latin-1 name, a name that starts with "-", a plain one.
const TOddName kNames[] = {
    {"bad\xFF\xFE.html", "bad\xEF\xBF\xBD\xEF\xBF\xBD.html"},
    {"caf\xE9.html", "caf\xEF\xBF\xBD.html"},
    {"-dash.html", "-dash.html"},
    {"plain name.html", "plain name.html"},
};

} // namespace

class TOddNamesWindow : public TWindowTest {};

TEST_F(TOddNamesWindow, EveryRouteKeepsTheFileSystemsBytes)
{
    for (const TOddName& n : kNames) {
        SCOPED_TRACE(n.shown);
        const std::string path = InRoot(n.bytes);
        WriteFile(path, "<p>odd</p>");
        ASSERT_TRUE(wxFileName::FileExists(WxPath(path)));
        EXPECT_EQ(PathBytes(WxPath(path)), path);

        // The command line.
        TfrmMain* f = StartMain({path});
        EXPECT_EQ(f->Documents().Path(), path);
        EXPECT_EQ(f->Body()->TextUtf8(), "<p>odd</p>");
        EXPECT_EQ(Utf8(f->GetTitle()), std::string(n.shown) + " - Quillet");
        EXPECT_EQ(f->StatusText(0), ShownText(path));
        EXPECT_NE(f->StatusText(0).find(n.shown), std::string::npos);

        // Save writes the same file.
        f->Body()->AppendText("!");
        f->RunCommand(cmdFileSave);
        EXPECT_EQ(ReadFile(path), "<p>odd</p>!");

        // The preview hands the shell the file's own name.
        opened_.clear();
        f->RunCommand(cmdToolsUpdateBrowser);
        EXPECT_EQ(opened_, std::vector<std::string>{path});
        CloseMain();

        // The recent-files item that Save added (the file dialogs take their
        // names through PathBytes too; GTK's chooser in a test takes no
        // preset name that is not UTF-8, so they are not driven here).
        f = StartMain();
        EXPECT_EQ(f->Documents().Path(), "");
        f->RunCommand(cmdMru1);
        EXPECT_EQ(f->Documents().Path(), path) << "the recent file";

        // A drop into the editor: the reference spells the odd bytes as %XX.
        CloseMain();
        f = StartMain();
        auto* drop = dynamic_cast<TFileDropTarget*>(f->Body()->GetDropTarget());
        ASSERT_NE(drop, nullptr);
        EXPECT_TRUE(drop->DropFiles(wxArrayString(1, WxPath(path))));
        Pump(20);
        EXPECT_NE(f->Body()->TextUtf8().find("href=\"" + ReferenceName(n.bytes) + "\""), std::string::npos)
            << f->Body()->TextUtf8();
        EXPECT_EQ(f->SideView()->FileDrag()->NameWithPath(), std::vector<std::string>{path});
        f->Body()->ClearModifiedFlag();

        // A click in the side list.
        f->Show();
        f->SideView()->SetSideFolder(root_);
        Pump(100);
        ClickListedFile(f, n.bytes);
        EXPECT_EQ(f->Documents().Path(), path) << "the side list";
        CloseMain();
        ASSERT_TRUE(wxRemoveFile(WxPath(path)));
    }
}
