#include "check/TidyDocument.h"

namespace {
std::mutex& TidyLock()
{
    static std::mutex m;
    return m;
}
} // namespace

TTidyDocument::TTidyDocument() : lock_(TidyLock()), doc_(tidyCreate())
{
    tidyBufInit(&errors_);
    // Messages go to the callback (or nowhere); tidy's own report to a buffer
    // instead of stderr.
    tidySetErrorBuffer(doc_, &errors_);
    tidyOptSetInt(doc_, TidyShowErrors, 1000000);
    tidyOptSetBool(doc_, TidyShowWarnings, yes);
    tidyOptSetBool(doc_, TidyShowInfo, no);
    tidyOptSetBool(doc_, TidyQuiet, yes);
    tidyOptSetInt(doc_, TidyTabSize, 1);
    tidySetInCharEncoding(doc_, "utf8");
    tidySetOutCharEncoding(doc_, "utf8");
}

TTidyDocument::~TTidyDocument()
{
    tidyRelease(doc_);
    tidyBufFree(&errors_);
}

int TTidyDocument::Parse(std::string_view text)
{
    TidyBuffer in;
    tidyBufInit(&in);
    // tidy reads the bytes in place; it never writes to an attached buffer.
    tidyBufAttach(&in, reinterpret_cast<byte*>(const_cast<char*>(text.data())),
                  static_cast<uint>(text.size()));
    const int rc = tidyParseBuffer(doc_, &in);
    tidyBufDetach(&in);
    return rc;
}
