/*
 * Turns the typed table fields into the lines of an empty HTML table and wraps them as an edit
 * appended at the document's end. TableWarning and TableLines both read the counts through
 * ParseTableCount, so they agree on what a number is. TableWarning has to run first, because
 * TableLines takes an unreadable count as 0 and sets no size limit of its own.
 */
#include "dialogs/core/TableMarkup.h"
#include "editing/core/MarkupCase.h"

#include <climits>

using dialog_markup::TrimBlanks;

std::optional<int> ParseTableCount(std::string_view text)
{
    std::string t = TrimBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    // Blank text or a lone sign has no digits, so it is no count.
    if (i == t.size()) return std::nullopt;
    long long value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        value = value * 10 + (t[i] - '0');
        // Stopping here keeps a long digit string from overflowing value. The extra 1 lets
        // -2147483648 through, while +2147483648 is refused by the range check below.
        if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::string TableWarning(const TTableFields& fields)
{
    std::optional<int> rows = ParseTableCount(fields.rows);
    if (!rows) return kTableRowsNotWhole;
    std::optional<int> cols = ParseTableCount(fields.cols);
    if (!cols) return kTableColsNotWhole;
    // Widened before multiplying, as the product of two int counts may not fit an int. 1000 by
    // 1000 passes; 1001 by 1000 is refused.
    long long cells = static_cast<long long>(*rows > 0 ? *rows : 0) * (*cols > 1 ? *cols : 1);
    if (cells > kTableMaxCells) return kTableTooLarge;
    return {};
}

std::vector<std::string> TableLines(const TTableFields& fields, bool lowerCase)
{
    const std::string table = lowerCase ? "table" : "TABLE";
    const std::string row = lowerCase ? "tr" : "TR";
    const std::string cell =
        "  <" + std::string(lowerCase ? "td" : "TD") + "></" + std::string(lowerCase ? "td" : "TD") + ">";

    std::string start = "<" + table;
    auto add = [&](const char* lowerName, const std::string& value) {
        if (value.empty()) return;
        start += ToTagCase(lowerName, lowerCase) + value + "\"";
    };
    add(" border=\"", fields.border);
    add(" width=\"", fields.width);
    add(" cellpadding=\"", fields.padding);
    add(" cellspacing=\"", fields.spacing);
    if (fields.align != kTableAlignItems[0])
        add(" align=\"", lowerCase ? fields.align : ToTagCase(fields.align, false));
    start += ">";

    int rows = ParseTableCount(fields.rows).value_or(0);
    int cols = ParseTableCount(fields.cols).value_or(0);
    // One row and two columns give eight lines, counting the empty first and last.
    std::vector<std::string> lines{"", start};
    for (int r = 0; r < rows; ++r) {
        lines.push_back("<" + row + ">");
        for (int c = 0; c < cols; ++c) lines.push_back(cell);
        lines.push_back("</" + row + ">");
    }
    lines.push_back("</" + table + ">");
    lines.push_back("");
    return lines;
}

TMarkupEdit TableMarkup(const TTableFields& fields, bool lowerCase, bool documentEndsOpen)
{
    return {TMarkupPlace::AppendAtEnd, AppendLinesText(documentEndsOpen, TableLines(fields, lowerCase))};
}
