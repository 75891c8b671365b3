// Starting a user tool's command line: the program runs on its own, with its
// arguments as the quoting rules split them, and a program that cannot run
// is a failure. The program started is the tests' stand-in, which writes
// down what it got.
#include "WindowFixture.h"

#include <string>
#include <vector>

#include <wx/utils.h>

#include "platform/StartProgram.h"

namespace {

using TWords = std::vector<std::string>;
using TStartProgram = TWindowTest;

} // namespace

TEST_F(TStartProgram, ArgumentsArriveAsTheQuotesGroupThem)
{
    const std::string program = CopyEchoProgram("my tool");
    const std::string line =
        "\"" + program + "\" one \"two words\"  \"say \\\"hi\\\"\" C:\\x" + " \"C:\\my dir\\\\\" \"x\\\\y\" a\\\"b";
    ASSERT_TRUE(StartCommandLine(line));
    const TEchoed got = WaitForEcho();
    ASSERT_TRUE(got.arrived);
#ifdef _WIN32
    // Windows hands the line over unchanged, and the program splits it by
    // the rules of CommandLineToArgvW: backslashes are literal except before
    // a double quote, where each pair stands for one and an odd one escapes
    // the quote, inside quotes or not.
    EXPECT_EQ(got.command, line);
    EXPECT_EQ(got.args, (TWords{"one", "two words", "say \"hi\"", "C:\\x", "C:\\my dir\\", "x\\\\y", "a\"b"}));
#else
    // Split here: a backslash escapes a quote or a backslash inside quotes
    // only, and is literal elsewhere.
    EXPECT_EQ(got.args, (TWords{"one", "two words", "say \"hi\"", "C:\\x", "C:\\my dir\\", "x\\y", "a\\b"}));
#endif
}

TEST_F(TStartProgram, LongCommandLineIsStartedWhole)
{
    const std::string program = CopyEchoProgram("tool");
    const std::string arg(400, 'x');
    const std::string line = program + " " + arg;
    ASSERT_GT(line.size(), 255u);
    ASSERT_TRUE(StartCommandLine(line));
    const TEchoed got = WaitForEcho();
    ASSERT_TRUE(got.arrived);
    EXPECT_EQ(got.args, TWords{arg});
#ifdef _WIN32
    EXPECT_EQ(got.command, line);
#endif
}

TEST_F(TStartProgram, FoundAlongThePath)
{
    CopyEchoProgram("bin/quillet-echo-tool");
    wxString savedPath;
    const bool hadPath = wxGetEnv("PATH", &savedPath);
#ifdef _WIN32
    const char separator = ';';
#else
    const char separator = ':';
#endif
    // The working folder is not the program's: only the search path finds it.
    wxSetEnv("PATH", wxString::FromUTF8(InRoot("bin")) + separator + savedPath);
    const bool started = StartCommandLine("quillet-echo-tool started");
    const TEchoed got = started ? WaitForEcho() : TEchoed();
    if (hadPath)
        wxSetEnv("PATH", savedPath);
    else
        wxUnsetEnv("PATH");
    ASSERT_TRUE(started);
    ASSERT_TRUE(got.arrived);
    EXPECT_EQ(got.args, TWords{"started"});
#ifdef _WIN32
    EXPECT_EQ(got.command, "quillet-echo-tool started");
#endif
}

TEST_F(TStartProgram, WhatCannotRunIsAFailure)
{
    const std::string notRunnable = root_ + "/plain.txt";
    WriteFile(notRunnable, "text");
    const std::vector<std::string> lines = {
        "",
        "   ",
        root_ + "/missing-tool",
        "quillet-no-such-program-here",
        notRunnable,
        root_,
        // A line is started as typed: no prefix makes it mean something else.
        "WX_DDE#" + EchoProgram() + "#server#topic#command",
#ifndef _WIN32
        // A real program with one argument over the system's limit (1 MB):
        // Linux refuses it after the program was found (Wine takes it).
        EchoProgram() + " " + std::string(1 << 20, 'a'),
#endif
    };
    for (const std::string& line : lines) EXPECT_FALSE(StartCommandLine(line)) << line;
    EXPECT_FALSE(WaitForEcho(500).arrived);
}
