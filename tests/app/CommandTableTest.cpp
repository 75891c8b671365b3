// The command table and the settings table: the rules that hold because
// every command and every settings key is written in one place.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "app/core/CommandTable.h"
#include "app/core/SettingsTable.h"

// Compares canonical spellings, so "Alt+Shift+W" on one command and "Shift+Alt+W" on another count
// as the same shortcut.
TEST(CommandTable, NoTwoCommandsShareAShortcut)
{
    std::map<std::string, int> seen;
    for (const TCommandRow& row : CommandTable()) {
        if (row.accelerator.empty()) continue;
        const std::string key = CanonicalAccelerator(row.accelerator);
        // emplace leaves an entry that is already there unchanged, so on a clash it->second is the
        // command that took the key first and the message can name both.
        auto [it, added] = seen.emplace(key, row.id);
        EXPECT_TRUE(added) << key << " is the shortcut of " << it->second << " and " << row.id;
    }
    // The tag and conversion commands alone carry far more than a handful.
    EXPECT_GT(seen.size(), 80u);
}

// A shortcut that CanonicalAccelerator cannot read fails here too: "Ctrl+" comes back empty and so
// differs from what the row holds.
TEST(CommandTable, ShortcutsAreWrittenInOneSpelling)
{
    for (const TCommandRow& row : CommandTable())
        if (!row.accelerator.empty()) {
            EXPECT_EQ(CanonicalAccelerator(row.accelerator), row.accelerator) << row.id;
        }
}

TEST(CommandTable, IdsAreUniqueAndOutsideTheDynamicRanges)
{
    std::set<int> ids;
    for (const TCommandRow& row : CommandTable()) {
        // Separator rows share id 0, so they must leave the loop before the uniqueness and range
        // checks. They still have to name the menu they stand in.
        if (row.kind == TMenuKind::Separator) {
            EXPECT_EQ(row.id, 0);
            EXPECT_FALSE(row.menu.empty());
            continue;
        }
        EXPECT_GT(row.id, cmdFirst);
        EXPECT_LT(row.id, cmdLast);
        EXPECT_TRUE(ids.insert(row.id).second) << "id " << row.id << " has two rows";
        // The tag list's entries and the quick scripts get their items at run time.
        EXPECT_FALSE(kTagListRange.Contains(row.id)) << row.id;
        EXPECT_FALSE(kScriptRange.Contains(row.id)) << row.id;
        EXPECT_FALSE(row.caption.empty()) << row.id;
    }
}

TEST(CommandTable, ReservedRangesHaveTheirSizesAndDoNotOverlap)
{
    EXPECT_EQ(kRecentFileRange.Count(), 4);
    EXPECT_EQ(kCustomButtonRange.Count(), 10);
    EXPECT_EQ(kCustomCloseRange.Count(), 10);
    EXPECT_GE(kTagListRange.Count(), 300);
    EXPECT_EQ(kScriptRange.Count(), 5);
    EXPECT_EQ(kUserToolRange.Count(), 3);
    for (const TCommandRange& a : kCommandRanges)
        for (const TCommandRange& b : kCommandRanges) {
            // Skips a range only against itself, by address, so two entries with equal bounds are
            // still compared and fail. Both bounds belong to a range, hence the strict comparison
            // below: one range may not start on the last id of another.
            if (&a == &b) continue;
            EXPECT_TRUE(a.last < b.first || b.last < a.first) << a.first << " and " << b.first;
        }
}

TEST(CommandTable, ToolBarPositionsAreUniquePerBar)
{
    for (TToolBar bar : {TToolBar::Standard, TToolBar::Extended, TToolBar::Custom}) {
        // A new set for each bar, since the same position may be used on different bars.
        std::set<int> positions;
        for (const TCommandRow* row : ToolBarRows(bar)) {
            EXPECT_TRUE(positions.insert(row->barPosition).second) << row->control;
            EXPECT_FALSE(row->control.empty()) << row->id;
        }
        EXPECT_FALSE(positions.empty());
    }
    // The extended bar starts with the paragraph button and ends with the Tags drop-down.
    const auto extended = ToolBarRows(TToolBar::Extended);
    EXPECT_EQ(extended.front()->control, "btnPara");
    EXPECT_EQ(extended.back()->id, cmdToolTagList);
}

TEST(CommandTable, TagCommandsTakeTheirCaptionsFromTheTagTables)
{
    const TCommandRow* bold = FindCommand(cmdFormatBold);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->caption, "&Bold");
    EXPECT_EQ(bold->accelerator, "Ctrl+B");
    EXPECT_EQ(bold->menu, "For&mat");
    const TCommandRow* marquee = FindCommandByHandler("Marquee1Click");
    ASSERT_NE(marquee, nullptr);
    EXPECT_EQ(marquee->id, cmdSpecialMarquee);
    EXPECT_EQ(marquee->accelerator, "Shift+Alt+W"); // "Alt+Shift+W" in its own table
}

