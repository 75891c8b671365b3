/*
 * Answers which HTML elements exist, which attributes an element takes and which fixed values an
 * attribute has. The answers come from three constant tables: the attributes common to all
 * elements, the elements with their own attributes, and the value rows. FindHtmlElement is the way
 * into the element table for IsVoidElement and AttributesOf, and ValuesOf asks AttributesOf before
 * it looks at the value rows. Names passed in match whatever their ASCII case. Two orders must be
 * kept when editing the tables: elements by name, and value rows for certain elements before the
 * general row of the same attribute.
 */
#include "editing/core/HtmlVocabulary.h"

#include <algorithm>

#include "platform/AsciiCase.h"

namespace {

// One blank-separated string, joined by the compiler from several literals. The blank at the end
// of each piece matters: without it "translate" and "onblur" would become one word. The same holds
// for the longer lists below.
constexpr std::string_view kGlobalAttributes =
    "accesskey class contenteditable dir draggable hidden id lang spellcheck style tabindex title translate "
    "onblur onclick ondblclick onfocus onkeydown onkeypress onkeyup onmousedown onmousemove onmouseout "
    "onmouseover onmouseup";

// Sorted by name; FindHtmlElement searches it by halves.
const std::vector<THtmlElement> kElements = {
    {"a", false, "charset coords download href hreflang name ping referrerpolicy rel rev shape target type"},
    {"abbr", false, ""},
    {"acronym", false, ""},
    {"address", false, ""},
    {"applet", false, "align alt archive code codebase height hspace name object vspace width"},
    {"area", true, "alt coords download href hreflang nohref ping referrerpolicy rel shape target"},
    {"article", false, ""},
    {"aside", false, ""},
    {"audio", false, "autoplay controls crossorigin loop muted preload src"},
    {"b", false, ""},
    {"base", true, "href target"},
    {"basefont", true, "color face size"},
    {"bdi", false, ""},
    {"bdo", false, ""},
    {"big", false, ""},
    {"blink", false, ""},
    {"blockquote", false, "cite"},
    {"body", false, "alink background bgcolor link onload onunload text vlink"},
    {"br", true, "clear"},
    {"button", false,
     "autofocus disabled form formaction formenctype formmethod formnovalidate formtarget name type value"},
    {"canvas", false, "height width"},
    {"caption", false, "align"},
    {"center", false, ""},
    {"cite", false, ""},
    {"code", false, ""},
    {"col", true, "align char charoff span valign width"},
    {"colgroup", false, "align char charoff span valign width"},
    {"data", false, "value"},
    {"datalist", false, ""},
    {"dd", false, ""},
    {"del", false, "cite datetime"},
    {"details", false, "open"},
    {"dfn", false, ""},
    {"dialog", false, "open"},
    {"dir", false, "compact"},
    {"div", false, "align"},
    {"dl", false, "compact"},
    {"dt", false, ""},
    {"em", false, ""},
    {"embed", true, "height src type width"},
    {"fieldset", false, "disabled form name"},
    {"figcaption", false, ""},
    {"figure", false, ""},
    {"font", false, "color face size"},
    {"footer", false, ""},
    {"form", false, "accept accept-charset action autocomplete enctype method name novalidate onreset onsubmit target"},
    {"frame", true, "frameborder longdesc marginheight marginwidth name noresize scrolling src"},
    {"frameset", false, "border cols frameborder framespacing onload onunload rows"},
    {"h1", false, "align"},
    {"h2", false, "align"},
    {"h3", false, "align"},
    {"h4", false, "align"},
    {"h5", false, "align"},
    {"h6", false, "align"},
    {"head", false, "profile"},
    {"header", false, ""},
    {"hr", true, "align color noshade size width"},
    {"html", false, "manifest version xmlns"},
    {"i", false, ""},
    {"iframe", false,
     "align allow allowfullscreen frameborder height loading marginheight marginwidth name "
     "referrerpolicy sandbox scrolling src srcdoc width"},
    {"img", true,
     "align alt border crossorigin decoding height hspace ismap loading longdesc referrerpolicy sizes "
     "src srcset usemap vspace width"},
    {"input", true,
     "accept align alt autocomplete autofocus checked disabled form formaction formenctype formmethod "
     "formnovalidate formtarget height list max maxlength min minlength multiple name onchange "
     "onselect pattern placeholder readonly required size src step type value width"},
    {"ins", false, "cite datetime"},
    {"kbd", false, ""},
    {"label", false, "for form"},
    {"legend", false, "align"},
    {"li", false, "type value"},
    {"link", true, "as charset crossorigin href hreflang integrity media referrerpolicy rel rev sizes type"},
    {"main", false, ""},
    {"map", false, "name"},
    {"mark", false, ""},
    {"marquee", false, "behavior bgcolor direction height hspace loop scrollamount scrolldelay vspace width"},
    {"menu", false, "compact"},
    {"meta", true, "charset content http-equiv name scheme"},
    {"meter", false, "high low max min optimum value"},
    {"nav", false, ""},
    {"nobr", false, ""},
    {"noframes", false, ""},
    {"noscript", false, ""},
    {"object", false,
     "align archive border classid codebase codetype data declare form height hspace name standby "
     "type usemap vspace width"},
    {"ol", false, "compact reversed start type"},
    {"optgroup", false, "disabled label"},
    {"option", false, "disabled label selected value"},
    {"output", false, "for form name"},
    {"p", false, "align"},
    {"param", true, "name type value valuetype"},
    {"picture", false, ""},
    {"pre", false, "width"},
    {"progress", false, "max value"},
    {"q", false, "cite"},
    {"rp", false, ""},
    {"rt", false, ""},
    {"ruby", false, ""},
    {"s", false, ""},
    {"samp", false, ""},
    {"script", false, "async charset crossorigin defer integrity language nomodule referrerpolicy src type"},
    {"section", false, ""},
    {"select", false, "autocomplete autofocus disabled form multiple name onchange required size"},
    {"small", false, ""},
    {"source", true, "media sizes src srcset type"},
    {"span", false, ""},
    {"strike", false, ""},
    {"strong", false, ""},
    {"style", false, "media type"},
    {"sub", false, ""},
    {"summary", false, ""},
    {"sup", false, ""},
    {"table", false, "align background bgcolor border bordercolor cellpadding cellspacing frame rules summary width"},
    {"tbody", false, "align char charoff valign"},
    {"td", false,
     "abbr align axis background bgcolor char charoff colspan headers height nowrap rowspan scope "
     "valign width"},
    {"template", false, ""},
    {"textarea", false,
     "autocomplete autofocus cols disabled form maxlength minlength name onchange onselect "
     "placeholder readonly required rows wrap"},
    {"tfoot", false, "align char charoff valign"},
    {"th", false,
     "abbr align axis background bgcolor char charoff colspan headers height nowrap rowspan scope "
     "valign width"},
    {"thead", false, "align char charoff valign"},
    {"time", false, "datetime"},
    {"title", false, ""},
    {"tr", false, "align bgcolor char charoff valign"},
    {"track", true, "default kind label src srclang"},
    {"tt", false, ""},
    {"u", false, ""},
    {"ul", false, "compact type"},
    {"var", false, ""},
    {"video", false, "autoplay controls crossorigin height loop muted playsinline poster preload src width"},
    {"wbr", true, ""},
};

// Fixed values: an attribute, the elements it has these values on (empty:
// every element that has the attribute, unless a row for that element comes
// first) and the values, blank-separated.
struct TValueRow {
    // Several rows may name the same attribute; their order then decides which one an element
    // gets.
    std::string_view attribute;
    // Compared as whole words, so "col" here does not cover colgroup.
    std::string_view elements;
    // May stand in any order, since ValuesOf sorts what it returns. Capitals are kept, as "A" and
    // "a" are different list types for ol.
    std::string_view values;
};

// ValuesOf takes the first row that fits. For align, td stops at the row that names it and gets
// "char" among its values, while div falls through to the row without elements. Moved to the
// front, that general row would hide the others. An attribute may also lack a general row: type on
// an a element has no fixed values.
const TValueRow kValues[] = {
    {"align", "img applet iframe input object", "absbottom absmiddle baseline bottom left middle right texttop top"},
    {"align", "caption legend", "bottom left right top"},
    {"align", "col colgroup tbody td tfoot th thead tr", "center char justify left right"},
    {"align", "table hr", "center left right"},
    {"align", "", "center justify left right"},
    {"valign", "", "baseline bottom middle top"},
    {"type", "input",
     "button checkbox color date datetime-local email file hidden image month number password "
     "radio range reset search submit tel text time url week"},
    {"type", "button", "button reset submit"},
    {"type", "ol", "1 A I a i"},
    {"type", "li", "1 A I a i circle disc square"},
    {"type", "ul", "circle disc square"},
    {"type", "script", "module text/javascript"},
    {"type", "style", "text/css"},
    {"type", "link", "image/x-icon text/css"},
    {"method", "", "get post"},
    {"formmethod", "", "get post"},
    {"enctype", "", "application/x-www-form-urlencoded multipart/form-data text/plain"},
    {"formenctype", "", "application/x-www-form-urlencoded multipart/form-data text/plain"},
    {"target", "", "_blank _parent _self _top"},
    {"formtarget", "", "_blank _parent _self _top"},
    {"dir", "", "auto ltr rtl"},
    {"shape", "", "circle default poly rect"},
    {"scrolling", "", "auto no yes"},
    {"frameborder", "", "0 1"},
    {"clear", "", "all left none right"},
    {"rel", "",
     "alternate author bookmark help icon license next nofollow noopener noreferrer prev search "
     "stylesheet"},
    {"http-equiv", "", "content-language content-type default-style expires pragma refresh"},
    {"name", "meta", "author description generator keywords robots viewport"},
    {"autocomplete", "", "off on"},
    {"wrap", "", "hard off soft"},
    {"loading", "", "eager lazy"},
    {"decoding", "", "async auto sync"},
    {"preload", "", "auto metadata none"},
    {"crossorigin", "", "anonymous use-credentials"},
    {"referrerpolicy", "",
     "no-referrer no-referrer-when-downgrade origin origin-when-cross-origin same-origin "
     "strict-origin strict-origin-when-cross-origin unsafe-url"},
    {"behavior", "", "alternate scroll slide"},
    {"direction", "", "down left right up"},
    {"frame", "", "above below border box hsides lhs rhs void vsides"},
    {"rules", "", "all cols groups none rows"},
    {"scope", "", "col colgroup row rowgroup"},
    {"kind", "", "captions chapters descriptions metadata subtitles"},
    {"contenteditable", "", "false true"},
    {"draggable", "", "false true"},
    {"spellcheck", "", "false true"},
    {"translate", "", "no yes"},
    {"language", "", "JavaScript VBScript"},
    {"valuetype", "", "data object ref"},
};

// The ordering for both the binary search and the sorting of values; the element table has to be
// sorted by this same rule.
bool LessIgnoringCase(std::string_view a, std::string_view b) { return CompareIgnoringAsciiCase(a, b) < 0; }

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    // Words of different length can't be equal, so the size test spares most comparisons.
    return a.size() == b.size() && CompareIgnoringAsciiCase(a, b) == 0;
}

