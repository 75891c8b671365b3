/*
 * Finds the words of an HTML page that are to be spelled and hands each to a callback as an offset
 * and length in bytes, in page order. TScanner splits the page at "<": Markup steps over tags,
 * comments and the content of skipped elements, Attributes sends alt and title values to Text, and
 * Text cuts what it gets at blanks and passes the pieces to Chunk, which picks out words. A
 * callback that returns false sets stopped_, which ends the scan. PageLanguage reads the language
 * a page declares and DictionaryName turns such a tag into a dictionary's name, both without the
 * scanner.
 */
#include "check/SpellWords.h"

#include <cstring>

namespace {

using std::size_t;

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The word must be given in lower case, since only the text's side is folded. A word that would
// run past the end does not match.
bool StartsWithNoCase(std::string_view text, size_t at, std::string_view word)
{
    if (at + word.size() > text.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (Lower(text[at + i]) != word[i]) return false;
    return true;
}

// The length of the UTF-8 character at `i` (1 for an invalid byte).
size_t CharLength(std::string_view s, size_t i)
{
    // The lead byte gives the length, which holds only if that many bytes remain and the rest are
    // continuation bytes. Since the result is at least 1, a scan over broken UTF-8 still moves on.
    const unsigned char b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF8 ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// A character that may stand in a word: an ASCII letter or digit, "_", or a
// character beyond ASCII other than the Latin-1 signs, general punctuation
// and the like, and CJK punctuation.
bool IsWordChar(std::string_view s, size_t i, size_t n)
{
    const unsigned char b = static_cast<unsigned char>(s[i]);
    if (n == 1) return IsAsciiLetter(s[i]) || IsDigit(s[i]) || s[i] == '_';
    if (n == 2) {
        if (b == 0xC2) return false; // U+0080..U+00BF
        if (b == 0xC3) {             // U+00D7 and U+00F7 are signs
            const unsigned char c = static_cast<unsigned char>(s[i + 1]);
            return c != 0x97 && c != 0xB7;
        }
        return true;
    }
    if (n == 3) {
        const unsigned char c = static_cast<unsigned char>(s[i + 1]);
        // This range includes U+2019, which is why ApostropheLength has to recognise it apart from
        // the word characters.
        if (b == 0xE2 && c >= 0x80 && c <= 0xAF) return false; // U+2000..U+2BFF
        if (b == 0xE3 && c == 0x80) return false;              // U+3000..U+303F
        return true;
    }
    return true;
}

// An apostrophe inside a word: ' or U+2019.
size_t ApostropheLength(std::string_view s, size_t i)
{
    if (s[i] == '\'') return 1;
    if (s.compare(i, 3, "\xE2\x80\x99") == 0) return 3;
    return 0;
}

// A character reference at `i` ("&name;", "&#123;", "&#x1F;"): its length, or 0.
size_t EntityLength(std::string_view s, size_t i)
{
    if (s[i] != '&') return 0;
    size_t j = i + 1;
    if (j < s.size() && s[j] == '#') ++j;
    // For "&#123;" the three digits are read from index 2 and the length is 6. A bare "&", a
    // missing ";" or a name over 32 characters gives 0, and the "&" then counts as ordinary text.
    const size_t start = j;
    while (j < s.size() && j - start < 32 && (IsAsciiLetter(s[j]) || IsDigit(s[j]))) ++j;
    if (j == start || j >= s.size() || s[j] != ';') return 0;
    return j + 1 - i;
}

// A reference to a blank ("&nbsp;", "&#160;", ...) separates words like a blank.
bool IsBlankEntity(std::string_view s, size_t i, size_t length)
{
    std::string name;
    for (size_t k = i + 1; k + 1 < i + length; ++k) name += Lower(s[k]);
    static const char* const blanks[] = {"nbsp", "#160", "#xa0", "ensp", "emsp", "thinsp", "#32", "#x20"};
    for (const char* b : blanks)
        if (name == b) return true;
    return false;
}

class TScanner {
public:
    // The page is a view and the callback a reference, so both must live until Run is done.
    TScanner(std::string_view page, const std::function<bool(const TSpellWord&)>& take) : s_(page), take_(take) {}

    void Run()
    {
        size_t i = 0;
        while (i < s_.size() && !stopped_) {
            if (s_[i] != '<') {
                const size_t end = s_.find('<', i);
                Text(i, end == std::string_view::npos ? s_.size() : end);
                i = end == std::string_view::npos ? s_.size() : end;
                continue;
            }
            i = Markup(i);
        }
    }

private:
    std::string_view s_;
    const std::function<bool(const TSpellWord&)>& take_;
    bool stopped_ = false;

    // Past the end of what starts with "<" at `i`.
    size_t Markup(size_t i)
    {
        if (s_.compare(i, 4, "<!--") == 0) {
            const size_t end = s_.find("-->", i + 4);
            return end == std::string_view::npos ? s_.size() : end + 3;
        }
        if (i + 1 < s_.size() && (s_[i + 1] == '!' || s_[i + 1] == '?')) {
            const size_t end = s_.find('>', i + 1);
            return end == std::string_view::npos ? s_.size() : end + 1;
        }
        const bool closing = i + 1 < s_.size() && s_[i + 1] == '/';
        size_t j = i + (closing ? 2 : 1);
        if (j >= s_.size() || !IsAsciiLetter(s_[j])) {
            // A "<" that starts no tag is text.
            Text(i, i + 1);
            return i + 1;
        }
        const size_t nameStart = j;
        while (j < s_.size() && !IsSpace(s_[j]) && s_[j] != '>' && s_[j] != '/') ++j;
        std::string name;
        for (size_t k = nameStart; k < j; ++k) name += Lower(s_[k]);
        bool selfClosing = false;
        j = Attributes(j, selfClosing);
        if (!closing && !selfClosing && IsSkippedElement(name)) {
            // Up to the matching end tag, or the end of the page.
            for (size_t k = s_.find('<', j); k != std::string_view::npos; k = s_.find('<', k + 1)) {
                if (k + 1 < s_.size() && s_[k + 1] == '/' && StartsWithNoCase(s_, k + 2, name)) {
                    const size_t after = k + 2 + name.size();
                    // The name must end here, so "</codec>" does not close "code". The end tag's
                    // own "<" is returned, so that Run reads it as markup next.
                    if (after >= s_.size() || IsSpace(s_[after]) || s_[after] == '>') return k;
                }
            }
            return s_.size();
        }
        return j;
    }

    static bool IsSkippedElement(const std::string& name)
    {
        static const char* const skipped[] = {"script", "style", "code", "kbd", "samp", "var", "textarea"};
        for (const char* n : skipped)
            if (name == n) return true;
        return false;
    }

    // Reads the attributes from `j` to past the tag's ">"; spells the values
    // of alt and title.
    size_t Attributes(size_t j, bool& selfClosing)
    {
        while (j < s_.size()) {
            while (j < s_.size() && IsSpace(s_[j])) ++j;
            if (j >= s_.size()) return j;
            if (s_[j] == '>') return j + 1;
            if (s_[j] == '/') {
                // Only a "/" right before the ">" counts. In "<code class=x/>" the "/" belongs to
                // the unquoted value, so the element is not self-closing.
                selfClosing = j + 1 < s_.size() && s_[j + 1] == '>';
                ++j;
                continue;
            }
            const size_t nameStart = j;
            while (j < s_.size() && !IsSpace(s_[j]) && s_[j] != '>' && s_[j] != '=' && s_[j] != '/') ++j;
            std::string name;
            for (size_t k = nameStart; k < j; ++k) name += Lower(s_[k]);
            // Only a "=" with no name before it gets here; without the step the loop would stay on
            // it forever.
            if (j == nameStart) ++j; // a stray character
            while (j < s_.size() && IsSpace(s_[j])) ++j;
            if (j >= s_.size() || s_[j] != '=') continue;
            ++j;
            while (j < s_.size() && IsSpace(s_[j])) ++j;
            if (j >= s_.size()) return j;
            size_t valueStart = j, valueEnd;
            if (s_[j] == '"' || s_[j] == '\'') {
                const char quote = s_[j];
                valueStart = j + 1;
                valueEnd = s_.find(quote, valueStart);
                // An unclosed quote takes the rest of the page as its value. j then ends one past
                // the size, which the callers allow for by testing with "<" and searching with
                // find.
                if (valueEnd == std::string_view::npos) valueEnd = s_.size();
                j = valueEnd + 1;
            } else {
                while (j < s_.size() && !IsSpace(s_[j]) && s_[j] != '>') ++j;
                valueEnd = j;
            }
            if (name == "alt" || name == "title") Text(valueStart, valueEnd);
        }
        return j;
    }

    // Collects the words of the text from `begin` to `end`.
    void Text(size_t begin, size_t end)
    {
        size_t i = begin;
        while (i < end) {
            if (IsSpace(s_[i])) {
                ++i;
                continue;
            }
            size_t chunkEnd = i;
            while (chunkEnd < end && !IsSpace(s_[chunkEnd])) ++chunkEnd;
            // The test sees the whole piece between blanks, so one "@" or "://" drops everything
            // in it, punctuation included.
            if (!LooksLikeAddress(s_.substr(i, chunkEnd - i))) Chunk(i, chunkEnd);
            i = chunkEnd;
        }
    }

    static bool LooksLikeAddress(std::string_view chunk)
    {
        return chunk.find("://") != std::string_view::npos || chunk.find('@') != std::string_view::npos ||
               StartsWithNoCase(chunk, 0, "www.");
    }

    // The words of a run of text without blanks.
    void Chunk(size_t i, size_t end)
    {
        while (i < end) {
            const size_t n = CharLength(s_, i);
            if (!IsWordChar(s_, i, n)) {
                // A reference is stepped over whole, or the "amp" of "&amp;" would be taken for a
                // word. Cutting the view at end keeps the reference inside the piece.
                const size_t entity = EntityLength(s_.substr(0, end), i);
                i += entity ? entity : n;
                continue;
            }
            const size_t start = i;
            // A word right after a reference is only part of one: in "caf&eacute;s" both "caf" and
            // "s" are passed over. A blank reference such as "&nbsp;" does not have this effect.
            bool skip = i > 0 && EndsEntity(i);
            bool hasLower = false, hasUpper = false;
            size_t letters = 0;
            while (i < end) {
                const size_t m = CharLength(s_, i);
                if (IsWordChar(s_, i, m)) {
                    if (IsDigit(s_[i]) || s_[i] == '_') skip = true;
                    if (m == 1 && s_[i] >= 'a' && s_[i] <= 'z') hasLower = true;
                    if (m == 1 && s_[i] >= 'A' && s_[i] <= 'Z') hasUpper = true;
                    if (m > 1) hasLower = true; // case beyond ASCII is not looked at
                    ++letters;
                    i += m;
                    continue;
                }
                const size_t apostrophe = ApostropheLength(s_, i);
                // An apostrophe joins only when a word character follows within the piece: "don't"
                // is one word of five bytes, while "dogs'" ends before its apostrophe.
                if (apostrophe && i + apostrophe < end &&
                    IsWordChar(s_, i + apostrophe, CharLength(s_, i + apostrophe))) {
                    i += apostrophe;
                    continue;
                }
                const size_t entity = EntityLength(s_.substr(0, end), i);
                if (entity && !IsBlankEntity(s_, i, entity)) skip = true; // glued to a reference
                break;
            }
            // Skips "HTML" but not "HTMLs". A letter beyond ASCII counts as lower case, so "ÉCOLE"
            // is still passed on.
            if (hasUpper && !hasLower) skip = true;
            if (letters < 2) skip = true;
            if (!skip && !stopped_ && !take_({start, i - start})) stopped_ = true;
        }
    }

    // Whether the character before `i` ends a character reference (";" of one).
    bool EndsEntity(size_t i) const
    {
        if (s_[i - 1] != ';') return false;
        // The nearest "&" must begin a reference that ends exactly at i: for "&eacute;s" with i at
        // 8 the length is 8 too. A ";" after ordinary text fails this.
        const size_t amp = s_.rfind('&', i - 1);
        return amp != std::string_view::npos && EntityLength(s_, amp) == i - amp && !IsBlankEntity(s_, amp, i - amp);
    }
};

} // namespace

void ForEachSpellWord(std::string_view page, const std::function<bool(const TSpellWord&)>& take)
{
    TScanner(page, take).Run();
}

std::vector<TSpellWord> SpellWords(std::string_view page)
{
    std::vector<TSpellWord> words;
    ForEachSpellWord(page, [&words](const TSpellWord& w) {
        words.push_back(w);
        return true;
    });
    return words;
}

std::string PageLanguage(std::string_view page)
{
    for (size_t i = page.find('<'); i != std::string_view::npos; i = page.find('<', i + 1)) {
        if (!StartsWithNoCase(page, i + 1, "html")) continue;
        const size_t after = i + 5;
        // The name has to end here, so "<htmlx" is passed over.
        if (after < page.size() && !IsSpace(page[after]) && page[after] != '>') continue;
        const size_t end = page.find('>', after);
        const std::string_view tag = page.substr(after, end == std::string_view::npos ? page.npos : end - after);
        std::string fallback;
        // The whole tag is searched for lang before xml:lang, so lang wins wherever it stands.
        for (const char* attr : {"lang", "xml:lang"}) {
            for (size_t k = 0; k < tag.size(); ++k) {
                if (!StartsWithNoCase(tag, k, attr)) continue;
                // Needs a blank before the name, or the "lang" inside "xml:lang" would match.
                if (k > 0 && !IsSpace(tag[k - 1])) continue;
                size_t j = k + std::strlen(attr);
                while (j < tag.size() && IsSpace(tag[j])) ++j;
                // Turns away longer names such as "language", where no "=" follows the matched
                // part.
                if (j >= tag.size() || tag[j] != '=') continue;
                ++j;
                while (j < tag.size() && IsSpace(tag[j])) ++j;
                std::string value;
                if (j < tag.size() && (tag[j] == '"' || tag[j] == '\'')) {
                    const char q = tag[j++];
                    while (j < tag.size() && tag[j] != q) value += tag[j++];
                } else {
                    while (j < tag.size() && !IsSpace(tag[j])) value += tag[j++];
                }
                return value;
            }
        }
        // The first html tag settles the matter: with neither attribute the result is empty and
        // later tags are not looked at.
        return fallback;
    }
    return {};
}

std::string DictionaryName(std::string_view language)
{
    std::string name;
    size_t part = 0;
    for (size_t i = 0; i < language.size(); ++i) {
        const char c = language[i];
        if (c == '-' || c == '_') {
            ++part;
            // Stops at a third part: "en-us" gives "en_US" and "de-de-1901" gives "de_DE".
            if (part > 1) break;
            name += '_';
            continue;
        }
        // Ends at the first other character, so "en_US.UTF-8" gives "en_US".
        if (!IsAsciiLetter(c) && !IsDigit(c)) break;
        name += part == 0 ? Lower(c) : Upper(c);
    }
    // A language such as "en-" has added a "_" with nothing after it.
    if (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}
