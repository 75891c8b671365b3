#include "platform/FileFilter.h"

// The Windows file dialogs match patterns without regard to case.
std::string DialogWildcard(std::string_view wildcard) { return std::string(wildcard); }