// Calls `word` for each blank-separated word of `list`.
template <class F>
void ForEachWord(std::string_view list, F word)
{
    std::size_t i = 0;
    while (i < list.size()) {
        // After the last word `find` returns npos, which the minimum turns into the end of the
        // list. In "col tr" the words are 0 to 3 and 4 to 6.
        const std::size_t end = std::min(list.find(' ', i), list.size());
        // Skips the empty stretch between two blanks in a row, so `word` never gets an empty view.
        if (end > i) word(list.substr(i, end - i));
        // Steps over the blank; after the last word this lies beyond the size and ends the loop.
        i = end + 1;
    }
}

// Looks for a whole word, ignoring case: "th" is not found in a list that has only "thead". An
// empty list gives false.
bool ListHas(std::string_view list, std::string_view name)
{
    bool found = false;
    // ForEachWord can't be stopped early, so `found` stays true once set and later words are no
    // longer compared.
    ForEachWord(list, [&](std::string_view w) { found = found || EqualIgnoringCase(w, name); });
    return found;
}

} // namespace

const std::vector<THtmlElement>& HtmlElements() { return kElements; }

// Returns a pointer into the constant table, which stays valid for as long as the table does, or
// null for an unknown or empty name. "DIV" finds the row "div".
const THtmlElement* FindHtmlElement(std::string_view name)
{
    // Gives the first row that is not less than `name`, which need not be a match: "bold" lands on
    // "br". A row out of order could make this search miss elements that are in the table.
    auto it = std::lower_bound(kElements.begin(), kElements.end(), name,
                               [](const THtmlElement& e, std::string_view n) { return LessIgnoringCase(e.name, n); });
    // The end test must come first, because a name after "wbr" gives end(), which can't be
    // dereferenced.
    return it != kElements.end() && EqualIgnoringCase(it->name, name) ? &*it : nullptr;
}

