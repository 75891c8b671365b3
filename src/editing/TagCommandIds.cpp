#include "editing/TagCommandIds.h"

#include <cctype>
#include <string>

#include <wx/accel.h>

#include "app/Commands.h"

namespace {

struct TIdRow {
    const char* handler;
    int id;
};

// Handler names as the text core's tables spell them.
const TIdRow kIds[] = {
    // Format menu and Special > Marquee, Blink
    {"FormatPClick", cmdFormatParagraph},
    {"FormatBoldClick", cmdFormatBold},
    {"FormatItalicClick", cmdFormatItalic},
    {"formatUnderlineClick", cmdFormatUnderline},
    {"FormatCenterClick", cmdFormatCenter},
    {"FormatCommentsClick", cmdFormatComments},
    {"FormatCellClick", cmdFormatTableCell},
    {"FormatRowClick", cmdFormatTableRow},
    {"Heading11Click", cmdFormatHeading1},
    {"Heading21Click", cmdFormatHeading2},
    {"Heading31Click", cmdFormatHeading3},
    {"Heading41Click", cmdFormatHeading4},
    {"Heading51Click", cmdFormatHeading5},
    {"Heading61Click", cmdFormatHeading6},
    {"FormatOrderedListClick", cmdFormatOrderedList},
    {"UnorderedList1Click", cmdFormatUnorderedList},
    {"FormatLineItemClick", cmdFormatListItem},
    {"FormatTextClick", cmdFormatTypedText},
    {"PreformattedText1Click", cmdFormatPreformatted},
    {"Marquee1Click", cmdSpecialMarquee},
    {"SpecialBlinkClick", cmdSpecialBlink},
    // Fixed snippets
    {"InsertBreakClick", cmdInsertLineBreak},
    {"Body1Click", cmdInsertBody},
    {"InserFormClick", cmdInsertForm},
    {"InsertHiddenClick", cmdInsertHidden},
    {"InsertTextFieldClick", cmdInsertTextBox},
    {"InsertTextAreaClick", cmdInsertTextArea},
    {"InsertRadioClick", cmdInsertRadio},
    {"InsertCheckBoxClick", cmdInsertCheckBox},
    {"InsertDropDownClick", cmdInsertListBox},
    {"InsertSubmitClick", cmdInsertSubmit},
    {"InsertClearClick", cmdInsertReset},
    {"InsertAppletClick", cmdSpecialApplet},
    // Special characters
    {"SpecialRegClick", cmdSpecialRegistered},
    {"SpecialCopyClick", cmdSpecialCopyright},
    {"SpecialTradeClick", cmdSpecialTrademark},
    {"OneFourth1Click", cmdSpecialOneFourth},
    {"OneHalf1Click", cmdSpecialOneHalf},
    {"ThreeFourths1Click", cmdSpecialThreeFourths},
    {"Micro1Click", cmdSpecialMicro},
    {"Degree1Click", cmdSpecialDegree},
    {"Cent1Click", cmdSpecialCent},
    {"PoundSterling1Click", cmdSpecialPound},
    {"Yen1Click", cmdSpecialYen},
    {"Space1Click", cmdInsertSpace},
};

} // namespace

int TagCommandId(std::string_view handler)
{
    for (const TIdRow& row : kIds)
        if (handler == row.handler) return row.id;
    return 0;
}

int ClosingTagCommandId(std::size_t index)
{
    const std::size_t room = static_cast<std::size_t>(cmdHiddenTagLast - cmdHiddenTagFirst) + 1;
    return index < room ? cmdHiddenTagFirst + static_cast<int>(index) : 0;
}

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
