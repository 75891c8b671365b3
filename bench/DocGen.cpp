/*
 * Builds HTML pages of a requested size from a seeded random stream, and keeps those made for the
 * benchmarks in memory. GenerateHtmlDocument writes a fixed head, has TDocWriter append one random
 * block after another until the size is reached, and ends with the footer. The writer and its
 * caller share one output string, whose length decides both when a line breaks and when to stop.
 * Every random choice draws from the same TRandom, so adding, removing or reordering a draw
 * changes the text after it for the same seed.
 */
#include "DocGen.h"

#include <cstdio>
#include <map>
#include <string_view>

namespace {

// Small, fast and fully determined by its seed (splitmix64).
class TRandom {
public:
    // The seed alters only the low 32 bits of the start state, so two different seeds never start
    // from the same state.
    explicit TRandom(std::uint32_t seed) : state_(0x9E3779B97F4A7C15ULL ^ seed) {}

    std::uint64_t Next()
    {
        // The sum wraps modulo 2^64, which is well defined for unsigned values. The step is odd,
        // so the state takes all 2^64 values before it repeats.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 .. n-1
    unsigned Below(unsigned n) { return static_cast<unsigned>(Next() % n); }
    // Below(100) gives 0 to 99, so 0 percent is never true and 100 always is. Either way one
    // number is drawn.
    bool Chance(unsigned percent) { return Below(100) < percent; }
    // The array's length is deduced, so a table can be extended without a count to update, though
    // that changes which item a given draw picks.
    template <std::size_t N>
    std::string_view Pick(const std::string_view (&items)[N])
    {
        return items[Below(static_cast<unsigned>(N))];
    }

private:
    std::uint64_t state_;
};

// These also go into title and alt values as they stand, so a word must not hold a quote or
// markup.
constexpr std::string_view kWords[] = {
    "the",     "of",      "and",     "page",     "home",    "news",    "link",    "table",   "about",
    "contact", "welcome", "our",     "products", "service", "price",   "order",   "summer",  "winter",
    "report",  "members", "club",    "meeting",  "photos",  "gallery", "travel",  "journey", "museum",
    "garden",  "recipe",  "kitchen", "library",  "books",   "author",  "chapter", "music",   "concert",
    "is",      "a",       "to",      "in",       "for",     "with",    "on",      "by",      "from",
    "we",      "you",     "your",    "new",      "old",     "small",   "large",   "first",   "last",
    "Monday",  "Friday",  "January", "October",  "London",  "Paris",   "Berlin",  "Quillet", "HTML",
};

// Accented words as UTF-8, most of them Latin-1 letters that have entities.
constexpr std::string_view kAccentedWords[] = {
    "caf\xC3\xA9",
    "na\xC3\xAFve",
    "r\xC3\xA9sum\xC3\xA9",
    "M\xC3\xBCller",
    "fa\xC3\xA7"
    "ade",
    "\xC3\x85ngstr\xC3\xB6m",
    "se\xC3\xB1or",
    "cr\xC3\xA8me",
    "br\xC3\xBBl\xC3\xA9"
    "e",
    "Z\xC3\xBCrich",
    "S\xC3\xA3o Paulo",
    "\xC3\x98resund",
    "\xC3\x9E\xC3\xB3r",
    "d\xC3\xA9j\xC3\xA0 vu",
    "\xC3\xBC"
    "ber",
    "fianc\xC3\xA9"
    "e",
    "pi\xC3\xB1"
    "ata",
    "Gr\xC3\xBC\xC3\x9F"
    "e",
    "\xC2\xBD price",
    "\xC2\xA9 2024",
    "\xC2\xAB"
    "quote\xC2\xBB",
    "10\xC2\xB0"
    "C",
    "\xE2\x82\xAC"
    "5",
    "\xC3\x89"
    "cole",
};

constexpr std::string_view kEntities[] = {
    "&eacute;", "&copy;", "&amp;",  "&nbsp;", "&lt;",    "&gt;",    "&#153;",  "&Auml;",
    "&frac12;", "&reg;",  "&quot;", "&uuml;", "&AElig;", "&szlig;", "&raquo;", "&laquo;",
};

// Attr does no escaping, so an ampersand in an address is already written as an entity here.
constexpr std::string_view kPages[] = {
    "index.html",
    "News.html",
    "about/Team.htm",
    "Products/List.html",
    "contact.HTML",
    "Gallery/Photos2.html",
    "http://www.Example.com/Path/Page.html",
    "mailto:Info@Example.com",
    "cgi-bin/Search.cgi?Q=Books&amp;Page=2",
    "#Top",
};

// Names keep their mixed case even in a tag written in capitals, because Attr changes the case of
// the attribute's name only.
constexpr std::string_view kImages[] = {
    "Images/Logo.GIF", "images/photo1.jpg", "Pics/Back.gif", "icons/Arrow.PNG", "Banner.JPG",
};

constexpr std::string_view kColors[] = {"#FFFFFF", "#c0c0c0", "#000080", "#FF0000", "#ffffcc", "silver"};

// Holds references to the string and the generator, so both must outlive the writer. Its methods
// only append.
class TDocWriter {
public:
    TDocWriter(std::string& out, TRandom& rng) : out_(out), rng_(rng) {}

