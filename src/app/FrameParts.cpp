#include "app/FrameParts.h"

#include "app/TDiskChangeCheck.h"
#include "app/TFramePart.h"
#include "app/TRecoveryCopies.h"
#include "app/TViewCommands.h"
#include "check/TCheckCommands.h"
#include "convert/TConvertCommands.h"
#include "dialogs/TDialogCommands.h"
#include "dialogs/TLayoutDialogCommands.h"
#include "editing/TColorTools.h"
#include "editing/TTagCommands.h"
#include "generate/TGenerateCommands.h"
#include "tools/TCustomButtons.h"
#include "tools/TTagListCommands.h"
#include "tools/TUserTools.h"
#include "tools/TPreviewCommands.h"

std::vector<std::unique_ptr<TFramePart>> MakeFrameParts(TMainFrame& frame)
{
    std::vector<std::unique_ptr<TFramePart>> parts;
    parts.push_back(std::make_unique<TTagCommands>(frame));
    parts.push_back(std::make_unique<TConvertCommands>(frame));
    parts.push_back(std::make_unique<TDialogCommands>(frame));
    parts.push_back(std::make_unique<TLayoutDialogCommands>(frame));
    parts.push_back(std::make_unique<TGenerateCommands>(frame));
    // Customisation and tools, and the colour tools.
    parts.push_back(std::make_unique<TCustomButtons>(frame));
    parts.push_back(std::make_unique<TTagListCommands>(frame));
    parts.push_back(std::make_unique<TUserTools>(frame));
    parts.push_back(std::make_unique<TColorTools>(frame));
    // Unsaved work and the document's file.
    parts.push_back(std::make_unique<TRecoveryCopies>(frame));
    parts.push_back(std::make_unique<TDiskChangeCheck>(frame));
    parts.push_back(std::make_unique<TPreviewCommands>(frame));
    // Checking as you type and Format Document.
    parts.push_back(std::make_unique<TCheckCommands>(frame));
    // View > Refresh and the Help menu.
    parts.push_back(std::make_unique<TViewCommands>(frame));
    return parts;
}
