#pragma once
#include <string>
#include <string_view>
#include <vector>

// Named character entities of the Latin-1 characters 161 to 255 and the two
// conversions between those characters and their entities.
//
// The document is UTF-8: the characters 161 to 255 are the code points
// U+00A1 to U+00FF, two bytes each. Every other character, valid UTF-8 or
// not, passes both conversions unchanged.

// One (name, character code) pair of an entity name list.
struct TEntityName {
    std::string_view name;
    int code;
};

// The conversion tables, built once on first use and read-only afterwards.
struct TEntityTables {
    // Entity name of each code 161..255, in code order ("iexcl" .. "yuml").
    std::string_view names[95];
    // The names that begin with a capital letter and those that begin with a
    // small letter, each sorted by name without regard to case.
    std::vector<TEntityName> capitals;
    std::vector<TEntityName> smalls;
    // Length of the shortest and the longest name.
    std::size_t minNameLength = 0;
    std::size_t maxNameLength = 0;
};
const TEntityTables& EntityTables();

// Entry of the entity table for a character code 0..255: "&name;" for the
// codes 161 to 255, the character itself (as UTF-8) for the others.
std::string EntityTableEntry(int code);

// Code of the entity named `name` (the text between "&" and ";"), or -1.
// A first letter A..Z looks in the capital list, a..z in the small list;
// the rest of the name compares without regard to case.
int LookupEntityName(std::string_view name);

// Every character 161..255 written as its named entity. Works line by line
// as well as on the whole text: line breaks never take part.
std::string CharsToEntities(std::string_view text);

// Named entities of the lists turned back into their characters, with the
// text taken as one line: a name runs from an "&" to the next ";", whatever
// it holds; a name that is not found is copied and the scan goes on after
// its ";"; an "&" with no ";" after it, or with the ";" right after it,
// ends the scan and the rest is copied unchanged.
std::string EntitiesToChars(std::string_view text);

// The same conversion applied to each line of the text on its own (lines
// end at CR LF, LF or CR), as the whole-document command does it: a name
// never runs over a line break, and an "&" with no ";" after it on its line
// leaves only the rest of that line unchanged.
std::string EntitiesToCharsByLine(std::string_view text);

// The same three conversions written into `out`, whose earlier content is
// replaced and whose memory is reused; `text` must not lie inside `out`.
void CharsToEntities(std::string_view text, std::string& out);
void EntitiesToChars(std::string_view text, std::string& out);
void EntitiesToCharsByLine(std::string_view text, std::string& out);