    void Line(std::string_view s)
    {
        out_ += s;
        out_ += "\r\n";
    }

    // Start a tag in lower case or, now and then, in capitals as older pages have them.
    void Tag(std::string_view name, bool upper)
    {
        out_ += '<';
        AppendCase(name, upper);
    }
    void AppendCase(std::string_view s, bool upper)
    {
        // Only a to z are changed, so "h1" becomes "H1" with its digit intact.
        for (char c : s) out_ += (upper && c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    }
    // The value is copied unescaped between double quotes, so it must not contain one.
    void Attr(std::string_view name, std::string_view value, bool upper)
    {
        out_ += ' ';
        AppendCase(name, upper);
        out_ += "=\"";
        out_ += value;
        out_ += '"';
    }
    void Close(std::string_view name, bool upper)
    {
        out_ += "</";
        AppendCase(name, upper);
        out_ += '>';
    }

    // Running text of about `words` words, with inline markup, entities and
    // accented words; line breaks after roughly 70 characters.
    void Text(unsigned words, bool upper)
    {
        // An offset rather than a pointer, since appending may move the buffer. It marks where
        // this text began, so an indent or start tag before it is not counted in the line's
        // length.
        std::size_t lineStart = out_.size();
        for (unsigned i = 0; i < words; ++i) {
            if (i > 0) {
                // Tested only between words, on bytes that include markup. A link that begins at
                // byte 70 is still written whole, and an accented letter counts as two.
                if (out_.size() - lineStart > 70) {
                    out_ += "\r\n";
                    lineStart = out_.size();
                } else {
                    out_ += ' ';
                }
            }
            // One draw chooses the kind and the limits are cumulative: 6 in 100 are accented
            // words, 4 entities, 4 links, 4 bold or italic words, 1 an image, 1 a font tag, and
            // the remaining 80 plain words.
            const unsigned kind = rng_.Below(100);
            if (kind < 6) {
                out_ += rng_.Pick(kAccentedWords);
            } else if (kind < 10) {
                out_ += rng_.Pick(kEntities);
            } else if (kind < 14) {
                Tag("a", upper);
                Attr("href", rng_.Pick(kPages), upper);
                if (rng_.Chance(40)) Attr("title", rng_.Pick(kWords), upper);
                out_ += '>';
                out_ += rng_.Pick(kWords);
                Close("a", upper);
            } else if (kind < 18) {
                // Gives "b" half the time, and "i" and "em" a quarter each. The second draw is
                // made only when the first fails.
                const std::string_view inl = rng_.Chance(50) ? "b" : (rng_.Chance(50) ? "i" : "em");
                Tag(inl, upper);
                out_ += '>';
                out_ += rng_.Pick(kWords);
                Close(inl, upper);
            } else if (kind < 19) {
                Tag("img", upper);
                Attr("src", rng_.Pick(kImages), upper);
                Attr("alt", rng_.Pick(kWords), upper);
                // Widths run from 16 to 415 and heights from 16 to 315.
                Attr("width", std::to_string(16 + rng_.Below(400)), upper);
                Attr("height", std::to_string(16 + rng_.Below(300)), upper);
                out_ += '>';
            } else if (kind < 20) {
                Tag("font", upper);
                Attr("color", rng_.Pick(kColors), upper);
                Attr("face", "Arial, Helvetica", upper);
                out_ += '>';
                out_ += rng_.Pick(kWords);
                Close("font", upper);
            } else {
                out_ += rng_.Pick(kWords);
            }
        }
    }

    void Paragraph(bool upper)
    {
        Tag("p", upper);
        if (rng_.Chance(20)) Attr("align", rng_.Chance(50) ? "center" : "right", upper);
        out_ += '>';
        // From 20 to 99 words.
        Text(20 + rng_.Below(80), upper);
        Close("p", upper);
        out_ += "\r\n";
    }

    void Heading(bool upper)
    {
        // Makes "h1" to "h4"; a draw of 2 gives "h3". The closing zero is needed because the
        // conversion to string_view looks for the end of the string.
        const char level[3] = {'h', static_cast<char>('1' + rng_.Below(4)), 0};
        Tag(level, upper);
        // Drawn from 1000 numbers without a check, so two headings in one document can share an
        // id.
        Attr("id", "Section" + std::to_string(rng_.Below(1000)), upper);
        out_ += '>';
        Text(3 + rng_.Below(6), upper);
        Close(level, upper);
        out_ += "\r\n";
    }

    void Table(bool upper)
    {
        Tag("table", upper);
        Attr("border", std::to_string(rng_.Below(3)), upper);
        Attr("cellpadding", "2", upper);
        Attr("cellspacing", "0", upper);
        Attr("width", "100%", upper);
        if (rng_.Chance(30)) Attr("background", rng_.Pick(kImages), upper);
        out_ += ">\r\n";
        // From 2 to 9 rows and 2 to 5 columns. The two are initialised in the order written, which
        // keeps the draws in a fixed order.
        const unsigned rows = 2 + rng_.Below(8), cols = 2 + rng_.Below(4);
        for (unsigned r = 0; r < rows; ++r) {
            out_ += "  ";
            Tag("tr", upper);
            if (rng_.Chance(30)) Attr("bgcolor", rng_.Pick(kColors), upper);
            out_ += ">\r\n";
            for (unsigned c = 0; c < cols; ++c) {
                out_ += "    ";
                // The first row holds header cells. The end tag below repeats the same test and
                // must stay in step with it.
                Tag(r == 0 ? "th" : "td", upper);
                if (rng_.Chance(25)) Attr("align", "left", upper);
                if (rng_.Chance(15)) Attr("valign", "top", upper);
                out_ += '>';
                Text(1 + rng_.Below(6), upper);
                Close(r == 0 ? "th" : "td", upper);
                out_ += "\r\n";
            }
            out_ += "  ";
            Close("tr", upper);
            out_ += "\r\n";
        }
        Close("table", upper);
        out_ += "\r\n";
    }

    void List(bool upper)
    {
        // Kept in a variable so that the end tag matches the start tag without a second draw.
        const std::string_view kind = rng_.Chance(50) ? "ul" : "ol";
        Tag(kind, upper);
        out_ += ">\r\n";
        const unsigned items = 2 + rng_.Below(6);
        for (unsigned i = 0; i < items; ++i) {
            out_ += "  ";
            Tag("li", upper);
            out_ += '>';
            Text(2 + rng_.Below(12), upper);
            Close("li", upper);
            out_ += "\r\n";
        }
        Close(kind, upper);
        out_ += "\r\n";
    }

    void Comment()
    {
        out_ += "<!-- ";
        // The text can hold whole tags and entities, always in lower case. None of the word tables
        // contains a double hyphen, so the comment ends only at its own end mark.
        Text(3 + rng_.Below(10), false);
        out_ += " -->\r\n";
    }

    // A script whose code holds a "<", which pairs with the next ">".
    void Script(bool upper)
    {
        Tag("script", upper);
        Attr("language", "JavaScript", upper);
        out_ += ">\r\n<!--\r\n";
        out_ += "function Check" + std::to_string(rng_.Below(100)) + "(n) {\r\n";
        // No ">" follows the "<" on this line or the next two, so a scan that pairs them runs on
        // to the end mark of the comment.
        out_ += "  if (n < 10) { document.write(\"Low\"); }\r\n";
        out_ += "  return n * 2;\r\n}\r\n// -->\r\n";
        Close("script", upper);
        out_ += "\r\n";
    }

    void Form(bool upper)
    {
        Tag("form", upper);
        Attr("action", "cgi-bin/Order.cgi", upper);
        Attr("method", "post", upper);
        out_ += ">\r\n";
        Tag("input", upper);
        Attr("type", "text", upper);
        Attr("name", "Name", upper);
        Attr("size", "30", upper);
        out_ += ">\r\n";
        Tag("input", upper);
        Attr("type", "image", upper);
        Attr("src", rng_.Pick(kImages), upper);
        out_ += ">\r\n";
        Close("form", upper);
        out_ += "\r\n";
    }

    void Block()
    {
        // Drawn once for the whole block, so its tags agree in case, inline ones included.
        // Comments and rules ignore it.
        const bool upper = rng_.Chance(15);
        // Cumulative limits again: of 100 blocks about 45 are paragraphs, 10 headings, 15 tables,
        // 10 lists, 8 comments, 5 scripts, 4 forms and 3 rules.
        const unsigned kind = rng_.Below(100);
        if (kind < 45)
            Paragraph(upper);
        else if (kind < 55)
            Heading(upper);
        else if (kind < 70)
            Table(upper);
        else if (kind < 80)
            List(upper);
        else if (kind < 88)
            Comment();
        else if (kind < 93)
            Script(upper);
        else if (kind < 97)
            Form(upper);
        else
            Line("<hr size=\"2\" width=\"80%\" noshade>");
    }

private:
    std::string& out_;
    TRandom& rng_;
};

} // namespace

std::string GenerateHtmlDocument(std::size_t bytes, std::uint32_t seed)
{
    static constexpr std::string_view kFooter = "</body>\r\n</html>\r\n";
    TRandom rng(seed);
    std::string out;
    // The spare room is for the last block, which may run past the target. A larger one only makes
    // the string grow.
    out.reserve(bytes + 4096);
    TDocWriter doc(out, rng);
    doc.Line("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
    doc.Line("<html>");
    doc.Line("<head>");
    doc.Line("<title>Caf\xC3\xA9 M\xC3\xBCller &amp; Friends - Home Page</title>");
    doc.Line("<meta name=\"GENERATOR\" content=\"Quillet\">");
    doc.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    doc.Line("<link rel=\"stylesheet\" type=\"text/css\" href=\"Styles/Main.CSS\">");
    doc.Line("</head>");
    doc.Line("<body background=\"Images/Back.GIF\" bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\">");
    while (out.size() + kFooter.size() < bytes) doc.Block();
    // The loop counts the footer in advance: for 16384 bytes it stops once the text reaches 16366,
    // as the footer takes 18. The result is therefore never shorter than asked, and a request
    // smaller than the head still gets the head and footer.
    out += kFooter;
    return out;
}

const std::string& CachedHtmlDocument(std::size_t bytes)
{
    // Keyed by the exact byte count, with the default seed. Entries are never removed and map
    // nodes do not move, so a returned reference stays valid while other sizes are added.
    static std::map<std::size_t, std::string> cache;
    auto it = cache.find(bytes);
    // Looked up first because the arguments of emplace are evaluated even when the key exists,
    // which would generate the document again.
    if (it == cache.end()) it = cache.emplace(bytes, GenerateHtmlDocument(bytes)).first;
    return it->second;
}
