/*
 * Checks the rules for file names, save questions, opened file kinds and image tags with fixed
 * inputs and exact expected texts. The functions under test get paths only as text, with the path
 * separator passed in where a folder is cut off, so Windows and Unix paths run side by side on
 * either system. The image tests follow an opened image from its kind and source name to the tag
 * and the text put in the document.
 */
#include "app/core/DocumentRules.h"

#include <gtest/gtest.h>

#include <vector>

TEST(DocumentRules, SaveAsAddsHtmlOnlyWithoutAnyDot)
{
    struct TCase {
        std::string chosen, written;
    };
    // The dot is looked for in the whole path, not just in the last part, and a dot at the very
    // end counts as well.
    const std::vector<TCase> cases = {
        {"page", "page.html"},
        {"C:\\web\\page", "C:\\web\\page.html"},
        {"C:\\web.site\\page", "C:\\web.site\\page"}, // the folder's dot counts
        {"page.htm", "page.htm"},
        {"page.", "page."},
        {"/home/u/site/index", "/home/u/site/index.html"},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveAsFileName(c.chosen), c.written) << c.chosen;
}

TEST(DocumentRules, QuestionTexts)
{
    // New and Close ask with a small "changes", the two Open askers with a capital "Changes". The
    // comparison is exact, so the wordings cannot be merged.
    EXPECT_EQ(SaveChangesQuestion(TSaveQuestionAsker::New, "index.html"), "Save changes to index.html?");
    EXPECT_EQ(SaveChangesQuestion(TSaveQuestionAsker::Close, "untitled.html"), "Save changes to untitled.html?");
    EXPECT_EQ(SaveChangesQuestion(TSaveQuestionAsker::Open, "a.html"), "Save Changes to a.html?");
    EXPECT_EQ(SaveChangesQuestion(TSaveQuestionAsker::OpenOrInsertFile, "a.html"), "Save Changes to a.html?");
    EXPECT_EQ(ReplaceExistingQuestion("C:\\web\\page.html"),
              "C:\\web\\page.html\rThis file already exists.\n\rReplace existing file?");
}

TEST(DocumentRules, FolderPart)
{
    EXPECT_EQ(FolderPart("C:\\web\\page.html", true, "\\"), "C:\\web\\");
    EXPECT_EQ(FolderPart("C:\\web\\page.html", false, "\\"), "C:\\web");
    EXPECT_EQ(FolderPart("page.html", true, "\\"), "");
    EXPECT_EQ(FolderPart("/home/u/a.html", true, "/"), "/home/u/");
    // Without its separator the root folder is empty text, the same result as for a path that has
    // no folder at all.
    EXPECT_EQ(FolderPart("/a.html", false, "/"), "");
}

TEST(DocumentRules, ClassifiesOpenedFiles)
{
    struct TCase {
        std::string path;
        TOpenedFileKind kind;
    };
    // Extensions are matched anywhere in the path and without regard to case, so ".docx" is
    // refused because it contains ".doc". What matches neither a refused nor an image extension is
    // a document, as "style.css" is.
    const std::vector<TCase> cases = {
        {"C:\\web\\index.html", TOpenedFileKind::Document},
        {"C:\\My.Docs\\index.html", TOpenedFileKind::Refused}, // ".doc" in the folder
        {"C:\\tools\\Setup.EXE", TOpenedFileKind::Refused},
        {"C:\\w\\a.bmp", TOpenedFileKind::Refused},
        {"C:\\w\\a.com", TOpenedFileKind::Refused},
        {"C:\\w\\a.xbm", TOpenedFileKind::Refused},
        {"C:\\w\\a.dll", TOpenedFileKind::Refused},
        {"C:\\w\\a.sys", TOpenedFileKind::Refused},
        {"C:\\w\\A.Class", TOpenedFileKind::Refused},
        {"C:\\w\\a.dib", TOpenedFileKind::Refused},
        {"C:\\w\\a.rtf", TOpenedFileKind::Refused},
        {"C:\\w\\a.wri", TOpenedFileKind::Refused},
        {"C:\\w\\a.docx", TOpenedFileKind::Refused},
        {"C:\\w\\a.lnk", TOpenedFileKind::Refused},
        {"C:\\Web\\Logo.GIF", TOpenedFileKind::GifImage},
        {"C:\\pics\\photo.jpeg", TOpenedFileKind::JpegImage}, // ".jpe" occurs in it
        {"C:\\pics\\photo.JPG", TOpenedFileKind::JpegImage},
        {"C:\\pics\\photo.jpe", TOpenedFileKind::JpegImage},
        {"C:\\pics\\a.gif.doc", TOpenedFileKind::Refused}, // refusal comes first
        {"C:\\w\\style.css", TOpenedFileKind::Document},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassifyOpenedFile(c.path), c.kind) << c.path;
}

