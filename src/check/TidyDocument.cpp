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

namespace {
// The text as tidy reads it, a byte at a time.
struct TTidySource {
    std::string_view text;
    std::size_t pos = 0;
    const std::function<bool()>* stop;
    bool stopped = false;
};

int TIDY_CALL SourceGetByte(void* data)
{
    auto* s = static_cast<TTidySource*>(data);
    if (s->pos % 65536 == 0 && s->pos > 0 && *s->stop && (*s->stop)()) {
        s->stopped = true;
        s->pos = s->text.size();
    }
    if (s->pos >= s->text.size()) return static_cast<int>(EndOfStream);
    return static_cast<unsigned char>(s->text[s->pos++]);
}

void TIDY_CALL SourceUngetByte(void* data, byte)
{
    auto* s = static_cast<TTidySource*>(data);
    if (s->pos > 0 && !s->stopped) --s->pos;
}

Bool TIDY_CALL SourceEnd(void* data)
{
    auto* s = static_cast<TTidySource*>(data);
    return s->pos >= s->text.size() ? yes : no;
}
} // namespace

int TTidyDocument::Parse(std::string_view text, const std::function<bool()>& stop)
{
    TTidySource source{text, 0, &stop};
    TidyInputSource in;
    tidyInitSource(&in, &source, SourceGetByte, SourceUngetByte, SourceEnd);
    const int rc = tidyParseSource(doc_, &in);
    stopped_ = source.stopped;
    return rc;
}
