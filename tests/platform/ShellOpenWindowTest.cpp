// The shell's open action on Linux: xdg-open, whose failure comes back as a
// result of 32 or less. Run against a private mimeapps.list whose program for
// text/html is a script that writes its arguments to a file.
#include "WindowFixture.h"

#include <cstdlib>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>

#include "platform/Shell.h"

namespace {

// Set records each variable's former state in saved_, so the tests can change the environment of
// the whole process and TearDown can put it back.
class TShellOpen : public TWindowTest {
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        SetShellOpenHandler(nullptr); // the real opener
        const std::string home = root_ + "/xdg";
        wxFileName::Mkdir(home + "/applications", 0755, wxPATH_MKDIR_FULL);
        Set("XDG_DATA_HOME", home.c_str());
        // No desktop environment of its own: xdg-open asks mimeapps.list.
        Set("XDG_CURRENT_DESKTOP", "X-Generic");
        // Null removes the variable. A BROWSER left over from the session could be started by
        // xdg-open in place of the script below.
        for (const char* v : {"WAYLAND_DISPLAY", "BROWSER"}) Set(v, nullptr);
        const std::string script = root_ + "/fake-open";
        // The first argument names the output file, the others are written one to a line, so a
        // path split at a blank would show as two lines. Writing to a .tmp name and renaming it
        // means that a test polling for the output never reads half of it.
        WriteFile(script,
                  "#!/bin/sh\n"
                  "out=$1; shift\n"
                  "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >\"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n");
        chmod(script.c_str(), 0755);
        out_ = root_ + "/opened";
        WriteFile(home + "/applications/quillet-fake-open.desktop",
                  "[Desktop Entry]\nType=Application\nName=Fake\nMimeType=text/html;\nExec=" + script + " " + out_ +
                      " %u\n");
        WriteFile(configDir_ + "/mimeapps.list", "[Default Applications]\ntext/html=quillet-fake-open.desktop\n");
    }
    void TearDown() override
    {
        // Undone backwards, so that for a name set twice the oldest value is the one that stays.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had)
                setenv(it->name.c_str(), it->value.c_str(), 1);
            else
                unsetenv(it->name.c_str());
        }
        TWindowTest::TearDown();
    }
    void Set(const char* name, const char* value)
    {
        // The old value is copied into saved_ before setenv runs, because setenv may invalidate
        // the pointer from getenv.
        const char* old = std::getenv(name);
        saved_.push_back({name, old != nullptr, old ? old : ""});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    struct Saved {
        std::string name;
        // Tells a variable that was unset from one that was set but empty.
        bool had;
        std::string value;
    };
    std::vector<Saved> saved_;
    std::string out_;
};

TEST_F(TShellOpen, OpensWithTheProgramOfTheFileType)
{
    const std::string page = root_ + "/my page.html";
    WriteFile(page, "<!DOCTYPE html>\n<html><head><title>t</title></head><body>x</body></html>\n");
    EXPECT_GT(ShellOpen(page), 32);
    // The script may still be running when ShellOpen returns. The wait ends as soon as its output
    // exists, after 200 times 50 ms, or 10 seconds, at the latest.
    for (int i = 0; i < 200 && access(out_.c_str(), F_OK) != 0; ++i) wxMilliSleep(50);
    EXPECT_EQ(ReadFile(out_), page + "\n");
}

TEST_F(TShellOpen, LongPathsAreOpenedWhole)
{
    // 240 letters stay below the usual limit of 255 bytes for one name. With the separator and
    // "/index page.html" they add 257 characters to root_, so the check for more than 270 needs a
    // root_ of at least 14.
    const std::string folder = root_ + "/" + std::string(240, 'f');
    wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL);
    const std::string page = folder + "/index page.html";
    ASSERT_GT(page.size(), 270u);
    WriteFile(page, "<!DOCTYPE html>\n<html><head><title>t</title></head><body>x</body></html>\n");
    EXPECT_GT(ShellOpen(page), 32);
    for (int i = 0; i < 200 && access(out_.c_str(), F_OK) != 0; ++i) wxMilliSleep(50);
    EXPECT_EQ(ReadFile(out_), page + "\n");
}

TEST_F(TShellOpen, FailuresAreThirtyTwoOrLess)
{
    // A file that is not there.
    EXPECT_EQ(ShellOpen(root_ + "/missing.html"), 2);
    // No opener at all.
    const std::string page = root_ + "/page.html";
    WriteFile(page, "<html><body>x</body></html>\n");
    // The only folder searched is now root_, which holds no xdg-open. TearDown restores PATH.
    Set("PATH", root_.c_str());
    EXPECT_EQ(ShellOpen(page), 2);
    // Leaves time for a program started by mistake to write its output before its absence is
    // checked.
    wxMilliSleep(300);
    EXPECT_NE(access(out_.c_str(), F_OK), 0);
}

} // namespace
