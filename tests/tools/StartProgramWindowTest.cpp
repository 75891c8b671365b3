// Starting a user tool's command line: the program runs on its own, with its
// arguments as the quoting rules split them, and a program that cannot run
// is a failure.
#include "WindowFixture.h"

#include <sys/stat.h>

#include <string>

#include <wx/filename.h>
#include <wx/stopwatch.h>

#include "platform/StartProgram.h"

namespace {

class TStartProgram : public TWindowTest {
protected:
    // A shell script that writes its arguments, one a line, into `out`.
    std::string WriteScript(const std::string& name, const std::string& out)
    {
        const std::string path = root_ + "/" + name;
        WriteFile(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out + "'\n");
        chmod(path.c_str(), 0755);
        return path;
    }

    // What `path` holds once the started program wrote it; "" after 5 s.
    std::string WaitForFile(const std::string& path)
    {
        wxStopWatch watch;
        while (watch.Time() < 5000) {
            Pump(20);
            if (wxFileName::FileExists(path)) {
                const std::string text = ReadFile(path);
                if (!text.empty()) return text;
            }
        }
        return std::string();
    }
};

} // namespace

TEST_F(TStartProgram, ArgumentsArriveAsTheQuotesGroupThem)
{
    const std::string out = root_ + "/args.txt";
    const std::string script = WriteScript("my tool.sh", out);
    ASSERT_TRUE(StartCommandLine("\"" + script + "\" one \"two words\"  \"say \\\"hi\\\"\" C:\\x"));
    EXPECT_EQ(WaitForFile(out), "one\ntwo words\nsay \"hi\"\nC:\\x\n");
}

TEST_F(TStartProgram, LongCommandLineIsStartedWhole)
{
    const std::string out = root_ + "/long.txt";
    const std::string script = WriteScript("tool.sh", out);
    const std::string arg(400, 'x');
    ASSERT_GT(script.size() + 1 + arg.size(), 255u);
    ASSERT_TRUE(StartCommandLine(script + " " + arg));
    EXPECT_EQ(WaitForFile(out), arg + "\n");
}

TEST_F(TStartProgram, FoundAlongThePath)
{
    const std::string out = root_ + "/path.txt";
    ASSERT_TRUE(StartCommandLine("sh -c \"echo started > '" + out + "'\""));
    EXPECT_EQ(WaitForFile(out), "started\n");
}

TEST_F(TStartProgram, WhatCannotRunIsAFailure)
{
    const std::string notRunnable = root_ + "/plain.txt";
    WriteFile(notRunnable, "text");
    const std::vector<std::string> lines = {
        "", "   ", root_ + "/missing-tool", "quillet-no-such-program-here", notRunnable, root_,
    };
    for (const std::string& line : lines) EXPECT_FALSE(StartCommandLine(line)) << line;
}
