#include "check/MarkupCheck.h"

#include <algorithm>

#include "check/TidyDocument.h"

namespace {

struct TCollect {
    std::string_view text;
    TTextPlaces places;
    std::size_t most;
    std::vector<TProblem> problems;
};

Bool TIDY_CALL CollectMessage(TidyMessage message)
{
    auto* collect = static_cast<TCollect*>(tidyGetAppData(tidyGetMessageDoc(message)));
    const TidyReportLevel level = tidyGetMessageLevel(message);
    TProblem p;
    switch (level) {
    case TidyWarning: p.level = TProblemLevel::Warning; break;
    case TidyError:
    case TidyBadDocument:
    case TidyFatal: p.level = TProblemLevel::Error; break;
    default: return no;
    }
    if (collect->problems.size() >= collect->most) return no;
    p.kind = TProblemKind::Markup;
    const char* text = tidyGetMessage(message);
    p.message = text ? text : "";
    while (!p.message.empty() && (p.message.back() == '\n' || p.message.back() == ' ')) p.message.pop_back();
    // A place tidy puts past a line's end is moved to a real one.
    p.line = static_cast<std::size_t>(std::max(tidyGetMessageLine(message), 1));
    p.column = static_cast<std::size_t>(std::max(tidyGetMessageColumn(message), 1));
    p.offset = collect->places.Offset(p.line, p.column);
    p.length = ProblemSpan(collect->text, p.offset);
    collect->problems.push_back(std::move(p));
    return no;
}

} // namespace

std::vector<TProblem> CheckMarkup(std::string_view text, std::size_t most, const std::function<bool()>& stop)
{
    TCollect collect{text, TTextPlaces(text, true), most, {}};
    TTidyDocument tidy;
    tidySetAppData(tidy.doc(), &collect);
    tidySetMessageCallback(tidy.doc(), CollectMessage);
    if (tidy.Parse(text, stop) >= 0 && !tidy.stopped()) {
        tidyCleanAndRepair(tidy.doc());
        // What tidy says about the document type the page declares.
        tidyRunDiagnostics(tidy.doc());
    }
    // The same message can come from the parse and from the repair.
    SortProblems(collect.problems);
    auto same = [](const TProblem& a, const TProblem& b) {
        return a.offset == b.offset && a.level == b.level && a.message == b.message;
    };
    collect.problems.erase(std::unique(collect.problems.begin(), collect.problems.end(), same), collect.problems.end());
    return std::move(collect.problems);
}
