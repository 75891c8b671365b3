#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Which words of a page are spell-checked: the text a reader sees, and the
// values of the alt and title attributes. Not: tags and other attribute
// values, comments, doctypes and processing instructions, the content of
// script, style, code, kbd, samp, var and textarea elements, character
// references and words glued to one (caf&eacute;), words with a digit or an
// underscore, words written all in capitals (abbreviations), one-letter
// words, and anything in a run of text that looks like an address (://, @,
// www.).

struct TSpellWord {
    std::size_t offset = 0; // byte offset in the page
    std::size_t length = 0;
};

std::vector<TSpellWord> SpellWords(std::string_view page);
// The same words handed to `take` one at a time, in order, none kept: a
// large page has hundreds of thousands. `take` returns false to stop.
void ForEachSpellWord(std::string_view page, const std::function<bool(const TSpellWord&)>& take);

// The language the page declares on its <html> element (lang, else xml:lang),
// as written; empty when none.
std::string PageLanguage(std::string_view page);

// A language tag as a dictionary names it: "en-us" gives "en_US", "de" "de".
std::string DictionaryName(std::string_view language);
