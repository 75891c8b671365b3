/*
 * Runs the default-editor calls against a temporary folder tree instead of the user's real
 * settings. The fixture points the three XDG variables at that tree before each test and puts them
 * back afterwards. The tests then tick and untick the association through SetDefaultHtmlEditor and
 * compare the resulting mimeapps.list and quillet.desktop byte for byte or by whole lines. The
 * variables belong to the whole process, so the saved values must be read before the new ones are
 * set. On Windows none of this is compiled.
 */
#include "platform/DefaultEditor.h"
#include "platform/DefaultEditorRules.h"

#include <gtest/gtest.h>

#ifndef _WIN32

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Private XDG folders for one test; the variables are put back afterwards.
class DefaultEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so the template has to be a writable array and is
        // copied to dir_ only after the call.
        char pattern[] = "/tmp/quillet-xdg-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        Keep("XDG_CONFIG_HOME", oldConfig_);
        Keep("XDG_DATA_HOME", oldData_);
        Keep("XDG_DATA_DIRS", oldDirs_);
        setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (dir_ + "/data").c_str(), 1);
        // The system's data folders: none holds an entry unless a test puts one there.
        setenv("XDG_DATA_DIRS", (dir_ + "/local:" + dir_ + "/system/").c_str(), 1);
    }
    void TearDown() override
    {
        Restore("XDG_CONFIG_HOME", oldConfig_);
        Restore("XDG_DATA_HOME", oldData_);
        Restore("XDG_DATA_DIRS", oldDirs_);
        // With an error_code the removal reports failure instead of throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // The flag tells an unset variable from one set to an empty text. The value is copied because
    // a later setenv may invalidate the pointer getenv returned.
    static void Keep(const char* name, std::pair<bool, std::string>& old)
    {
        const char* v = std::getenv(name);
        old = {v != nullptr, v ? v : ""};
    }
    static void Restore(const char* name, const std::pair<bool, std::string>& old)
    {
        if (old.first)
            setenv(name, old.second.c_str(), 1);
        else
            unsetenv(name);
    }

    std::string List() const { return dir_ + "/config/mimeapps.list"; }
    std::string Entry() const { return dir_ + "/data/applications/quillet.desktop"; }

    // A file that is missing also reads as an empty text, so tests for absence ask fs::exists
    // instead.
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Creates the parent folders first, since the temporary tree starts out empty, and replaces
    // whatever the file held.
    static void Put(const std::string& path, const std::string& text)
    {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::string dir_;
    std::pair<bool, std::string> oldConfig_, oldData_, oldDirs_;
};

TEST_F(DefaultEditorTest, LocationsFollowTheXdgFolders)
{
    EXPECT_EQ(DefaultEditorLocation(), List());
    EXPECT_EQ(DesktopEntryPath(), Entry());
}

TEST_F(DefaultEditorTest, CheckingCreatesTheEntryAndTheAssociation)
{
    EXPECT_FALSE(IsDefaultHtmlEditor("/opt/q/Quillet"));
    std::string error;
    ASSERT_TRUE(SetDefaultHtmlEditor("/opt/q/Quillet", true, error)) << error;
    EXPECT_TRUE(IsDefaultHtmlEditor("/opt/q/Quillet"));
    EXPECT_EQ(Read(List()), "[Added Associations]\ntext/html=quillet.desktop;\n");
    const std::string entry = Read(Entry());
    // The line breaks on both sides make each search match a whole line, not part of a longer one.
    EXPECT_NE(entry.find("\nExec=\"/opt/q/Quillet\" %f\n"), std::string::npos);
    EXPECT_NE(entry.find("\nMimeType=text/html;application/xhtml+xml;text/plain;\n"), std::string::npos);
    EXPECT_NE(entry.find("\nIcon=quillet\n"), std::string::npos);

    // Unticking takes back all it added: the entry, the group, the file.
    ASSERT_TRUE(SetDefaultHtmlEditor("/opt/q/Quillet", false, error)) << error;
    EXPECT_FALSE(IsDefaultHtmlEditor("/opt/q/Quillet"));
    EXPECT_FALSE(fs::exists(List()));
    EXPECT_FALSE(fs::exists(Entry()));
}

// With the package's entry installed, only the association is written, and
// an entry the program wrote before (which would hide it) goes.
TEST_F(DefaultEditorTest, WithASystemEntryOnlyTheAssociationIsWritten)
{
    const std::string system = dir_ + "/system/applications/quillet.desktop";
    std::string error;
    // Round 0 starts with no entry of the program's own; round 1 first puts one in place, so the
    // same checks also cover its removal.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 1) {
            // No system entry exists at this point, so ticking has to write the program's own.
            ASSERT_TRUE(SetDefaultHtmlEditor("/opt/q/Quillet", true, error)) << error;
            ASSERT_TRUE(fs::exists(Entry()));
            ASSERT_TRUE(SetDefaultHtmlEditor("/opt/q/Quillet", false, error)) << error;
            // This entry names /opt/q/Quillet while the call below passes /usr/bin/Quillet: it
            // must be recognised as the program's own although the paths differ.
            Put(Entry(), DesktopEntryText("/opt/q/Quillet"));
        }
        Put(system, "[Desktop Entry]\nName=Quillet\nExec=quillet %f\n");
        // The search passes over the empty "local" folder, and the trailing slash of "system/" in
        // XDG_DATA_DIRS must not be doubled in the result.
        EXPECT_EQ(SystemDesktopEntryPath(), system);
        ASSERT_TRUE(SetDefaultHtmlEditor("/usr/bin/Quillet", true, error)) << error;
        EXPECT_TRUE(IsDefaultHtmlEditor("/usr/bin/Quillet"));
        EXPECT_EQ(Read(List()), "[Added Associations]\ntext/html=quillet.desktop;\n");
        EXPECT_FALSE(fs::exists(Entry()));
        ASSERT_TRUE(SetDefaultHtmlEditor("/usr/bin/Quillet", false, error)) << error;
        EXPECT_FALSE(fs::exists(List()));
        EXPECT_TRUE(fs::exists(system));
        // Removed so that round 1 can begin without a system entry.
        fs::remove(system);
    }
    // The user's own entry, not the program's, stays whatever the box says.
    Put(system, "[Desktop Entry]\nName=Quillet\n");
    Put(Entry(), "[Desktop Entry]\nName=Mine\n");
    ASSERT_TRUE(SetDefaultHtmlEditor("/usr/bin/Quillet", true, error)) << error;
    ASSERT_TRUE(SetDefaultHtmlEditor("/usr/bin/Quillet", false, error)) << error;
    EXPECT_EQ(Read(Entry()), "[Desktop Entry]\nName=Mine\n");
}

