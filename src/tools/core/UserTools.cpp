/*
 * Keeps the fixed table of user-defined tools and works out a tool's log line and menu state, and
 * a program path's command line. Tool numbers start at 1, and UserTool throws for a number outside
 * the table, as does UserToolLogLine through it. UserToolItem doesn't read the table: its number
 * only goes into the caption.
 */
#include "tools/core/UserTools.h"

#include <stdexcept>

#include "app/core/MainRules.h"

const TUserTool& UserTool(int i)
{
    static const TUserTool tools[kUserToolCount] = {
        {"ToolsDefTool1", "&1 User Defined Tool", "F10", "mapedit", "mapname", "ToolsDefTool1Click: failed to launch "},
        {"ToolsDefTool2", "&2 User Defined Tool", "F11", "deftool1", "defname1",
         "ToolsDefTool2Click: failed to launch "},
        {"ToolsDefTool3", "&3 User Defined Tool", "F12", "deftool2", "defname2",
         "ToolsDefTool3Click: failed to launch "},
    };
    if (i < 1 || i > kUserToolCount) throw std::out_of_range("no user tool with this number");
    return tools[i - 1];
}

std::string UserToolLogLine(int i, std::string_view commandLine)
{
    return UserTool(i).logPrefix + std::string(commandLine);
}

TToolItemState UserToolItem(int i, std::string_view commandLine, std::string_view name, std::string_view currentCaption,
                            std::string_view separators)
{
    TToolItemState s;
    if (commandLine.empty()) {
        s.caption = std::string(currentCaption);
    } else {
        s.enabled = true;
        if (!name.empty()) {
            s.caption = std::string(name);
        } else {
            const std::size_t last = commandLine.find_last_of(separators);
            s.caption = std::string(last == std::string_view::npos ? commandLine : commandLine.substr(last + 1));
        }
    }
    // Done before ShortMenuLabel, so the label is made from the numbered caption: "Notes" for tool
    // 2 goes in as "&2 Notes".
    if (s.caption.find('&') == std::string::npos) s.caption = "&" + std::to_string(i) + " " + s.caption;
    s.caption = ShortMenuLabel(s.caption);
    return s;
}

std::string ProgramCommandLine(std::string_view path)
{
    if (path.find_first_of(" \t") == std::string_view::npos) return std::string(path);
    // Quoted so that SplitCommandLine gives the path back as one word.
    std::string line = "\"";
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        // A backslash is doubled only before a quote, another backslash or the end. Left single at
        // the end, it would escape the closing quote.
        const bool beforeSpecial = i + 1 == path.size() || path[i + 1] == '"' || path[i + 1] == '\\';
        if (c == '"' || (c == '\\' && beforeSpecial)) line += '\\';
        line += c;
    }
    return line + "\"";
}
