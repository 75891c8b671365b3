#include "platform/FileFilter.h"

// The GTK file chooser matches patterns case-sensitively.
std::string DialogWildcard(std::string_view wildcard) { return CaseBlindWildcard(wildcard); }