TEST_F(DefaultEditorTest, ExistingFilesKeepTheirOtherLines)
{
    const std::string before = "[Default Applications]\ntext/html=firefox.desktop\n\n"
                               "[Added Associations]\ntext/html=firefox.desktop;\nimage/png=gimp.desktop;\n";
    Put(List(), before);
    Put(Entry(), "[Desktop Entry]\nName=Mine\n");
    std::string error;
    ASSERT_TRUE(SetDefaultHtmlEditor("/opt/q/Quillet", true, error)) << error;
    // The program goes at the end of the existing text/html list under Added Associations; the
    // line with the same key under Default Applications stays as it was.
    EXPECT_EQ(Read(List()),
              "[Default Applications]\ntext/html=firefox.desktop\n\n"
              "[Added Associations]\ntext/html=firefox.desktop;quillet.desktop;\nimage/png=gimp.desktop;\n");
    // An entry that is there already is not replaced.
    EXPECT_EQ(Read(Entry()), "[Desktop Entry]\nName=Mine\n");
    ASSERT_TRUE(SetDefaultHtmlEditor("/opt/q/Quillet", false, error)) << error;
    // Only quillet.desktop is taken out again, so the file returns to its earlier bytes, blank
    // line included.
    EXPECT_EQ(Read(List()), before);
}

TEST_F(DefaultEditorTest, UncheckingWithoutAFileWritesNothing)
{
    std::string error;
    // Nothing to undo counts as success, and no empty list file is left behind.
    ASSERT_TRUE(SetDefaultHtmlEditor("/opt/q/Quillet", false, error)) << error;
    EXPECT_FALSE(fs::exists(List()));
    EXPECT_FALSE(fs::exists(Entry()));
}

TEST_F(DefaultEditorTest, AFileThatCannotBeWrittenIsReported)
{
    // The configuration folder is a plain file: nothing can go below it,
    // whoever runs the test.
    Put(dir_ + "/config", "not a folder");
    std::string error;
    EXPECT_FALSE(SetDefaultHtmlEditor("/opt/q/Quillet", true, error));
    // The message has to name the file that could not be written.
    EXPECT_NE(error.find(List()), std::string::npos) << error;
    EXPECT_FALSE(IsDefaultHtmlEditor("/opt/q/Quillet"));
}

} // namespace

#endif
