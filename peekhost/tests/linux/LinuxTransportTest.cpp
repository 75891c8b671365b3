// libpeekhost.so on Linux, with stand-in browsers: desktop entries in a
// private data folder that run a script writing its arguments to a file.
#include "peekhost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives an empty string, so a missing output shows up as a failed
// comparison in the caller.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

void MakeDirs(const std::string& path)
{
    // The search starts at position 1, past the leading slash. For /tmp/a/b it makes /tmp, then
    // /tmp/a, and the last call makes the whole path. Results are ignored because a parent usually
    // exists already.
    std::string::size_type pos = 0;
    while ((pos = path.find('/', pos + 1)) != std::string::npos) ::mkdir(path.substr(0, pos).c_str(), 0755);
    ::mkdir(path.c_str(), 0755);
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    // A null value removes the variable, which is not the same as setting it to an empty string.
    void Set(const char* name, const std::string* value)
    {
        const char* old = std::getenv(name);
        // The old value is copied before the change, since the pointer from getenv may not survive
        // a setenv.
        saved_.push_back({name, old != nullptr, old ? old : ""});
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        // Goes backwards so that a variable set twice ends at its first value: changing A to B to
        // C saves A, then B, and restores B, then A.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had)
                ::setenv(it->name.c_str(), it->value.c_str(), 1);
            else
                ::unsetenv(it->name.c_str());
        }
    }

private:
    struct Saved {
        std::string name;
        // Tells an unset variable from an empty one; both have an empty value below.
        bool had;
        std::string value;
    };
    std::vector<Saved> saved_;
};

