#pragma once

// Search and editing as the parts see them (app/TEditCommands keeps them):
// the Undo states, the editor font and the search dialogs' texts.
class TEditRole {
public:
    virtual ~TEditRole() = default;

    // The Undo menu item and the Undo tool button have states of their own.
    virtual void SetUndoMenuEnabled(bool enabled) = 0;
    virtual void SetUndoButtonEnabled(bool enabled) = 0;
    // The editor font as the settings hold it.
    virtual void ApplyEditorFont() = 0;
    // Empties the find and replace dialogs' texts (a new document).
    virtual void ClearSearchTexts() = 0;
};
