#include "editing/FullColoring.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/WxText.h"
#include "editing/core/HtmlVocabulary.h"

namespace {

struct TStyleColour {
    int style;
    wxColour colour;
};

// Element names in the syntax colour (navy unless the user chose another),
// attributes dark red, values blue, comments green, entities purple, the
// doctype grey, script teal with its keywords dark blue and its strings
// brown (CSS is olive, see kCssIndicator); every background stays the
// white page.
std::vector<TStyleColour> Colours(const wxColour& element)
{
    const wxColour attribute(160, 0, 0), value(0, 0, 230), comment(0, 128, 0), entity(128, 0, 128),
        doctype(110, 110, 110), script(0, 110, 110), scriptWord(0, 0, 160), scriptString(150, 80, 0);
    return {
        {wxSTC_H_TAG, element},
        {wxSTC_H_TAGUNKNOWN, element},
        {wxSTC_H_TAGEND, element},
        {wxSTC_H_XMLSTART, element},
        {wxSTC_H_XMLEND, element},
        {wxSTC_H_OTHER, element},
        {wxSTC_H_ATTRIBUTE, attribute},
        {wxSTC_H_ATTRIBUTEUNKNOWN, attribute},
        {wxSTC_H_NUMBER, value},
        {wxSTC_H_DOUBLESTRING, value},
        {wxSTC_H_SINGLESTRING, value},
        {wxSTC_H_VALUE, value},
        {wxSTC_H_COMMENT, comment},
        {wxSTC_H_XCCOMMENT, comment},
        {wxSTC_H_ENTITY, entity},
        {wxSTC_H_CDATA, doctype},
        {wxSTC_H_QUESTION, doctype},
        {wxSTC_H_SGML_DEFAULT, doctype},
        {wxSTC_H_SGML_COMMAND, doctype},
        {wxSTC_H_SGML_1ST_PARAM, doctype},
        {wxSTC_H_SGML_DOUBLESTRING, doctype},
        {wxSTC_H_SGML_SIMPLESTRING, doctype},
        {wxSTC_H_SGML_ERROR, doctype},
        {wxSTC_H_SGML_SPECIAL, doctype},
        {wxSTC_H_SGML_ENTITY, doctype},
        {wxSTC_H_SGML_COMMENT, comment},
        {wxSTC_H_SGML_1ST_PARAM_COMMENT, comment},
        {wxSTC_H_SGML_BLOCK_DEFAULT, doctype},
        {wxSTC_HJ_START, script},
        {wxSTC_HJ_DEFAULT, script},
        {wxSTC_HJ_WORD, script},
        {wxSTC_HJ_SYMBOLS, script},
        {wxSTC_HJ_KEYWORD, scriptWord},
        {wxSTC_HJ_COMMENT, comment},
        {wxSTC_HJ_COMMENTLINE, comment},
        {wxSTC_HJ_COMMENTDOC, comment},
        {wxSTC_HJ_NUMBER, scriptString},
        {wxSTC_HJ_DOUBLESTRING, scriptString},
        {wxSTC_HJ_SINGLESTRING, scriptString},
        {wxSTC_HJ_STRINGEOL, scriptString},
        {wxSTC_HJ_REGEX, scriptString},
    };
}

constexpr const char* kScriptWords =
    "break case catch class const continue debugger default delete do else export extends false finally for "
    "function if import in instanceof let new null return super switch this throw true try typeof var void "
    "while with yield";

} // namespace

bool FullColoringChosen()
{
    TSettingsStore s;
    return s.ReadBool(QuilletSettings::kUserFullColor);
}

void StartFullColoring(TBody& body)
{
    // The lexer's first list holds the element and the attribute names:
    // names not in it are drawn as unknown (in the same colours here).
    std::vector<std::string_view> names;
    for (const THtmlElement& e : HtmlElements()) {
        names.push_back(e.name);
        for (std::string_view a : AttributesOf(e.name)) names.push_back(a);
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::string words;
    for (std::string_view n : names) words.append(n).append(" ");
    body.SetLexer(wxSTC_LEX_HTML);
    body.SetKeyWords(0, Wx(words));
    body.SetKeyWords(1, kScriptWords);
    body.SetKeyWords(5, "ATTLIST DOCTYPE ELEMENT ENTITY NOTATION");
    body.IndicatorSetStyle(kCssIndicator, wxSTC_INDIC_TEXTFORE);
    body.IndicatorSetForeground(kCssIndicator, wxColour(128, 96, 0));
    // Every style the lexer uses takes the editor's font and the white page.
    const wxString face = body.StyleGetFaceName(TBody::kStylePlain);
    const int size = body.StyleGetSize(TBody::kStylePlain);
    const bool bold = body.StyleGetBold(TBody::kStylePlain);
    const bool italic = body.StyleGetItalic(TBody::kStylePlain);
    for (const TStyleColour& c : Colours(body.StyleGetForeground(TBody::kStyleSyntax))) {
        const int style = c.style;
        body.StyleSetFaceName(style, face);
        body.StyleSetSize(style, size);
        body.StyleSetBold(style, bold);
        body.StyleSetItalic(style, italic);
        body.StyleSetForeground(style, c.colour);
        body.StyleSetBackground(style, *wxWHITE);
    }
    // Styled afresh from the start, as far as the view is drawn.
    body.StartStyling(0);
    body.Refresh();
}

void StopFullColoring(TBody& body)
{
    if (!FullColoringOn(body)) return;
    body.SetIndicatorCurrent(kCssIndicator);
    body.IndicatorClearRange(0, body.GetLength());
    // Style 1, the lexer's element names, kept the syntax colour: nothing
    // to give back but the styling itself. The caller resets the styles.
    body.SetLexer(wxSTC_LEX_CONTAINER);
}

bool FullColoringOn(TBody& body) { return body.GetLexer() == wxSTC_LEX_HTML; }
