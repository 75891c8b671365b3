#pragma once
// Full colouring: Scintilla's own HTML lexer colours element names,
// attribute names, values, comments, entities, the doctype and embedded
// script and CSS, each in a colour of its own, on the same white page. It
// styles only what is shown (and what lies above it), as the view needs it,
// so opening and typing cost what they cost with tag colouring. While it is
// on, the lexer owns the styles: the tag-colouring passes paint nothing.
class TBody;

// The lexer knows no CSS: the content of style elements is drawn in a
// colour of its own through this indicator, for the lines shown.
inline constexpr int kCssIndicator = 21;

// Whether the user chose full colouring instead of tag colouring (read from
// the settings each time: it is no preference of TPreferences).
bool FullColoringChosen();
// Hands the styles to the HTML lexer; the view is coloured as it is drawn.
void StartFullColoring(TBody& body);
// Gives the styles back to the program (container styling); the caller
// resets them.
void StopFullColoring(TBody& body);
// Whether the HTML lexer colours the editor now.
bool FullColoringOn(TBody& body);
