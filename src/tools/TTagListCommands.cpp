#include "tools/TTagListCommands.h"

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include "app/core/Preferences.h"
#include "app/TBody.h"
#include "app/TfrmOptions.h"
#include "app/WxText.h"
#include "editing/core/EditResult.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"
#include "tools/DropDown.h"
#include "tools/core/SnippetFiles.h"
#include "tools/core/TagList.h"
#include "tools/TfrmModTags.h"

namespace {

// The two parts are simply joined, so the folder must come with its trailing separator.
std::string DataFile(const std::string& name) { return ProgramDataFolder() + name; }

bool FileExists(const std::string& path) { return wxFileName::FileExists(Wx(path)); }

// The lines of a snippet file; none when it is missing or cannot be read.
TSnippetLines ReadSnippetFile(const std::string& path)
{
    std::string bytes;
    std::string error;
    if (!FileExists(path) || !ReadFileBytes(path, bytes, error)) return TSnippetLines{};
    return ReadSnippetLines(bytes);
}

} // namespace

TTagListCommands::TTagListCommands(TMainFrame& frame, TMarkupRole& markup, TColoringRole& coloring)
    : TFramePart(frame), markup_(markup), coloring_(coloring)
{
    frame_.BindCommand(cmdToolTagList, [this] { btnTagListClick(); });
    frame_.BindCommand(cmdToolQuick, [this] { btnQuickClick(); });
    frame_.BindCommandRange(kTagListRange, [this](int index) { btnTagListChange(index); });
    frame_.BindCommandRange(kScriptRange, [this](int index) { btnQuickChange(index); });
    frame_.BindCommand(cmdScriptEdit, [this] { EditScriptsClick(); });
}

void TTagListCommands::DropDown(int buttonId, const std::vector<std::string>& items, int firstId, int lastId)
{
    wxMenu menu;
    int id = firstId;
    for (const std::string& item : items) {
        const TDropDownItem d = DropDownItem(item);
        if (d.separator) {
            menu.AppendSeparator();
        } else if (id <= lastId) {
            menu.Append(id, Wx(d.label));
        }
        // Separators use up an id too, which keeps an id's offset equal to the item's position.
        // For "a", "-", "b" from id 100, "b" gets 102 and comes back as index 2.
        ++id;
    }
    DropDownMenu(frame_, buttonId, menu);
}

void TTagListCommands::btnTagListClick()
{
    // Emptied first, so that after an early return btnTagListChange finds no index valid and does
    // nothing.
    tagItems_.clear();
    const std::string path = DataFile(kTagListFile);
    if (!FileExists(path)) {
        // The shipped list first; the built-in one where none is installed.
        // An existing list is never replaced.
        std::string bytes, error;
        if (!ReadFileBytes(ResourceFolder() + "snippets/" + kTagListFile, bytes, error))
            bytes = WriteSnippetLines(DefaultTagList(), TDocumentFormat{});
        WriteFileSafely(path, bytes, error);
    }
    // The result of the write is not looked at above; if it left no file, the click ends here
    // without a menu.
    if (!FileExists(path)) return;

    // Each item's id is its position in the range; the last two items (the
    // separator and "&Modify Tag List") always find room.
    std::vector<std::string> entries = ReadSnippetFile(path).lines;
    // A range of 12 ids, for example, would leave room for 10 entries. Entries beyond the room are
    // left out of the menu but stay in the file.
    const std::size_t room = static_cast<std::size_t>(kTagListRange.Count()) - 2;
    if (entries.size() > room) entries.resize(room);
    // The :: is needed because the member TagListItems, which takes no argument, hides the free
    // function.
    tagItems_ = ::TagListItems(entries);
    DropDown(cmdToolTagList, tagItems_, kTagListRange.first, kTagListRange.last);
}

