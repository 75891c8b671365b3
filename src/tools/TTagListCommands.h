#pragma once
#include <string>
#include <vector>

#include "editing/MarkupRole.h"
#include "editing/ColoringRole.h"
#include "app/TFramePart.h"

class wxMenu;

// The " Tags" and " Script" drop-down buttons of the extended tool bar. Tags
// offers the lines of "taglist.htx" (made with ten entries when missing) and
// its editor; Script offers the five quick scripts "qh1.htx" to "qh5.htx" by
// title and the options dialog's scripts page. The files sit in the
// program's data folder, beside err.txt.
class TTagListCommands : public TFramePart {
public:
    TTagListCommands(TMainFrame& frame, TMarkupRole& markup, TColoringRole& coloring);

    // A click on Tags: rebuilds its items from the file, then drops them down.
    void btnTagListClick();
    // The item at `index` of the Tags list was chosen.
    void btnTagListChange(int index);
    // A click on Script: rebuilds its items, then drops them down.
    void btnQuickClick();
    void LoadQuickScriptTitles();
    // Quick script `index` (0 to 4) was chosen.
    void btnQuickChange(int index);
    void EditScriptsClick();
    // Inserts every line of the file as new lines after the caret line.
    void InsertScriptFile(const std::string& path);

    const std::vector<std::string>& TagListItems() const { return tagItems_; }
    const std::vector<std::string>& ScriptItems() const { return scriptItems_; }

private:
    TMarkupRole& markup_;
    TColoringRole& coloring_;

    void DropDown(int buttonId, const std::vector<std::string>& items, int firstId, int lastId);
    void ModifyTagList();

    std::vector<std::string> tagItems_;
    std::vector<std::string> scriptItems_;
};
