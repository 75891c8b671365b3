/*
 * Turns the names, positions and shortcut texts of the command tables into the numbers wxWidgets
 * works with. Failure is told by 0 or false, so a caller can leave out that row.
 */
#include "editing/TagCommandIds.h"

#include <cctype>
#include <string>

#include <wx/accel.h>

#include "app/core/CommandTable.h"

int TagCommandId(std::string_view handler)
{
    const TCommandRow* row = FindCommandByHandler(handler);
    return row ? row->id : 0;
}

int ClosingTagCommandId(std::size_t index)
{
    // Both ends of the id range count, hence the + 1.
    const std::size_t room = static_cast<std::size_t>(cmdHiddenTagLast - cmdHiddenTagFirst) + 1;
    return index < room ? cmdHiddenTagFirst + static_cast<int>(index) : 0;
}

// Takes one part at a time up to each "+", and the key must be the last: "Ctrl+Shift+b" gives both
// flags and 'B', while "Ctrl+" has no key and fails.
bool ParseLetterShortcut(std::string_view shortcut, int& flags, int& keyCode)
{
    flags = wxACCEL_NORMAL;
    keyCode = 0;
    while (!shortcut.empty()) {
        const std::size_t plus = shortcut.find('+');
        // A lone "+" at the end would be the plus key itself.
        const std::string_view part = plus == std::string_view::npos ? shortcut : shortcut.substr(0, plus);
        shortcut = plus == std::string_view::npos ? std::string_view() : shortcut.substr(plus + 1);
        if (part == "Ctrl")
            flags |= wxACCEL_CTRL;
        else if (part == "Shift")
            flags |= wxACCEL_SHIFT;
        else if (part == "Alt")
            flags |= wxACCEL_ALT;
        else if (part.size() == 1 && std::isalnum(static_cast<unsigned char>(part[0])) && shortcut.empty())
            keyCode = std::toupper(static_cast<unsigned char>(part[0]));
        else
            return false;
    }
    return keyCode != 0;
}
