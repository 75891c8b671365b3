/*
 * Returns the document path itself in local mode, else the server root plus FileNamePart's result.
 */
#include "tools/core/PreviewAddress.h"

std::string PreviewAddress(bool localUpdate, const std::string& serverRoot, const std::string& documentPath,
                           const char* separators)
{
    if (localUpdate) return documentPath;
    return serverRoot + FileNamePart(documentPath, separators);
}
