/*
 * Builds the text of a personal home page from the user's details, with the tags in the case asked
 * for. The page is a fixed list of lines into which name, addresses and dates are put, and the
 * list is then joined with the caller's line break. A separate check compares the stored name with
 * the default one, so that a caller can ask for the details before building the page. Nothing is
 * kept between calls and no file is written here.
 */
#include "generate/core/QuickPage.h"

#include <vector>

#include "app/core/PreferenceDefaults.h"

std::string QuickPageText(const TQuickPageInfo& i, bool lc, const std::string& lineBreak)
{
    // Short names for the three values used more than once. They refer to the caller's structure,
    // while the list below holds finished copies.
    const std::string& N = i.name;
    const std::string& M = i.mail;
    const std::string& U = i.url;
    // Both spellings of a line are written out instead of converting a finished line, because a
    // conversion would also change the user's name, the mail address and the link. An empty value
    // does not drop its line: without a fax number the page still has "Fax: <br>", so the number
    // of lines stays the same.
    const std::vector<std::string> lines = {
        "",
        lc ? "<html>" : "<HTML>",
        lc ? "<head>" : "<HEAD>",
        "",
        lc ? "  <title>" + N + "'s Page</title>" : "  <TITLE>" + N + "'s Page</TITLE>",
        lc ? "  <meta name=\"keywords\" content=\"\">" : "  <META NAME=\"keywords\" CONTENT=\"\">",
        lc ? "  <meta name=\"Generator\" content=\"Quillet\">" : "  <META NAME=\"Generator\" CONTENT=\"Quillet\">",
        "",
        lc ? "</head>" : "</HEAD>",
        "",
        lc ? "<body bgcolor=\"#ffffff\">" : "<BODY BGCOLOR=\"#FFFFFF\">",
        "",
        lc ? "<h1>Welcome to " + N + "'s Page.</h1>" : "<H1>Welcome to " + N + "'s Page.</H1>",
        lc ? "<hr size=\"2\" noshade><br>" : "<HR SIZE=\"2\" NOSHADE><BR>",
        "",
        lc ? "<h2>Table of Contents</h2>" : "<H2>Table of Contents</H2>",
        lc ? "<ul>" : "<UL>",
        lc ? "  <a href=\"#item1\"><li>Item 1</li></a>" : "  <A HREF=\"#item1\"><LI>Item 1</LI></A>",
        lc ? "  <a href=\"#item2\"><li>Item 2</li></a>" : "  <A HREF=\"#item2\"><LI>Item 2</LI></A>",
        lc ? "  <a href=\"#item3\"><li>Item 3</li></a>" : "  <A HREF=\"#item3\"><LI>Item 3</LI></A>",
        lc ? "</ul>" : "</UL>",
        "",
        lc ? "<hr size=\"2\" noshade><br><br>" : "<HR SIZE=\"2\" NOSHADE><BR><BR>",
        "",
        lc ? "<a name=\"item1\"><h2>Heading 1</h2>" : "<A NAME=\"item1\"><H2>Heading 1</H2>",
        lc ? "<p>Place paragraph 1 information here.</p>" : "<P>Place paragraph 1 information here.</P>",
        "",
        lc ? "<a name=\"item2\"><h2>Heading 2</h2>" : "<A NAME=\"item2\"><H2>Heading 2</H2>",
        lc ? "<p>Place paragraph 2 information here.</p>" : "<P>Place paragraph 2 information here.</P>",
        "",
        lc ? "<a name=\"item3\"><h2>Heading 3</h2>" : "<A NAME=\"item3\"><H2>Heading 3</H2>",
        lc ? "<p>Place paragraph 3 information here.</p>" : "<P>Place paragraph 3 information here.</P>",
        "",
        lc ? "<p><b>If you would like to comment on this page send E-Mail to <a href=\"mailto:" + M + "\">" + M +
                 "</a></b></p>"
           : "<P><B>If you would like to comment on this page send E-Mail to <A HREF=\"mailto:" + M + "\">" + M +
                 "</A></B></P>",
        "",
        lc ? "<p><i><font size=\"-1\">" : "<P><I><FONT SIZE=\"-1\">",
        N + (lc ? "<br>" : "<BR>"),
        i.address + (lc ? "<br>" : "<BR>"),
        "Tel: " + i.phone + (lc ? "<br>" : "<BR>"),
        "Fax: " + i.fax + (lc ? "<br>" : "<BR>"),
        lc ? "<a href=\"" + U + "\">" + U + "</a><br>" : "<A HREF=\"" + U + "\">" + U + "</A><BR>",
        lc ? "</font></i></p>" : "</FONT></I></P>",
        "",
        lc ? "<hr size=\"2\" noshade>" : "<HR SIZE=\"2\" NOSHADE>",
        "",
        lc ? "<font size=\"-2\">Copyright &copy; " + i.year + " - Page created " + i.longDate + " using <a href=\"" +
                 i.homePage + "\">Quillet</a>.</font>"
           : "<FONT SIZE=\"-2\">Copyright &copy; " + i.year + " - Page created " + i.longDate + " using <A HREF=\"" +
                 i.homePage + "\">Quillet</A>.</FONT>",
        "",
        lc ? "</body>" : "</BODY>",
        lc ? "</html>" : "</HTML>",
    };
    // The break goes after each line, the last one included. As the first entry is empty, the page
    // starts with a bare line break.
    std::string text;
    for (const std::string& l : lines) text += l + lineBreak;
    return text;
}

// The comparison is exact, so a name that differs from the default only in case or blanks counts
// as filled in.
bool QuickPageNeedsUserInfo(const std::string& name) { return name.empty() || name == QuilletDefaults::kName; }
