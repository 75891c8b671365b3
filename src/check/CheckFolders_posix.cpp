/*
 * Gives the Linux locations of the spelling dictionaries and the personal word list, built from
 * the XDG data and config folders, along with argument and thread helpers that need little
 * platform work here.
 */
#include "check/CheckFolders.h"

#include "platform/XdgFolder.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

std::vector<std::string> SystemDictionaryFolders()
{
    return {XdgFolder("XDG_DATA_HOME", ".local/share") + "/quillet/dictionaries", "/usr/share/hunspell",
            "/usr/share/myspell/dicts"};
}

std::string SystemWordListPath() { return XdgFolder("XDG_CONFIG_HOME", ".config") + "/quillet/words.txt"; }

std::string NoDictionaryNote()
{
    return "No spelling dictionary: install one (sudo apt install hunspell-en-us) or put a .dic and "
           ".aff file into " +
           XdgFolder("XDG_DATA_HOME", ".local/share") + "/quillet/dictionaries";
}

std::vector<std::string> CheckCommandArguments(int argc, const char* const* argv)
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void ConnectCheckOutput() {}

// Raising the nice value needs no privilege, but lowering it again usually does, so the calling
// thread should be one that stays in the background.
void LowerThreadPriority()
{
    // On Linux a nice value set for a thread id holds for that thread only.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
}
