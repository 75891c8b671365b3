// The dates the Windows program shows in the user's regional settings: the
// short date, long date and short time set in the test prefix's registry
// reach the status bar's clock and the update stamp's captions in Options.
#include "WindowFixture.h"

#include <ctime>
#include <string>

#include <windows.h>

#include <wx/radiobut.h>

#include "StrictDialogs.h"

#include "app/Commands.h"
#include "app/TfrmOptions.h"
#include "app/WxText.h"
#include "platform/DateLocale.h"

namespace {

const wchar_t* const kInternational = L"Control Panel\\International";

std::string Strftime(const char* format)
{
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    char buf[128];
    return std::string(buf, std::strftime(buf, sizeof buf, format, local));
}

// One value of the user's regional settings for the span of a test.
class TRegionalValue {
public:
    TRegionalValue(const wchar_t* name, const wchar_t* value) : name_(name)
    {
        wchar_t old[256];
        DWORD size = sizeof old;
        had_ = RegGetValueW(HKEY_CURRENT_USER, kInternational, name, RRF_RT_REG_SZ, nullptr, old, &size) ==
               ERROR_SUCCESS;
        if (had_) old_ = old;
        Set(value);
    }
    ~TRegionalValue()
    {
        if (had_)
            Set(old_.c_str());
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kInternational, name_);
    }

private:
    void Set(const wchar_t* value)
    {
        RegSetKeyValueW(HKEY_CURRENT_USER, kInternational, name_, REG_SZ, value,
                        static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t)));
    }
    const wchar_t* name_;
    bool had_ = false;
    std::wstring old_;
};

} // namespace

TEST_F(TWindowTest, DatesFollowTheRegionalSettings)
{
    TRegionalValue shortDate(L"sShortDate", L"dd.MM.yyyy");
    TRegionalValue longDate(L"sLongDate", L"dddd, d. MMMM yyyy");
    TRegionalValue shortTime(L"sShortTime", L"HH:mm");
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
