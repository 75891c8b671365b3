#include "WindowFixture.h"

#include "app/TBody.h"

// Text the program adds takes the document's line break, so a file with LF
// line breaks never gains a CR.
TEST_F(TWindowTest, InsertedSnippetsAndAppendedMarkupKeepLfLineBreaks)
{
    WriteFile(InRoot("lf.html"), "<html>\n<body>\n</body>\n</html>\n");
    TfrmMain* f = StartMain({InRoot("lf.html")});
    TBody* body = f->Body();
    body->SetSelStart(14);
    f->RunCommand(cmdSpecialApplet);
    f->RunCommand(cmdInsertForm);
    f->RunCommand(cmdSpecialMetaKeywords); // appended at the end
    f->RunCommand(cmdSpecialScript);
    const std::string text = body->TextUtf8();
    EXPECT_EQ(text.find('\r'), std::string::npos) << text;
    EXPECT_NE(text.find("<applet"), std::string::npos);
    EXPECT_NE(text.find("<form"), std::string::npos);
    EXPECT_NE(text.find("<meta"), std::string::npos);
    EXPECT_NE(text.find("<script"), std::string::npos);
}
