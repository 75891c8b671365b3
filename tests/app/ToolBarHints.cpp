// Prints what a screen reader must find of the tool bars, one line per
// tool: the bar's accessible name, a tab, the tool's name (its hint). The
// custom bar's buttons are named by their captions, which the settings give.
#include <cstdio>

#include "app/core/CommandTable.h"
#include "app/core/Commands.h"

int main()
{
    const struct {
        TToolBar bar;
        const char* name;
    } bars[] = {{TToolBar::Standard, "Standard Toolbar"}, {TToolBar::Extended, "Extended Toolbar"}};
    for (const auto& b : bars)
        for (const TCommandRow* row : ToolBarRows(b.bar)) {
            // The palette on the standard bar is a control, not a button.
            if (row->id == cmdToolColorGrid) continue;
            std::printf("%s\t%s\n", b.name, row->hint.c_str());
        }
    return 0;
}
