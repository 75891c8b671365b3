#include "app/FrameParts.h"

#include "app/TFramePart.h"
#include "convert/TConvertCommands.h"

std::vector<std::unique_ptr<TFramePart>> MakeFrameParts(TMainFrame& frame)
{
    std::vector<std::unique_ptr<TFramePart>> parts;
    parts.push_back(std::make_unique<TConvertCommands>(frame));
    return parts;
}
