/*
 * Checks exact results of the helpers behind the main window: stored settings, the registry tree
 * and its text form, captions and file names, command line handling, panel widths, menu labels and
 * date patterns. Most tests loop over a table of inputs and expected results, and the EXPECT
 * macros let the remaining rows run after one fails. The date tests follow a chain: a Windows
 * picture becomes a strftime format, that becomes a TDateLocale in the program's own pattern
 * letters, and FormatDatePattern turns this into text. The tests share no state, so they can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/DatePattern.h"
#include "app/core/MainRules.h"
#include "platform/RegistryTree.h"
#include "app/core/SettingsValue.h"

// Text that is not a number as a whole gives the default, not a partial result: "12abc" yields 7,
// not 12, and a leading blank is refused too.
TEST(SettingsValue, IntegerEncoding)
{
    struct Case {
        const char* stored;
        // The default differs from the number in the text, so a row shows whether the text was
        // read or the default was used. 99999999999 also gives the default, even where long has 64
        // bits and could hold it, so the accepted range is narrower than long there.
        long def;
        long expected;
    } cases[] = {
        {"0x1F", 7, 31}, {"0X1f", 7, 31}, {"12abc", 7, 7},       {"2", 7, 2},
        {"", 7, 7},      {"-15", 0, -15}, {"0x", 7, 7},          {"0", 7, 0},
        {"0xZZ", 7, 7},  {" 5", 7, 7},    {"99999999999", 3, 3}, {"0x-1", 7, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseSettingInteger(c.stored, c.def), c.expected) << "stored \"" << c.stored << '"';
    EXPECT_EQ(FormatSettingInteger(-42), "-42");
}

TEST(SettingsValue, Booleans)
{
    // For "2", "1" and "0" the default is the opposite of the expected result, so the answer can
    // only come from the stored text. "2" shows that true is not limited to "1".
    EXPECT_TRUE(ParseSettingBool("2", false));
    EXPECT_TRUE(ParseSettingBool("1", false));
    EXPECT_FALSE(ParseSettingBool("0", true));
    EXPECT_TRUE(ParseSettingBool("", true));
    EXPECT_FALSE(ParseSettingBool("", false));
    EXPECT_EQ(FormatSettingBool(true), "1");
    EXPECT_EQ(FormatSettingBool(false), "0");
}

TEST(RegistryTree, NamesIgnoreCaseAndKeepFirstSpelling)
{
    TRegistryTree t;
    t.Set("Software\\Brightfold\\Quillet\\fonts", "lastsize", "3");
    // ASSERT stops the test here if the lookup fails, because the next line dereferences the
    // result of looking up the same value.
    ASSERT_NE(t.Find("software\\BRIGHTFOLD\\quillet\\Fonts", "LastSize"), nullptr);
    EXPECT_EQ(*t.Find("Software\\Brightfold\\Quillet\\Fonts", "lastsize"), "3");
    t.Set("Software\\Brightfold\\Quillet\\user", "custom", "x");
    EXPECT_EQ(*t.Find("Software\\Brightfold\\Quillet\\user", "Custom"), "x");
    // Parents exist as keys of their own.
    EXPECT_TRUE(t.KeyExists("Software\\Brightfold"));
    std::string text = t.Serialize();
    // The text form doubles each backslash, so this literal stands for Software\\Brightfold with
    // two characters between the names. The key is still written "fonts", as it was first set,
    // although the lookups spelled it "Fonts".
    EXPECT_NE(text.find("[Software\\\\Brightfold\\\\Quillet\\\\fonts]"), std::string::npos);
}

TEST(RegistryTree, ValuesSurviveTheFileRoundTrip)
{
    TRegistryTree t;
    t.Set("A\\b", "address", "1 Main St\r\nTown");
    // The name holds '=' and ']' and the value a backslash and '=', characters that also have a
    // role in the text form. Without escaping, parsing would split this entry in the wrong place.
    t.Set("A\\b", "odd=name]", "a\\b=c");
    t.Set("A\\b", "", "unnamed");
    t.Set("A\\c d", "k", "v");
    TRegistryTree back = TRegistryTree::Parse(t.Serialize());
    EXPECT_EQ(*back.Find("a\\B", "address"), "1 Main St\r\nTown");
    EXPECT_EQ(*back.Find("a\\B", "odd=name]"), "a\\b=c");
    EXPECT_EQ(*back.Find("a\\B", ""), "unnamed");
    // Comparing the two texts also covers what the lookups above leave out, such as the key "A\\c
    // d", the spelling of names and the order of entries.
    EXPECT_EQ(back.Serialize(), t.Serialize());
}

// A key's subkeys go with it, but keys beside it that merely begin with the same text stay. A
// plain prefix comparison would also remove "Quillet 1.2x" and "Quillet 1.2 old", so a match has
// to end at the end of the name or at a backslash.
TEST(RegistryTree, DeleteKeyTakesSubkeysOnly)
{
    TRegistryTree t;
    t.Set("S\\B\\Quillet 1.2\\window", "top", "1");
    t.Set("S\\B\\Quillet 1.2", "x", "1");
    t.Set("S\\B\\Quillet 1.2x", "x", "1");
    t.Set("S\\B\\Quillet 1.2 old", "x", "1");
    t.Set("S\\B\\Quillet", "x", "1");
    EXPECT_TRUE(t.DeleteKey("s\\b\\quillet 1.2"));
    EXPECT_FALSE(t.KeyExists("S\\B\\Quillet 1.2"));
    EXPECT_FALSE(t.KeyExists("S\\B\\Quillet 1.2\\window"));
    EXPECT_TRUE(t.KeyExists("S\\B\\Quillet 1.2x"));
    EXPECT_TRUE(t.KeyExists("S\\B\\Quillet 1.2 old"));
    EXPECT_TRUE(t.KeyExists("S\\B\\Quillet"));
    // Deleting a key that does not exist reports false.
    EXPECT_FALSE(t.DeleteKey("S\\B\\Quillet 1.3"));
}

TEST(RegistryTree, ReadingCreatesNothing)
{
    TRegistryTree t;
    t.CreateKey("Software\\Brightfold\\Quillet");
    // The lookup has to come before the KeyExists check, which then shows that a failed Find left
    // no key behind. Set, in contrast, creates the key and its parents.
    EXPECT_EQ(t.Find("Software\\Brightfold\\Quillet\\window", "top"), nullptr);
    EXPECT_FALSE(t.KeyExists("Software\\Brightfold\\Quillet\\window"));
}

// The rows sit on both sides of the points where a comma appears. 1000 also shows that a group
// after a comma keeps its zeros: "1,000", not "1,0".
TEST(MainRules, ByteCountSeparators)
{
    struct Case {
        std::size_t n;
        const char* text;
    } cases[] = {{0, "0 Bytes"},
                 {999, "999 Bytes"},
                 {1000, "1,000 Bytes"},
                 {12345, "12,345 Bytes"},
                 {999999, "999,999 Bytes"},
                 {1234567, "1,234,567 Bytes"},
                 {123456789, "123,456,789 Bytes"}};
    for (const Case& c : cases) EXPECT_EQ(FormatByteCount(c.n), c.text);
}

TEST(MainRules, FileNamePartOnThisSystem)
{
#ifdef _WIN32
    EXPECT_EQ(FileNamePart("C:\\site\\Index.html"), "Index.html");
    EXPECT_EQ(FileNamePart("Z:/work/site/logo.gif"), "logo.gif");
    EXPECT_EQ(FileNamePart("C:\\site/pics\\a b.jpg"), "a b.jpg");
    // On Windows the drive's colon ends the path part as a slash does, so a name relative to a
    // drive loses its "D:".
    EXPECT_EQ(FileNamePart("D:page.htm"), "page.htm");
#else
    EXPECT_EQ(FileNamePart("/home/me/site/Index.html"), "Index.html");
    // A backslash is part of a name here.
    EXPECT_EQ(FileNamePart("/home/me/a\\b.html"), "a\\b.html");
    // Elsewhere a colon is an ordinary character of a name, so nothing is cut off.
    EXPECT_EQ(FileNamePart("C:page.htm"), "C:page.htm");
#endif
    EXPECT_EQ(FileNamePart("plain.html"), "plain.html");
}

TEST(MainRules, TitleAndDocumentName)
{
    EXPECT_EQ(DocumentCaption("untitled.html"), "untitled.html - Quillet");
    std::string sep(1, kPathSeparator);
    EXPECT_EQ(DocumentCaption(sep + "site" + sep + "my-page.html"), "my-page.html - Quillet");
    // The reverse of DocumentCaption, except that the directory is not recovered, since the
    // caption holds only the file name.
    EXPECT_EQ(DocumentNameFromCaption("my-page.html - Quillet"), "my-page.html");
    // The last " - " is the suffix; a name holding one keeps it.
    EXPECT_EQ(DocumentNameFromCaption("a - b.html - Quillet"), "a - b.html");
    EXPECT_EQ(DocumentNameFromCaption("Quillet"), "Quillet");
    // A path inside the caption is cut down to its file name as well.
    EXPECT_EQ(DocumentNameFromCaption("x" + sep + "page.htm - Quillet"), "page.htm");
}

// The arguments are joined with single blanks, so a path with blanks that arrived in pieces
// becomes one name again. A relative result is put under the directory given as the second
// argument.
TEST(MainRules, CommandLineIsJoinedAndMadeAbsolute)
{
    std::string sep(1, kPathSeparator);
#ifdef _WIN32
    std::string abs = "C:\\My";
#else
    std::string abs = "/My";
#endif
    EXPECT_EQ(JoinCommandLine({abs, "Web", "index.html"}, "ignored"), abs + " Web index.html");
    // Four arguments are used at most; the fifth is dropped.
    EXPECT_EQ(JoinCommandLine({abs, "a", "b", "c", "dropped"}, "x"), abs + " a b c");
    EXPECT_EQ(JoinCommandLine({"index.html"}, sep + "site"), sep + "site" + sep + "index.html");
    // Blanks around the name are trimmed, and a directory that already ends in a separator does
    // not get a second one.
    EXPECT_EQ(JoinCommandLine({"  index.html  "}, sep + "site" + sep), sep + "site" + sep + "index.html");
    EXPECT_EQ(JoinCommandLine({"a", "", "b"}, sep + "w"), sep + "w" + sep + "a b");
    // With nothing left after trimming, the result is empty rather than the bare directory.
    EXPECT_EQ(JoinCommandLine({"   "}, "x"), "");
    EXPECT_EQ(JoinCommandLine({}, "x"), "");
#ifdef _WIN32
    // A name with a drive letter is left as it is, even without a slash after the colon, and is
    // not put under the directory.
    EXPECT_EQ(JoinCommandLine({"D:index.html"}, "C:\\site"), "D:index.html");
#endif
}

TEST(MainRules, StatusPanelWidths)
{
    TStatusWidths w = StatusPanelWidths(700);
    // The first panel takes what the others leave: 700 - 420 = 280.
    EXPECT_EQ(w.panel[0], 280);
    EXPECT_EQ(w.panel[1], 100);
    EXPECT_EQ(w.panel[4], 120);
    // A clock that needs more widens its panel at the first one's cost.
    w = StatusPanelWidths(700, 150);
    // The clock asks for 150 instead of 120, and the extra 30 comes off the first panel: 280 - 30
    // = 250.
    EXPECT_EQ(w.panel[0], 250);
    EXPECT_EQ(w.panel[4], 150);
    // 120 is the least width of the clock panel, so a request for 90 changes nothing.
    EXPECT_EQ(StatusPanelWidths(700, 90).panel[4], 120);
}

TEST(DatePattern, Tokens)
{
    TDateTime t;
    t.year = 2026;
    t.month = 3;
    t.day = 7;
    t.hour = 9;
    t.minute = 5;
    t.second = 4;
    TDateLocale loc;
    // A '/' in a pattern stands for this separator, so "mm/dd/yy" gives "03.07.26", while '-' is
    // copied as it is. "ddddd" stands for shortDate and "t" for shortTime, and the separator is
    // applied inside them too.
    loc.dateSeparator = ".";
    loc.shortDate = "dd/mm/yyyy";
    loc.shortTime = "hh:nn";
    struct Case {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"dd mmm yy", "07 Mar 26"},
        {"yyyy-mm-dd", "2026-03-07"},
        {"hh:nn:ss", "09:05:04"},
        {"ddddd", "07.03.2026"},
        {"ddddd t", "07.03.2026 09:05"},
        {"mm/dd/yy", "03.07.26"},
        {"x", "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDatePattern(c.pattern, t, loc), c.text) << c.pattern;
    // The log entry is given no locale, so it keeps slashes and puts the month first although loc
    // says otherwise.
    EXPECT_EQ(FormatLogEntry(t, "formCreate: failed"), "03/07/26 09:05:04 - formCreate: failed\r\r\n");
}

TEST(MainRules, StatusPanelWidthsAtTheLimits)
{
    const struct {
        // Up to a width of 420 the first panel is 0, never negative, and 421 leaves it 1. At
        // INT_MIN a plain int subtraction of 420 would overflow, which is undefined in C++.
        int width, first;
    } cases[] = {{INT_MIN, 0}, {-1, 0}, {0, 0}, {420, 0}, {421, 1}, {INT_MAX, INT_MAX - 420}};
    for (const auto& c : cases) {
        TStatusWidths w = StatusPanelWidths(c.width);
        EXPECT_EQ(w.panel[0], c.first) << c.width;
        // The fixed panels do not shrink, so in a narrow window the widths add up to more than the
        // window has.
        EXPECT_EQ(w.panel[3], 100) << c.width;
    }
}

// Months and week days out of range still name a month and a day.
TEST(DatePattern, OutOfRangeMonthsAndDays)
{
    const struct {
        // Names wrap around: months by 12 and week days by 7, with 0 as Sunday. INT_MIN leaves 4
        // when wrapped by 12 and 5 by 7, hence April and Friday. "mm" does not wrap; it shows the
        // last two digits without the sign, so -11 gives "11" and INT_MIN, -2147483648, gives
        // "48".
        int month, weekday;
        const char* text;
    } cases[] = {
        {1, 0, "Jan January Sunday 01"},          {12, 6, "Dec December Saturday 12"},
        {13, 7, "Jan January Sunday 13"},         {0, -1, "Dec December Saturday 00"},
        {-11, -7, "Jan January Sunday 11"},       {INT_MIN, INT_MIN, "Apr April Friday 48"},
        {INT_MAX, INT_MAX, "Jul July Monday 47"},
    };
    for (const auto& c : cases) {
        TDateTime t;
        t.month = c.month;
        t.weekday = c.weekday;
        EXPECT_EQ(FormatDatePattern("mmm mmmm dddd mm", t), c.text) << c.month << ' ' << c.weekday;
    }
    TDateTime odd;
    odd.year = INT_MIN;
    odd.day = INT_MIN;
    odd.hour = INT_MAX;
    // The two-letter pieces show two digits without a sign, while "yyyy" writes the whole number,
    // minus sign included.
    EXPECT_EQ(FormatDatePattern("yy dd hh yyyy", odd), "48 48 47 " + std::to_string(INT_MIN));
}

// A run of one letter is taken in the longest pieces, left to right,
// however long it is.
TEST(DatePattern, LongRunsOfOneLetter)
{
    TDateTime t;
    t.year = 2026;
    t.month = 3;
    t.day = 7;
    t.hour = 9;
    t.weekday = 6;
    TDateLocale loc;
    // One-letter formats make each expansion visible as one letter in the result. A single 'd' or
    // 's' is no pattern piece and is copied as text. A single 't' is the time, yet the run "ttt"
    // stays text.
    loc.longDate = "d";
    loc.shortDate = "s";
    const struct {
        std::string pattern, text;
    } cases[] = {
        {std::string(13, 'd'), "ddd"},        // 6 + 6 + 1: each six is the long date "d"
        {std::string(11, 'D'), "ds"},         // 6 + 5
        {std::string(9, 'm'), "MarchMarchm"}, // 4 + 4 + 1
        {std::string(7, 'y'), "202626y"},     // 4 + 2 + 1
        {"hhhhh", "0909h"},
        {"ttt", "ttt"},
        {"dDmMyY", "0703"
                   "26"},
        {std::string(100000, 'm'),
         [] {
             std::string s;
             // 100000 letters make 25000 pieces of four, each the full month name.
             for (int i = 0; i < 25000; ++i) s += "March";
             return s;
         }()},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDatePattern(c.pattern, t, loc), c.text) << c.pattern.substr(0, 20);
}

TEST(DatePattern, ClockChangesOnTheSecondOnlyWhenItShowsSeconds)
{
    TDateLocale minutes;
    minutes.shortTime = "hh:nn";
    TDateLocale seconds;
    seconds.shortTime = "hh:nn:ss";
    // The answer depends on the locale as well as the pattern: "t" stands for shortTime, so the
    // same "ddddd t" shows seconds in one locale and not in the other.
    EXPECT_FALSE(DatePatternShowsSeconds("ddddd t", minutes));
    EXPECT_TRUE(DatePatternShowsSeconds("ddddd t", seconds));
    EXPECT_TRUE(DatePatternShowsSeconds("hh:nn:ss", minutes));
    EXPECT_FALSE(DatePatternShowsSeconds("dddddd", minutes));

    // 2026-12-23 18:44:29.250 UTC
    const long long at = 1797965069250LL;
    EXPECT_EQ(MillisecondsToNextClockChange(at, true), 750);
    // The time is 29.250 seconds into its minute, so 60000 - 29250 = 30750 milliseconds remain.
    EXPECT_EQ(MillisecondsToNextClockChange(at, false), 30750);
    EXPECT_EQ(MillisecondsToNextClockChange(at - 29250, false), 60000); // on the minute: the next one
    // One millisecond before the epoch the next second is 1 away. The remainder must be taken as
    // 999 here; C++'s % gives -1, which would lead to 1001.
    EXPECT_EQ(MillisecondsToNextClockChange(-1, true), 1);
}

TEST(MainRules, ShortMenuLabelCutsLongTextsAtACharacter)
{
    const std::string sixty(60, 'a');
    // Seventy characters in 210 bytes. The limit of 60 counts characters, not bytes: sixty euro
    // signs, 180 bytes, stay whole, and a longer text keeps 57 characters plus "...", again 60 in
    // all. A cut by bytes could split a sign.
    const std::string euros = [] {
        std::string e;
        for (int i = 0; i < 70; ++i) e += "\xE2\x82\xAC"; // the euro sign, three bytes
        return e;
    }();
    struct TCase {
        std::string text;
        std::string label;
    };
    const std::vector<TCase> cases = {
        {"", ""},
        {"<b>", "<b>"},
        {sixty, sixty},
        {sixty + "b", std::string(57, 'a') + "..."},
        {std::string(100000, 'x'), std::string(57, 'x') + "..."},
        {euros.substr(0, 60 * 3), euros.substr(0, 60 * 3)},
        {euros, euros.substr(0, 57 * 3) + "..."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(ShortMenuLabel(c.text), c.label);
    }
}

// The C library's time formats of three locales (as glibc gives them) in the
// program's patterns: C keeps the program's own defaults.
TEST(DatePattern, LocaleFromTheSystemsTimeFormats)
{
    struct Case {
        const char* name;
        TStrftimeLocale system;
        const char* shortDate;
        const char* longDate;
        const char* shortTime;
        const char* dateSeparator;
        const char* clock; // "ddddd t" on 3 January 2027, 09:05:04
        const char* stamp; // "mmm-dd-yy t"
    };
    TStrftimeLocale c;
    // DateOnlyFormat takes the time out of the date and time format, leaving "%a %b %e %Y". The
    // locale then writes "%a" as "dddd", the full day name.
    c.longDate = DateOnlyFormat("%a %b %e %H:%M:%S %Y");
    TStrftimeLocale de;
    de.shortDate = "%d.%m.%Y";
    de.longDate = DateOnlyFormat("%a %d %b %Y %T %Z");
    // "%T" includes seconds, but the locale's shortTime comes out as "hh:nn" without them.
    de.time = "%T";
    // Only the first names are set, since the date used below is a Sunday in January.
    de.shortMonths[0] = "Jan";
    de.longMonths[0] = "Januar";
    de.longDays[0] = "Sonntag";
    TStrftimeLocale gb;
    gb.shortDate = "%d/%m/%y";
    gb.longDate = DateOnlyFormat("%a %d %b %Y %T %Z");
    gb.time = "%T";
    const Case cases[] = {
        {"C", c, "mm/dd/yy", "dddd mmm dd yyyy", "hh:nn", "/", "01/03/27 09:05", "Jan-03-27 09:05"},
        {"de_DE", de, "dd.mm.yyyy", "dddd dd mmm yyyy", "hh:nn", ".", "03.01.2027 09:05", "Jan-03-27 09:05"},
        {"en_GB", gb, "dd/mm/yy", "dddd dd mmm yyyy", "hh:nn", "/", "03/01/27 09:05", "Jan-03-27 09:05"},
    };
    TDateTime t;
    t.year = 2027;
    t.month = 1;
    t.day = 3;
    t.hour = 9;
    t.minute = 5;
    t.second = 4;
    t.weekday = 0;
    for (const Case& k : cases) {
        const TDateLocale loc = DateLocaleFromStrftime(k.system);
        EXPECT_EQ(loc.shortDate, k.shortDate) << k.name;
        EXPECT_EQ(loc.longDate, k.longDate) << k.name;
        EXPECT_EQ(loc.shortTime, k.shortTime) << k.name;
        EXPECT_EQ(loc.dateSeparator, k.dateSeparator) << k.name;
        EXPECT_EQ(loc.timeSeparator, ":") << k.name;
        EXPECT_EQ(FormatDatePattern("ddddd t", t, loc), k.clock) << k.name;
        // The dashes stay in each locale because only '/' is replaced by the date separator.
        EXPECT_EQ(FormatDatePattern("mmm-dd-yy t", t, loc), k.stamp) << k.name;
    }
    EXPECT_EQ(FormatDatePattern("dddddd", t, DateLocaleFromStrftime(de)), "Sonntag 03 Jan 2027");
    // The C locale's texts are the program's own defaults.
    const TDateLocale ours;
    const TDateLocale fromC = DateLocaleFromStrftime(c);
    EXPECT_EQ(FormatDatePattern("ddddd t", t, fromC), FormatDatePattern("mm/dd/yy hh:nn", t, ours));
    EXPECT_EQ(fromC.longMonths, ours.longMonths);
}

// The regional settings' pictures, through the same locale rules as the C
// library's formats.
TEST(DatePattern, WindowsPicturesOfTheRegionalSettings)
{
    struct Case {
        const char* picture;
        // Single "d" and "M" become the two-digit conversions, and "h" becomes the 24-hour "%H"
        // just like "HH". Quoted text is copied without its quotes, a '%' in it is doubled, and
        // two quotes in a row give one apostrophe. "gg" is dropped, but the blank after it stays.
        const char* format;
    } cases[] = {
        {"dd.MM.yyyy", "%d.%m.%Y"},
        {"M/d/yyyy", "%m/%d/%Y"},
        {"dddd, d. MMMM yyyy", "%A, %d. %B %Y"},
        {"dddd, d' de 'MMMM' de 'yyyy", "%A, %d de %B de %Y"},
        {"yy-MMM-dd", "%y-%b-%d"},
        {"HH:mm", "%H:%M"},
        {"h:mm:ss tt", "%H:%M:%S %p"},
        {"'100%' d", "100%% %d"},
        {"d''d", "%d'%d"},
        {"gg yyyy", " %Y"},
    };
    for (const Case& c : cases) EXPECT_EQ(StrftimeFromWindowsPicture(c.picture), c.format) << c.picture;
    TStrftimeLocale win;
    win.shortDate = StrftimeFromWindowsPicture("dd.MM.yyyy");
    win.longDate = StrftimeFromWindowsPicture("dddd, d. MMMM yyyy");
    win.time = StrftimeFromWindowsPicture("HH:mm");
    const TDateLocale loc = DateLocaleFromStrftime(win);
    TDateTime t;
    t.year = 2027;
    t.month = 1;
    t.day = 3;
    t.hour = 9;
    t.minute = 5;
    t.weekday = 0;
    EXPECT_EQ(FormatDatePattern("ddddd t", t, loc), "03.01.2027 09:05");
    // No names were set in win, so the English defaults appear.
    EXPECT_EQ(FormatDatePattern("dddddd", t, loc), "Sunday, 03. January 2027");
}

TEST(DatePattern, StrftimeConversionsAndTheDatePartOfADateTime)
{
    struct Case {
        const char* format;
        // Flags as in "%-d" are ignored, so the day still has two digits. "%I" becomes the same
        // "hh" as "%H", and "%p" leaves nothing but the blank before it. An unknown conversion
        // such as "%Q" is kept as text, while a lone '%' at the end disappears.
        const char* pattern;
    } cases[] = {
        {"%d.%m.%Y", "dd.mm.yyyy"},
        {"%-d. %B %Y", "dd. mmmm yyyy"},
        {"%Y-%m-%d", "yyyy-mm-dd"},
        {"%D %R", "mm/dd/yy hh:nn"},
        {"%F %T", "yyyy-mm-dd hh:nn:ss"},
        {"%I:%M %p", "hh:nn "},
        {"100%%", "100%"},
        {"%Q", "%Q"},
        {"%", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DatePatternFromStrftime(c.format), c.pattern) << c.format;
    struct DateOnly {
        const char* dateTime;
        // The time conversions go together with the separators between them, and a single blank
        // remains where a time stood in the middle. Punctuation between the date parts is kept.
        const char* date;
    } dates[] = {
        {"%a %b %e %H:%M:%S %Y", "%a %b %e %Y"},
        {"%a %d %b %Y %T %Z", "%a %d %b %Y"},
        {"%A, %d. %B %Y %H.%M.%S", "%A, %d. %B %Y"},
        {"%T", ""},
        {"%x", "%x"},
    };
    for (const DateOnly& d : dates) EXPECT_EQ(DateOnlyFormat(d.dateTime), d.date) << d.dateTime;
}

TEST(MainRules, ProgramArguments)
{
    using TAction = TProgramArguments::TAction;
    // Stands in for the disk. An argument that begins with a dash but names an existing file is
    // opened as a file, not read as an option.
    const auto exists = [](const std::string& name) { return name == "-notes.html" || name == "--x"; };
    struct Case {
        std::vector<std::string> args;
        TAction action;
        // Help, version and error leave this list empty, even if a file name was given before or
        // after the option. After the first "--" everything is a file name, including a second
        // "--". A single "-" counts as a name, and bytes that are not valid UTF-8 pass through
        // unchanged.
        std::vector<std::string> files;
    } cases[] = {
        {{}, TAction::Run, {}},
        {{"a.html"}, TAction::Run, {"a.html"}},
        {{"--help"}, TAction::Help, {}},
        {{"a.html", "-h"}, TAction::Help, {}},
        {{"--version", "a.html"}, TAction::Version, {}},
        {{"-notes.html"}, TAction::Run, {"-notes.html"}},
        {{"--x"}, TAction::Run, {"--x"}},
        {{"-q"}, TAction::Error, {}},
        {{"--", "--help"}, TAction::Run, {"--help"}},
        {{"--", "-q", "--"}, TAction::Run, {"-q", "--"}},
        {{"-"}, TAction::Run, {"-"}},
        {{"bad\xff\xfe.html"}, TAction::Run, {"bad\xff\xfe.html"}},
    };
    for (const Case& c : cases) {
        const TProgramArguments r = ReadProgramArguments(c.args, exists, "2.6");
        EXPECT_EQ(r.action, c.action) << ::testing::PrintToString(c.args);
        EXPECT_EQ(r.files, c.files) << ::testing::PrintToString(c.args);
    }
    EXPECT_EQ(ReadProgramArguments({"--version"}, exists, "2.6").message, "Quillet 2.6\n");
    // rfind with position 0 can match only at the start, so this tests how the message begins.
    EXPECT_EQ(ReadProgramArguments({"--help"}, exists, "2.6").message.rfind("Usage: quillet", 0), 0u);
    EXPECT_NE(ReadProgramArguments({"-q"}, exists, "2.6").message.find("unknown option -q"), std::string::npos);
}
