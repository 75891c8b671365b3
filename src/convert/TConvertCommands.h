#pragma once
#include <memory>
#include <string_view>

#include "editing/ColoringRole.h"
#include "app/EditRole.h"
#include "app/TFramePart.h"

// Whole-text and selected-lines conversions of the main window: entities,
// tag case, tag removal, joined lines and lists (the Convert menu, Remove
// Empty Spaces and Remove All Tags).
class TConvertCommands : public TFramePart {
public:
    TConvertCommands(TMainFrame& frame, TColoringRole& coloring, TEditRole& editing);
    ~TConvertCommands() override;

private:
    TColoringRole& coloring_;
    TEditRole& editing_;

    TBody& Body() { return frame_.Editor(); }

    void ConverSpecialClick(); // Convert > Convert Special Characters opens
    void ToolsS2HClick();      // Special Characters to HTML
    void ToolsH2SClick();      // HTML to Special Characters
    void ConvertEntities(bool toEntities);
    void ToolsConvertUpperClick();
    void ToolsConvertLowerClick();
    void ConvertAllCase(bool upper);
    void ToolsRemoveTagsClick();
    void RemoveAllTags();
    void ToolsRemoveReturnsClick(); // Remove Empty Spaces
    void ConvertuListItemsClick();
    void ConvertoListItemsClick();
    void ConvertLinesToList(bool ordered);
    // Puts a whole-text result into the editor as one undo step that
    // replaces only the stretches that differ; false when the text was
    // already the same.
    bool ApplyConvertedText(std::string_view converted, bool keepStyles);
};