void TTagListCommands::btnTagListChange(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= tagItems_.size()) return;
    const std::string entry = tagItems_[static_cast<std::size_t>(index)];
    if (entry == kModifyTagListItem) {
        ModifyTagList();
        return;
    }
    markup_.ApplyEditResult(ApplyTagListEntry(markup_.EditContext(), entry));
    frame_.Editor().SetFocus();
}

void TTagListCommands::ModifyTagList()
{
    // Nothing is reloaded after the dialog, since the next click on Tags reads the file again.
    TfrmModTags dlg(&frame_.Window(), DataFile(kTagListFile));
    dlg.ShowModal();
}

void TTagListCommands::btnQuickClick()
{
    LoadQuickScriptTitles();
    // The five titles have the script ids; "&Edit Scripts" has its own.
    wxMenu menu;
    for (std::size_t i = 0; i < scriptItems_.size(); ++i) {
        const TDropDownItem d = DropDownItem(scriptItems_[i]);
        if (d.separator)
            menu.AppendSeparator();
        else
            menu.Append(i < static_cast<std::size_t>(kQuickScriptCount) ? kScriptRange.first + static_cast<int>(i)
                                                                        : static_cast<int>(cmdScriptEdit),
                        Wx(d.label));
    }
    DropDownMenu(frame_, cmdToolQuick, menu);
}

void TTagListCommands::LoadQuickScriptTitles()
{
    std::vector<std::string> titles;
    for (int n = 1; n <= kQuickScriptCount; ++n) {
        const TSnippetLines read = ReadSnippetFile(DataFile(QuickScriptFile(n)));
        // A missing or empty file still adds an empty title. Leaving it out would shift the later
        // titles, and a choice would then insert the wrong script.
        titles.push_back(read.lines.empty() ? std::string() : ScriptTitle(read.lines.front()));
    }
    scriptItems_ = QuickScriptItems(titles);
}

void TTagListCommands::btnQuickChange(int index)
{
    if (index < 0 || index >= kQuickScriptCount) return;
    InsertScriptFile(DataFile(QuickScriptFile(index + 1)));
    if (frame_.Prefs().colorize) coloring_.RecolorNearCaret();
}

void TTagListCommands::EditScriptsClick()
{
    // The options dialog on its scripts page; the preferences are applied
    // after it, whichever button closed it.
    ShowOptionsDialog(frame_, kShowTabScripts);
    if (frame_.Prefs().colorize) coloring_.RecolorNearCaret();
}

void TTagListCommands::InsertScriptFile(const std::string& path)
{
    TBody& body = frame_.Editor();
    // Taken from the start of the selection: when several lines are selected, the script goes
    // after the first of them.
    const int line = body.LineOfPos(body.SelStart());
    body.SetFocus();
    const TSnippetLines read = ReadSnippetFile(path);

    TCaretLine at;
    const std::string_view text = body.TextView();
    at.textLength = text.size();
    at.endsWithLineBreak = text.empty() || text.back() == '\n' || text.back() == '\r';
    if (line + 1 < body.GetLineCount()) at.nextLineStart = static_cast<std::size_t>(body.LineStart(line + 1));
    const TScriptInsertion ins = ScriptInsertion(read.lines, at, body.LineBreak());
    // Leaving before Freeze and BeginUndoAction means that an empty or missing script adds no undo
    // step and needs no matching Thaw.
    if (!ins.changes) return;

    body.Freeze();
    // The grouping lets one undo take back the whole insertion. From Freeze to Thaw there must be
    // no early return, or the editor would stay frozen.
    body.BeginUndoAction();
    // The position is an offset into the text as it was before the edit, the caret one into the
    // text after it, so each is set on its own side of the replacement.
    body.SetSelStart(static_cast<long>(ins.position));
    body.ReplaceSelUtf8(ins.text);
    body.SetSelStart(static_cast<long>(ins.caret));
    body.EndUndoAction();
    body.Thaw();
    body.EnsureCaretVisible();
    body.Refresh();
}
