#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "platform/CommandLine.h"

// The three user-defined tools of the Tools menu: a stored command line and
// an optional name each, in the "user" settings section.

inline constexpr int kUserToolCount = 3;

struct TUserTool {
    const char* item;          // "ToolsDefTool1"
    const char* designCaption; // "&1 User Defined Tool"
    const char* shortcut;      // "F10"
    const char* commandKey;    // "mapedit"
    const char* nameKey;       // "mapname"
    const char* logPrefix;     // "ToolsDefTool1Click: failed to launch "
};

// Tool i (1 to 3).
const TUserTool& UserTool(int i);

inline constexpr const char* kNoToolMessage = "No Tool defined.  Specify in Options settings.";
inline constexpr const char* kLaunchFailedMessage =
    "Couldn't launch Application!  Check Options to see that the path is correct.";

// The log line when tool i could not be started: its prefix and the command line.
std::string UserToolLogLine(int i, std::string_view commandLine);

// The state of tool item i as the Tools menu opens.
struct TToolItemState {
    bool enabled = false;
    std::string caption;
};

// With a command line the item is enabled and captioned with the tool's
// name, or without one with the file-name part of the command line (all
// after the last of `separators`; the whole line when it has none). Without
// a command line it is disabled and keeps `currentCaption`. Either way a
// caption without an ampersand gets "&1 ", "&2 " or "&3 " in front, so the
// item keeps its number as accelerator.
TToolItemState UserToolItem(int i, std::string_view commandLine, std::string_view name, std::string_view currentCaption,
                            std::string_view separators);

// A chosen program as a command line: quoted when it holds a blank or a tab,
// so that the whole path stays the program (SplitCommandLine gives it back).
std::string ProgramCommandLine(std::string_view path);