TEST(CommandTable, CanonicalAccelerator)
{
    // Modifiers come out in the order Ctrl, Shift, Alt, whatever the order or case they were
    // written in, and long key names are shortened. Text without a key after its modifiers, or
    // with the key in front of them, gives an empty result.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Ctrl+B", "Ctrl+B"},
        {"alt+shift+w", "Shift+Alt+W"},
        {"Shift+Ctrl+F", "Ctrl+Shift+F"},
        {"Ctrl+Shift+Insert", "Ctrl+Shift+Ins"},
        {"Shift+Delete", "Shift+Del"},
        {"F9", "F9"},
        {"Alt+Shift+Space", "Shift+Alt+Space"},
        {"", ""},
        {"Ctrl+", ""},
        {"Ctrl", ""},
        {"B+Ctrl", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CanonicalAccelerator(c.in), c.out) << c.in;
}

TEST(CommandTable, CommandNamesForTheErrorLog)
{
    EXPECT_EQ(CommandName(cmdFormatBold), "FormatBoldClick");
    EXPECT_EQ(CommandName(cmdToolsOptions), "Options");
    // Ids in the tag list range have no table row, so the name is made up from the number.
    EXPECT_EQ(CommandName(cmdTagListFirst + 3), "command " + std::to_string(cmdTagListFirst + 3));
}

namespace {

std::string Lower(std::string s)
{
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast to unsigned char first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// A row states its type twice, on the key and on its default, and the two must agree.
TEST(SettingsTable, EveryDefaultHasTheTypeOfItsKey)
{
    for (const TSettingKey* key : SettingsTable())
        EXPECT_EQ(key->def.type, key->type) << key->section << "/" << key->name;
}

TEST(SettingsTable, FreshPreferencesHoldTheDefaultsOfTheirRows)
{
    const TPreferences p;
    EXPECT_TRUE(p.lowerCaseTags);
    EXPECT_TRUE(p.keepSelection);
    EXPECT_FALSE(p.colorize);
    EXPECT_FALSE(p.stampAsPageText);
    EXPECT_EQ(p.userName, QuilletDefaults::kName);
    EXPECT_EQ(p.address, QuilletDefaults::kAddress);
    EXPECT_EQ(p.stampSuffix, QuilletDefaults::kCredit);
    EXPECT_EQ(p.sideMask, QuilletDefaults::kSideMask);
    EXPECT_EQ(p.syntaxColorIndex, QuilletDefaults::kSyntaxColorIndex);
    EXPECT_EQ(p.syntaxColor, PaletteColor(QuilletDefaults::kSyntaxColorIndex));
    EXPECT_EQ(p.templateNumber, 1);
    EXPECT_EQ(p.dtd, "");
    // Every member a row fills holds that row's default.
    int members = 0;
    // A row need not fill a preference member, and such rows are passed over. The others are
    // counted, so the test cannot pass merely because no row has a member.
    for (const TSettingKey* key : SettingsTable()) {
        const TPreferenceMember& m = key->member;
        if (m.Empty()) continue;
        ++members;
        // The member pointer that is set tells which field of the default to compare. A member
        // that is neither bool nor integer is taken as a string, so its string pointer must be
        // set.
        if (m.boolMember) {
            EXPECT_EQ(p.*m.boolMember, key->def.boolValue) << key->name;
        } else if (m.integerMember) {
            EXPECT_EQ(p.*m.integerMember, key->def.integerValue) << key->name;
        } else {
            EXPECT_EQ(p.*m.stringMember, key->def.stringValue) << key->name;
        }
    }
    EXPECT_GE(members, 21); // the preferences of today, at the least
}

TEST(SettingsTable, EveryKeyStandsOnceAndIsFound)
{
    std::set<std::string> seen;
    for (const TSettingKey* key : SettingsTable()) {
        // These are ASSERTs because the lines below build strings from both pointers, which must
        // not be null.
        ASSERT_NE(key->section, nullptr);
        ASSERT_NE(key->name, nullptr);
        EXPECT_NE(std::string(key->name), "");
        // The store compares names without regard to case.
        EXPECT_TRUE(seen.insert(Lower(key->section) + "/" + Lower(key->name)).second)
            << key->section << "/" << key->name << " has two rows";
        // Compares pointers: the lookup must return this very row, not one with equal contents,
        // even when the section is given in lower case.
        EXPECT_EQ(FindSetting(Lower(key->section), key->name), key);
        if (key->type == TSettingType::String) {
            EXPECT_NE(key->def.stringValue, nullptr);
        }
    }
    EXPECT_EQ(FindSetting("window", "nosuchkey"), nullptr);
    EXPECT_EQ(FindSetting("WINDOW", "ToolBar"), &QuilletSettings::kWindowToolbar);
}

TEST(SettingsTable, RecentFileKeys)
{
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(RecentFileKey(i).section, "MRU List");
        // The index counts from 0 but the key names count from 1, so index 0 is stored under "1"
        // and index 3 under "4".
        EXPECT_EQ(RecentFileKey(i).name, std::to_string(i + 1));
    }
}