class LinuxTransport : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/peekhost-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        home_ = root_ + "/home";
        system_ = root_ + "/system";
        MakeDirs(home_ + "/applications");
        MakeDirs(system_ + "/applications");
        // The stand-in browser sits in a folder whose name has a blank.
        MakeDirs(root_ + "/fake bin");
        script_ = root_ + "/fake bin/fake-browser";
        Write(script_, "#!/bin/sh\n"
                       "# The first argument names the output file; the others are listed.\n"
                       "out=$1; shift\n"
                       "{ for a in \"$@\"; do printf 'arg %s\\n' \"$a\"; done\n"
                       "  printf 'sid %s\\n' \"$(awk '{print $6}' /proc/$$/stat)\"\n"
                       "  printf 'stdin %s\\n' \"$(readlink /proc/$$/fd/0)\"\n"
                       "} >\"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n");
        ::chmod(script_.c_str(), 0755);
        env_.Set("XDG_DATA_HOME", &home_);
        env_.Set("XDG_DATA_DIRS", &system_);
    }
    void TearDown() override
    {
        std::string cmd = "/bin/rm -rf '" + root_ + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }

    // A desktop entry whose Exec line runs the stand-in with `args` after
    // the output file's name.
    void Entry(const std::string& folder, const std::string& name, const std::string& out, const std::string& args)
    {
        Write(folder + "/applications/" + name, "[Desktop Entry]\nType=Application\nName=Fake\n"
                                                "Exec=\"" +
                                                    script_ + "\" " + out + " " + args + "\n");
    }

    // A desktop without a desktop environment, where xdg-open asks
    // mimeapps.list: `defaults` are its [Default Applications] lines, and
    // each handler (desktop file, MIME type, output file, field code) runs
    // the stand-in, which writes its arguments to that output file.
    struct THandler {
        const char* desktop;
        const char* type;
        std::string out;
        const char* field;
    };
    void UseMimeapps(const std::string& defaults, const std::vector<THandler>& handlers)
    {
        const std::string config = root_ + "/config", configDirs = root_ + "/etc", display = ":99";
        MakeDirs(config);
        MakeDirs(configDirs);
        Write(config + "/mimeapps.list", "[Default Applications]\n" + defaults);
        const std::string plainScript = root_ + "/fake-open";
        ASSERT_EQ(::symlink(script_.c_str(), plainScript.c_str()), 0);
        for (const THandler& h : handlers)
            Write(home_ + "/applications/" + h.desktop,
                  std::string("[Desktop Entry]\nType=Application\nName=Fake\nMimeType=") + h.type +
                      ";\nExec=" + plainScript + " " + h.out + " " + h.field + "\n");
        env_.Set("XDG_CONFIG_HOME", &config);
        env_.Set("XDG_CONFIG_DIRS", &configDirs);
        env_.Set("DISPLAY", &display);
        const std::string generic = "X-Generic";
        env_.Set("XDG_CURRENT_DESKTOP", &generic);
        for (const char* v : {"WAYLAND_DISPLAY", "BROWSER"}) env_.Set(v, nullptr);
    }

    // The lines the stand-in wrote, once it has written them.
    static std::vector<std::string> Output(const std::string& path)
    {
        // The browser runs on its own after the call returns, so this polls: 200 waits of 50 ms,
        // up to ten seconds. If the file never comes, the result has no lines.
        for (int i = 0; i < 200 && ::access(path.c_str(), F_OK) != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::vector<std::string> lines;
        std::istringstream in(ReadAll(path));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Keeps the lines that start with "arg " and removes those four characters. An empty argument
    // was written as the bare prefix, so it comes back as an empty string and is not lost.
    static std::vector<std::string> Args(const std::vector<std::string>& lines)
    {
        std::vector<std::string> args;
        for (const std::string& l : lines)
            if (l.rfind("arg ", 0) == 0) args.push_back(l.substr(4));
        return args;
    }
    // Nothing was started: no output file after a while.
    static void ExpectNoOutput(const std::string& path)
    {
        // A wrong start would be detached as well and leave its file only some time after the
        // call, so checking at once would prove nothing.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        EXPECT_NE(::access(path.c_str(), F_OK), 0) << path;
    }

    ScopedEnv env_;
    std::string root_, home_, system_, script_;
};

TEST_F(LinuxTransport, ChromiumIsBrowserOne)
{
    std::string out = root_ + "/out";
    Entry(home_, "chromium.desktop", out, "%U");
    // A decoy: if browser 1 were to pick this entry, the file "wrong" would appear.
    Entry(home_, "firefox-esr.desktop", root_ + "/wrong", "%u");
    EXPECT_EQ(PreviewInBrowser(1, "/site/index.html"), 1);
    std::vector<std::string> lines = Output(out);
    EXPECT_EQ(Args(lines), std::vector<std::string>{"/site/index.html"});
    // Started detached: a session of its own, no input from the caller.
    ASSERT_GE(lines.size(), 3u);
    // The script writes the session and stdin lines last, so they are found from the end however
    // many arguments come before them.
    EXPECT_NE(lines[lines.size() - 2], "sid " + std::to_string(::getsid(0)));
    EXPECT_EQ(lines.back(), "stdin /dev/null");
    ExpectNoOutput(root_ + "/wrong");
}

TEST_F(LinuxTransport, FirefoxIsBrowserTwo)
{
    // firefox.desktop alone, in a system folder.
    std::string out1 = root_ + "/out1";
    Entry(system_, "firefox.desktop", out1, "%u");
    EXPECT_EQ(PreviewInBrowser(2, "http://localhost/index.html"), 1);
    EXPECT_EQ(Args(Output(out1)), std::vector<std::string>{"http://localhost/index.html"});
    // firefox-esr.desktop comes first in the same folder.
    std::string out2 = root_ + "/out2";
    // The steps add up: firefox.desktop from above is still in this folder, so the result shows
    // which name is preferred.
    Entry(system_, "firefox-esr.desktop", out2, "%u");
    EXPECT_EQ(PreviewInBrowser(2, "/a.html"), 1);
    EXPECT_EQ(Args(Output(out2)), std::vector<std::string>{"/a.html"});
    // The user's own entry comes before the system's.
    std::string out3 = root_ + "/out3";
    Entry(home_, "firefox.desktop", out3, "%u");
    EXPECT_EQ(PreviewInBrowser(2, "/b.html"), 1);
    EXPECT_EQ(Args(Output(out3)), std::vector<std::string>{"/b.html"});
    // An entry the user hid is not used.
    Write(home_ + "/applications/firefox.desktop", "[Desktop Entry]\nHidden=true\n");
    // The same file as out2, because the system's firefox-esr.desktop should be used again and
    // still names it. The old file has to be removed first; otherwise Output would return at once
    // with /a.html.
    std::string out4 = root_ + "/out2";
    ::unlink(out2.c_str());
    EXPECT_EQ(PreviewInBrowser(2, "/c.html"), 1);
    EXPECT_EQ(Args(Output(out4)), std::vector<std::string>{"/c.html"});
}

TEST_F(LinuxTransport, NotInstalledIsZero)
{
    EXPECT_EQ(PreviewInBrowser(1, "/site/index.html"), 0);
    EXPECT_EQ(PreviewInBrowser(2, "/site/index.html"), 0);
    // Other browsers' entries do not count, nor does a hidden one.
    Entry(home_, "chromium-browser.desktop", root_ + "/x", "%u");
    Write(home_ + "/applications/firefox-esr.desktop", "[Desktop Entry]\nHidden=true\n");
    // A usable entry, but the hidden one of the same name in the user's folder comes first and
    // shuts it off.
    Entry(system_, "firefox-esr.desktop", root_ + "/y", "%u");
    EXPECT_EQ(PreviewInBrowser(1, "/site/index.html"), 0);
    EXPECT_EQ(PreviewInBrowser(2, "/site/index.html"), 0);
    // A number with no browser.
    Entry(home_, "chromium.desktop", root_ + "/z", "%u");
    // A working chromium.desktop is present now, so the 0 can come only from the number.
    for (int n : {0, 3, -1}) EXPECT_EQ(PreviewInBrowser(n, "/site/index.html"), 0) << n;
    ExpectNoOutput(root_ + "/x");
    ExpectNoOutput(root_ + "/y");
    ExpectNoOutput(root_ + "/z");
}

TEST_F(LinuxTransport, ExecQuotingAndFieldCodes)
{
    std::string out = root_ + "/out";
    Entry(home_, "chromium.desktop", out, "--flag \"two words\" \"q\\\\\"uote\" %i %c --url=%u 100%% \"\"");
    EXPECT_EQ(PreviewInBrowser(1, "/site/index.html"), 1);
    EXPECT_EQ(Args(Output(out)),
              (std::vector<std::string>{"--flag", "two words", "q\"uote", "--url=/site/index.html", "100%", ""}));
}

TEST_F(LinuxTransport, NoFileCodeAddsTheAddressLast)
{
    std::string out = root_ + "/out";
    Entry(home_, "chromium.desktop", out, "--new-window");
    EXPECT_EQ(PreviewInBrowser(1, "/site/index.html"), 1);
    EXPECT_EQ(Args(Output(out)), (std::vector<std::string>{"--new-window", "/site/index.html"}));
}

TEST_F(LinuxTransport, PathsWithBlanksAndLongPathsAreOneArgument)
{
    const std::string blanks = "/home/u/my site/index page.html";
    const std::string longPath = "/" + std::string(288, 'p') + "/index.html"; // 300 characters
    ASSERT_EQ(longPath.size(), 300u);
    // 17 characters of scheme and host plus 283 make this 300 as well.
    const std::string longUrl = "http://localhost/" + std::string(283, 'u');
    int n = 0;
    for (const std::string& path : {blanks, longPath, longUrl}) {
        // A new output name for each round, so that Output cannot pick up the file of the round
        // before.
        std::string out = root_ + "/out" + std::to_string(++n);
        Entry(home_, "firefox-esr.desktop", out, "%u");
        EXPECT_EQ(PreviewInBrowser(2, path.c_str()), 1);
        EXPECT_EQ(Args(Output(out)), std::vector<std::string>{path});
    }
}

TEST_F(LinuxTransport, InstalledButNotStartableIsStillOne)
{
    // The entry is there, so the browser counts as installed; its program
    // is missing or its line is broken, and nothing is started.
    Write(home_ + "/applications/chromium.desktop", "[Desktop Entry]\nExec=/nonexistent/chromium %U\n");
    EXPECT_EQ(PreviewInBrowser(1, "/a.html"), 1);
    Write(home_ + "/applications/firefox.desktop",
          "[Desktop Entry]\nExec=\"" + script_ + "\" " + root_ + "/out \"open %u\n");
    EXPECT_EQ(PreviewInBrowser(2, "/a.html"), 1);
    ExpectNoOutput(root_ + "/out");
}

TEST_F(LinuxTransport, BareProgramNameIsFoundOnPath)
{
    std::string path = root_ + "/fake bin:/usr/bin:/bin";
    env_.Set("PATH", &path);
    std::string out = root_ + "/out";
    Write(home_ + "/applications/chromium.desktop", "[Desktop Entry]\nExec=fake-browser " + out + " %U\n");
    EXPECT_EQ(PreviewInBrowser(1, "/a.html"), 1);
    EXPECT_EQ(Args(Output(out)), std::vector<std::string>{"/a.html"});
}

TEST_F(LinuxTransport, DefaultBrowserFromMimeapps)
{
    // xdg-open, with no desktop environment, asks mimeapps.list for the
    // program of text/html.
    const std::string out = root_ + "/out";
    UseMimeapps("text/html=peekfake.desktop\n", {{"peekfake.desktop", "text/html", out, "%u"}});
    std::string page = root_ + "/page one.html";
    Write(page, "<!DOCTYPE html>\n<html><head><title>t</title></head><body>x</body></html>\n");

    int r = PreviewInDefaultBrowser(page.c_str());
    EXPECT_GT(r, 32);
    EXPECT_EQ(Args(Output(out)), std::vector<std::string>{page});

    // A file that is not there is the shell's "file not found".
    EXPECT_EQ(PreviewInDefaultBrowser((root_ + "/missing.html").c_str()), 2);
    // No opener at all: no program to open it with.
    std::string noPath = root_ + "/system";
    env_.Set("PATH", &noPath);
    EXPECT_EQ(PreviewInDefaultBrowser(page.c_str()), 31);
}

// A page that starts like plain text still opens with the program for HTML
// files: the type comes from the name, not from what xdg-open finds inside.
TEST_F(LinuxTransport, DefaultBrowserGoesByTheFilesName)
{
    const std::string out = root_ + "/out", text = root_ + "/text-out";
    UseMimeapps("text/html=peekfake.desktop\ntext/plain=peektext.desktop\n",
                {{"peekfake.desktop", "text/html", out, "%u"}, {"peektext.desktop", "text/plain", text, "%f"}});
    for (const char* name : {"/fragment.html", "/OLD.HTM"}) {
        SCOPED_TRACE(name);
        const std::string page = root_ + name;
        Write(page, "oldnew\n");
        EXPECT_GT(PreviewInDefaultBrowser(page.c_str()), 32);
        EXPECT_EQ(Args(Output(out)), std::vector<std::string>{page});
        ::unlink(out.c_str());
    }
    ExpectNoOutput(text);
    // Another kind of file is still the opener's to place.
    const std::string notes = root_ + "/notes.txt";
    Write(notes, "oldnew\n");
    EXPECT_GT(PreviewInDefaultBrowser(notes.c_str()), 32);
    EXPECT_EQ(Args(Output(text)), std::vector<std::string>{notes});
}

TEST(PeekhostLibrary, ExportsOnlyTheTwoFunctionsByPlainName)
{
    // RTLD_NOW resolves the library's functions at load time, so an undefined one fails here and
    // not at a later call.
    void* so = ::dlopen(PEEKHOST_SO, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(so, nullptr) << ::dlerror();
    // Looking up the plain name works only if the function is exported with C linkage; a C++ name
    // would carry its parameter types.
    EXPECT_NE(::dlsym(so, "PreviewInBrowser"), nullptr);
    EXPECT_NE(::dlsym(so, "PreviewInDefaultBrowser"), nullptr);
    // The shared rules stay inside.
    EXPECT_EQ(::dlsym(so, "_ZN8peekhost11FindBrowserEi"), nullptr);
    ::dlclose(so);
}

} // namespace
