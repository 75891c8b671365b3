// The dates the Windows program shows in the user's regional settings: the
// short date, long date and short time set for the test prefix's user reach the status bar's clock and the update stamp's captions in Options.
#include "WindowFixture.h"

#include <ctime>
#include <string>

#include <windows.h>

#include <wx/radiobut.h>

#include "StrictDialogs.h"

#include "app/core/Commands.h"
#include "app/TfrmOptions.h"
#include "app/WxText.h"
#include "platform/DateLocale.h"

namespace {

std::string Strftime(const char* format)
{
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    char buf[128];
    return std::string(buf, std::strftime(buf, sizeof buf, format, local));
}

// One of the user's regional settings for the span of a test, set as the
// Control Panel sets it (the system keeps what it read of the registry).
class TRegionalValue {
public:
    TRegionalValue(LCTYPE type, const wchar_t* value) : type_(type)
    {
        wchar_t old[256] = L"";
        GetLocaleInfoW(LOCALE_USER_DEFAULT, type, old, 256);
        old_ = old;
        EXPECT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, type, value));
    }
    ~TRegionalValue() { SetLocaleInfoW(LOCALE_USER_DEFAULT, type_, old_.c_str()); }

private:
    LCTYPE type_;
    std::wstring old_;
};

} // namespace

TEST_F(TWindowTest, DatesFollowTheRegionalSettings)
{
    TRegionalValue shortDate(LOCALE_SSHORTDATE, L"dd.MM.yyyy");
    TRegionalValue longDate(LOCALE_SLONGDATE, L"dddd, d. MMMM yyyy");
    TRegionalValue shortTime(LOCALE_SSHORTTIME, L"HH:mm");
    const TDateLocale loc = SystemDateLocale();
    EXPECT_EQ(loc.shortDate, "dd.mm.yyyy");
    EXPECT_EQ(loc.longDate, "dddd, dd. mmmm yyyy");
    EXPECT_EQ(loc.shortTime, "hh:nn");
    EXPECT_EQ(loc.dateSeparator, ".");

    TfrmMain* f = StartMain({});
    const std::string before = Strftime("%d.%m.%Y %H:%M");
    f->UpdateStatusBar();
    const std::string clock = f->StatusText(4);
    const std::string after = Strftime("%d.%m.%Y %H:%M");
    EXPECT_TRUE(clock == before || clock == after) << clock << " / " << before;
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), TAnswer<TfrmOptions>([&](TfrmOptions* d) {
                      EXPECT_EQ(Utf8(d->optTime[2]->GetLabel()), Strftime("%d.%m.%Y"));
                      return wxID_CANCEL;
                  }));
}