// An unknown element counts as not void, so a caller will treat it as one that takes an end tag.
bool IsVoidElement(std::string_view name)
{
    const THtmlElement* e = FindHtmlElement(name);
    return e && e->isVoid;
}

// Compares the names directly, without the element table. Only script and style count; textarea
// and title give false, as character references still work inside them.
bool IsRawTextElement(std::string_view name)
{
    return EqualIgnoringCase(name, "script") || EqualIgnoringCase(name, "style");
}

// Joins the common attributes with the element's own. An unknown element still gets the common
// ones, so the result is never empty. The views point into the constant tables and not into
// `element`, so they may be kept after the argument is gone.
std::vector<std::string_view> AttributesOf(std::string_view element)
{
    std::vector<std::string_view> out;
    ForEachWord(kGlobalAttributes, [&](std::string_view w) { out.push_back(w); });
    if (const THtmlElement* e = FindHtmlElement(element))
        ForEachWord(e->attributes, [&](std::string_view w) { out.push_back(w); });
    // Sorting brings equal words together, which `unique` needs to drop a word that stands in both
    // lists. Plain byte order is enough here because the attribute names in the tables are all
    // lower case.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Returns the fixed values for an attribute on a given element, or nothing when the element does
// not take the attribute or no row fits. As dir is a common attribute, even an unknown element
// gets "auto", "ltr" and "rtl" for it.
std::vector<std::string_view> ValuesOf(std::string_view element, std::string_view attribute)
{
    std::vector<std::string_view> out;
    const std::vector<std::string_view> takes = AttributesOf(element);
    // This test comes before the rows because a general row does not check the element: without
    // it, target on a div would offer "_blank" and the rest.
    const bool has =
        std::any_of(takes.begin(), takes.end(), [&](std::string_view a) { return EqualIgnoringCase(a, attribute); });
    if (!has) return out;
    for (const TValueRow& row : kValues) {
        if (!EqualIgnoringCase(row.attribute, attribute)) continue;
        // A row that names elements is passed over for others, and the search goes on to a later
        // row for the same attribute.
        if (!row.elements.empty() && !ListHas(row.elements, element)) continue;
        ForEachWord(row.values, [&](std::string_view w) { out.push_back(w); });
        // Stops at the first fitting row, so the values of a special row and the general one are
        // never mixed.
        break;
    }
    // Ignores case, so capitals don't sort ahead of small letters. Nothing is removed afterwards:
    // both "A" and "a" remain for the type of ol.
    std::sort(out.begin(), out.end(), LessIgnoringCase);
    return out;
}
