#pragma once
#include <string>
#include <string_view>

// File dialog filters ("Name|*.html;*.htm|Other|*.*"), written once in lower
// case, match a file's extension in any case, as on the system the program
// was made for.

// The filter with every letter of its patterns written as a class of both
// cases ("*.gif" becomes "*.[gG][iI][fF]"), for dialogs whose patterns are
// case-sensitive. The names of the groups stay as they are.
std::string CaseBlindWildcard(std::string_view wildcard);

// The filter as this system's file dialogs need it.
std::string DialogWildcard(std::string_view wildcard);
