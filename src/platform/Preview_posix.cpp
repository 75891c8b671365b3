#include "platform/Preview.h"

#include "peekhost.h"

// File names and addresses are UTF-8 bytes here, as the library takes them.
int PreviewInBrowserFor(int browser, const std::string& address) { return PreviewInBrowser(browser, address.c_str()); }
