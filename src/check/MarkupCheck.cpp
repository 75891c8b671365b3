#include "check/MarkupCheck.h"

#include <algorithm>

#include "check/TidyDocument.h"

namespace {

struct TCollect {
    std::string_view text;
    std::vector<TProblem> problems;
};

Bool TIDY_CALL CollectMessage(TidyMessage message)
{
    auto* collect = static_cast<TCollect*>(tidyGetAppData(tidyGetMessageDoc(message)));
    const TidyReportLevel level = tidyGetMessageLevel(message);
    TProblem p;
    switch (level) {
    case TidyWarning:
        p.level = TProblemLevel::Warning;
        break;
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        p.level = TProblemLevel::Error;
        break;
    default:
        return no;
    }
    p.kind = TProblemKind::Markup;
    const char* text = tidyGetMessage(message);
    p.message = text ? text : "";
    while (!p.message.empty() && (p.message.back() == '\n' || p.message.back() == ' ')) p.message.pop_back();
    const int line = tidyGetMessageLine(message);
    const int column = tidyGetMessageColumn(message);
    p.offset = OffsetOfPlace(collect->text, static_cast<std::size_t>(std::max(line, 1)),
                             static_cast<std::size_t>(std::max(column, 1)));
    // The place is given again as the text counts it, so that a place tidy
    // puts past a line's end stays on a real character.
    PlaceOfOffset(collect->text, p.offset, p.line, p.column);
    p.length = ProblemSpan(collect->text, p.offset);
    collect->problems.push_back(std::move(p));
    return no;
}

} // namespace

std::vector<TProblem> CheckMarkup(std::string_view text)
{
    TCollect collect{text, {}};
    TTidyDocument tidy;
    tidySetAppData(tidy.doc(), &collect);
    tidySetMessageCallback(tidy.doc(), CollectMessage);
    if (tidy.Parse(text) >= 0) {
        tidyCleanAndRepair(tidy.doc());
        // What tidy says about the document type the page declares.
        tidyRunDiagnostics(tidy.doc());
    }
    // The same message can come from the parse and from the repair.
    SortProblems(collect.problems);
    auto same = [](const TProblem& a, const TProblem& b) {
        return a.offset == b.offset && a.level == b.level && a.message == b.message;
    };
    collect.problems.erase(std::unique(collect.problems.begin(), collect.problems.end(), same),
                           collect.problems.end());
    return std::move(collect.problems);
}