TEST(DocumentRules, ImageSourceName)
{
    EXPECT_EQ(ImageSourceName("C:\\Web\\Logo.GIF", "images/", false, "\\"), "images/logo.gif");
    EXPECT_EQ(ImageSourceName("C:\\Web\\Logo.GIF", "", false, "\\"), "logo.gif");
    EXPECT_EQ(ImageSourceName("/srv/web/Logo.GIF", "images/", true, "/"), "images/Logo.GIF");
    // Only the file name is lowered; the prefix keeps its case. The prefix is joined as it stands,
    // so it has to bring its own slash.
    EXPECT_EQ(ImageSourceName("Logo.GIF", "Pre/", false, "/"), "Pre/logo.gif");
}

TEST(DocumentRules, ImageInsertText)
{
    const std::string lowerTag =
        "<img src=\"images/logo.gif\" align=\"\" width=\"88\" height=\"31\" border=\"0\" alt=\"\">";
    const std::string upperTag =
        "<IMG SRC=\"images/logo.gif\" ALIGN=\"\" WIDTH=\"88\" HEIGHT=\"31\" BORDER=\"0\" ALT=\"\">";
    // The last argument changes the case of the tag and attribute names only; the source value
    // stays as given.
    EXPECT_EQ(ImageTag("images/logo.gif", 88, 31, false), lowerTag);
    EXPECT_EQ(ImageTag("images/logo.gif", 88, 31, true), upperTag);
    // In the source value the ampersand, the double quote and "<" become entities, while ">" stays
    // as it is.
    EXPECT_EQ(ImageTag("R&D \"<1>\".gif", 1, 2, false),
              "<img src=\"R&amp;D &quot;&lt;1>&quot;.gif\" align=\"\" width=\"1\" height=\"2\" border=\"0\" alt=\"\">");

    struct TCase {
        const char* name;
        std::string selected;
        bool upper;
        TOpenedFileKind kind;
        std::string lineBreak, expected;
    };
    // Each CR LF, lone CR or lone LF in the selection counts as one break and becomes the
    // document's own. "a\nb\r" thus turns into "a\r\nb\r\n" before the tag is added, and "a\r\nb"
    // gives a single "\n" in an LF document. The break after the tag depends on the kind: a JPEG
    // gets one, a GIF does not.
    const std::vector<TCase> cases = {
        {"gif ends without a line break", "", false, TOpenedFileKind::GifImage, "\r\n", lowerTag},
        {"jpeg ends with CR LF", "", false, TOpenedFileKind::JpegImage, "\r\n", lowerTag + "\r\n"},
        {"selection stays before the tag", "Logo", false, TOpenedFileKind::GifImage, "\r\n", "Logo" + lowerTag},
        {"upper-case tags", "", true, TOpenedFileKind::JpegImage, "\r\n", upperTag + "\r\n"},
        {"selected line breaks normalised", "a\nb\r", false, TOpenedFileKind::JpegImage, "\r\n",
         "a\r\nb\r\n" + lowerTag + "\r\n"},
        {"LF document", "a\r\nb", false, TOpenedFileKind::JpegImage, "\n", "a\nb" + lowerTag + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImageInsertText(c.selected, "images/logo.gif", 88, 31, c.upper, c.kind, c.lineBreak), c.expected);
    }
}
