// The dates the window shows in the user's LC_TIME locale (Linux): the
// status bar's clock, the update stamp's formats in Options and the print
// header, under C, de_DE.UTF-8 and en_GB.UTF-8.
#include "WindowFixture.h"

#include <wx/radiobut.h>

#include "StrictDialogs.h"

#include <clocale>
#include <ctime>
#include <string>

#include "app/core/Commands.h"
#include "app/TfrmOptions.h"
#include "app/WxText.h"
#include "platform/DateLocale.h"

namespace {

std::string Strftime(const char* format)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[128];
    return std::string(buf, std::strftime(buf, sizeof buf, format, &local));
}

} // namespace

class TDateLocaleWindow : public TWindowTest {
protected:
    void TearDown() override
    {
        std::setlocale(LC_TIME, "C");
        TWindowTest::TearDown();
    }
};

TEST_F(TDateLocaleWindow, DatesFollowTheUsersTimeLocale)
{
    struct Case {
        const char* locale;
        const char* march; // the short name of the third month
    } cases[] = {{"C", "Mar"}, {"de_DE.UTF-8", "Mär"}, {"en_GB.UTF-8", "Mar"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // tools/setup.sh generates these locales.
        ASSERT_NE(std::setlocale(LC_TIME, c.locale), nullptr) << "locale " << c.locale << " is not installed";
        const TDateLocale loc = SystemDateLocale();
        EXPECT_EQ(loc.shortMonths[2], c.march);
        TfrmMain* f = StartMain({});
        // The short date is what `date +%x` prints; the time has no seconds.
        const std::string before = Strftime("%x %H:%M");
        f->UpdateStatusBar();
        const std::string clock = f->StatusText(4);
        const std::string after = Strftime("%x %H:%M");
        EXPECT_TRUE(clock == before || clock == after) << clock << " / " << before;
        // The print header's "mmm-dd-yy hh:nn".
        const std::string header = f->Documents().PrintHeader();
        const std::string printed = Strftime("%b-%d-%y %H:%M");
        EXPECT_EQ(header.substr(header.size() - printed.size()), printed) << header;
        // The update stamp's formats, as Options shows them.
        wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), TAnswer<TfrmOptions>([&](TfrmOptions* d) {
                          EXPECT_EQ(Utf8(d->optTime[2]->GetLabel()), Strftime("%x"));
                          EXPECT_EQ(Utf8(d->optTime[4]->GetLabel()), Strftime("%b-%d-%y"));
                          return wxID_CANCEL;
                      }));
        CloseMain();
    }
    // Under C the texts are the program's own defaults, as before.
    std::setlocale(LC_TIME, "C");
    TDateTime t;
    t.year = 2027;
    t.month = 1;
    t.day = 3;
    EXPECT_EQ(FormatLocalDate("ddddd", t), "01/03/27");
    std::setlocale(LC_TIME, "de_DE.UTF-8");
    EXPECT_EQ(FormatLocalDate("ddddd", t), "03.01.2027");
}
