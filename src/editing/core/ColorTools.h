#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "editing/core/EditResult.h"
#include "editing/core/Palette.h"
#include "editing/core/MarkupCase.h"
#include "editing/core/TagRuns.h"

// The colour bar, the colour finder and the colour codes they write: six
// hex digits, red, green and blue, usually after a "#".

// The prefix that goes before an inserted code: empty when the character
// just before the caret is a "#", else "#". `before` is the text before the
// caret (only its last byte is read); blanks and control characters count as
// no "#", and at the very start of the text the prefix is "#".
std::string ColorCodePrefix(std::string_view before);

// A code written in the tag case: lower case letters while it is lower,
// capitals otherwise.
std::string ColorCodeInCase(std::string_view code, TTagCase tagCase);

// A click on cell `index` of the colour bar: prefix and the palette code in
// the tag case replace the selection; the caret ends after the code. With
// colouring on the code's digits take the syntax colour while the "#" keeps
// its colour. `before` is the text before the selection (its last byte is
// read). An index outside the palette changes nothing.
TEditResult ColorGridInsertion(const TEditContext& ctx, std::string_view before, int index);

// The finder's Insert: prefix and `code`, as the finder shows it, in the same way.
TEditResult ColorCodeInsertion(const TEditContext& ctx, std::string_view before, std::string_view code);

// What the colouring step after an inserted code paints: the code's
// `codeLength` bytes before the caret, not its "#".
TTagRun ColorInsertedCode(std::size_t caret, std::size_t codeLength);

// Whether a right click in the editor opens the finder on the selection:
// exactly six characters are selected and a double quote follows them.
// `after` is the text after the selection.
bool IsColorCodeSelection(std::string_view selected, std::string_view after);

// The finder's step buttons, for one bar position 0 to 255.
int StepDarker(int v);        // v - 7, not below 0
int StepLighter(int v);       // v + 7, not above 255
int StepLittleDarker(int v);  // v - 1, not below 0
int StepLittleLighter(int v); // v + 1, not above 255

// The code of three bar positions: two hex digits each, in capitals.
std::string HexFromBars(int red, int green, int blue);

// Reads a code the way the finder does: characters 1-2, 3-4 and 5-6, each a
// hex number (a part may be one digit where the text ends early). Nothing
// when a part is empty or holds anything but hex digits.
std::optional<TRgb> ParseHexCode(std::string_view code);

// A code of exactly six hex digits, as a right click on a selection needs.
bool IsSixDigitHexCode(std::string_view code);

// The warning for a code that does not read: "\"zz0000\" is not a valid colour code".
std::string InvalidColorCodeMessage(std::string_view code);

// Where the finder opens when no position is stored: the middle of the main window.
inline int DefaultHexWinLeft(int mainLeft, int mainWidth) { return mainLeft + mainWidth / 2; }
inline int DefaultHexWinTop(int mainTop, int mainHeight) { return mainTop + mainHeight / 2; }
