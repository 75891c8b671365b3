#pragma once
#include <string>
#include <string_view>

#include "editing/core/EditResult.h"

// The ten user-defined tag pairs of the custom tool bar and the Custom menu.
// Each pair is a start tag, a closing tag and a button caption, kept in the
// "custom" settings section; the texts are inserted exactly as stored.

inline constexpr int kCustomButtonCount = 10;

inline constexpr const char* kCustomButtonHint = "Right-Click to Customize";
inline constexpr std::size_t kCustomTagLimit = 255;    // start and closing tag
inline constexpr std::size_t kCustomCaptionLimit = 10; // caption

// Setting keys of button n (1 to 10): "start3", "stop3", "caption3".
std::string CustomStartKey(int n);
std::string CustomStopKey(int n);
std::string CustomCaptionKey(int n);

// Defaults of an absent start or closing tag: "<Custom 3>", "</Custom 3>".
std::string DefaultCustomStart(int n);
std::string DefaultCustomStop(int n);
// The caption the buttons get when none is stored: "Custom &3", and
// "Custom 1&0" for button 10, so that each accelerator is one digit.
std::string DefaultCustomCaption(int n);
// The caption the customisation dialog shows when none is stored:
// "Custom &" and the number ("Custom &10" for button 10).
std::string DefaultCustomDialogCaption(int n);

// The caption a button carries before the settings are applied: "Custom #3".
std::string CustomDesignCaption(int n);
// The menu item's caption before the menu first opens: "&3 Custom".
std::string CustomMenuDesignCaption(int n);
// The dialog's title for button n: "Customize Button #3".
std::string CustomDialogTitle(int n);

// The hint of button n once its settings are applied: while its caption is
// not the design caption, the start tag, " .. " and the closing tag;
// otherwise `currentHint` stays.
std::string CustomButtonHint(int n, std::string_view caption, std::string_view start, std::string_view stop,
                             std::string_view currentHint);

// A caption as markup for a label that shows its accelerator underlined
// without making it a mnemonic of its own: "Custom 1&0" gives
// "Custom 1<u>0</u>", "&&" a plain ampersand, and "<", ">" and "&" are
// escaped. A button on a hidden bar would otherwise swallow Alt+digit before
// the Custom menu sees it.
std::string CaptionMarkup(std::string_view caption);

// A click on button n (or its menu item) with the pair `start`/`stop`.
// While Shift is held in the editor the selection is replaced by the closing
// tag alone and the Shift-held state ends. Otherwise a selection is wrapped
// in the pair (selected again between them with keep-selection on), and
// with nothing selected the start tag goes in alone. The local colouring
// pass follows while colouring is on.
TEditResult ApplyCustomButton(const TEditContext& ctx, std::string_view start, std::string_view stop);

// The hidden Shift+Alt+digit item: the selection replaced by the closing tag,
// whatever the key states; the Shift-held state ends.
TEditResult InsertCustomClosingTag(const TEditContext& ctx, std::string_view stop);
