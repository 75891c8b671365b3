#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/core/MarkupCommon.h"

// The table dialog (TfrmTable): an empty table of rows and columns, appended
// at the end of the document.

inline constexpr const char* kTableCaption = "Table";
inline constexpr TCommandText kTableCommand{"insertTableClick", "T&able", "Ctrl+Shift+F9", ""};
inline constexpr const char* kTableGroup = " Properties ";

inline constexpr TControlText kTableWidth{"txtWidth", "&Width:", "", "Width of entire table"};
inline constexpr TControlText kTableBorder{"txtBorder", "&Border:", "", "Size of table border in pixels"};
inline constexpr TControlText kTableSpacing{"txtSpacing", "Cell&spacing:", "", "Spacing between cells in pixels"};
inline constexpr TControlText kTablePadding{"txtPadding", "Cell&padding:", "",
                                            "Padding between inside border and contents of cell"};
inline constexpr TControlText kTableRows{"txtRows", "&Rows:", "1", "Number of rows"};
inline constexpr TControlText kTableCols{"txtCols", "C&ols:", "1", "Number of columns"};
inline constexpr TControlText kTableAlign{"cmbAlign", "&Align:", nullptr, nullptr};

// The align list opens on item 0, which writes no alignment; it accepts typed text.
inline constexpr std::array<const char*, 4> kTableAlignItems{"<default>", "left", "right", "center"};

// Refusals before anything is appended.
inline constexpr const char* kTableRowsNotWhole = "The number of rows is not a whole number.";
inline constexpr const char* kTableColsNotWhole = "The number of columns is not a whole number.";
inline constexpr const char* kTableTooLarge = "The table is too large: it can have at most 1,000,000 cells.";
// The most rows times columns (a table without columns counts one per row).
inline constexpr long long kTableMaxCells = 1000000;

struct TTableFields {
    std::string width;
    std::string border;
    std::string spacing;
    std::string padding;
    std::string rows = kTableRows.initial;
    std::string cols = kTableCols.initial;
    std::string align = kTableAlignItems[0]; // the text of the align box
};

// A count typed as a whole number (blanks around it allowed, a sign allowed);
// nothing when the text is not one.
std::optional<int> ParseTableCount(std::string_view text);

// The message that refuses the fields, or empty when OK may append.
std::string TableWarning(const TTableFields& fields);

// The lines of the table, the empty first and last lines included. Zero or
// negative counts give no rows or no cells; call only when TableWarning is empty.
std::vector<std::string> TableLines(const TTableFields& fields, bool lowerCase);

// The table appended at the end of the document; `documentEndsOpen` as
// DocumentEndsOpen of the current text.
TMarkupEdit TableMarkup(const TTableFields& fields, bool lowerCase, bool documentEndsOpen);
