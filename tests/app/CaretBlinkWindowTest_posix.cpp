// The editor's caret blinks as the desktop's GTK settings say: at half the
// blink cycle for each phase, or not at all when blinking is off.
#include "WindowFixture.h"

#include <gtk/gtk.h>

#include "app/Desktop.h"
#include "app/TBody.h"

namespace {

class TCaretBlink : public TWindowTest {
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        g_object_get(gtk_settings_get_default(), "gtk-cursor-blink", &blinks_, "gtk-cursor-blink-time", &cycle_,
                     nullptr);
    }
    void TearDown() override
    {
        Desktop(blinks_, cycle_);
        TWindowTest::TearDown();
    }
    static void Desktop(gboolean blinks, gint cycle)
    {
        g_object_set(gtk_settings_get_default(), "gtk-cursor-blink", blinks, "gtk-cursor-blink-time", cycle, nullptr);
    }
    gboolean blinks_ = TRUE;
    gint cycle_ = 1200;
};

TEST_F(TCaretBlink, TheEditorBlinksAsTheDesktopSays)
{
    struct TCase {
        gboolean blinks;
        gint cycle; // ms, lit and dark
        int period; // ms of each phase in the editor; 0: steady
    };
    const TCase cases[] = {
        {TRUE, 1200, 600}, // GTK's default
        {TRUE, 1000, 500},
        {TRUE, 100, 100}, // no faster than 100 ms a phase
        {FALSE, 1200, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.cycle);
        Desktop(c.blinks, c.cycle);
        EXPECT_EQ(CaretBlinkPeriodMs(), c.period);
        TfrmMain* f = StartMain();
        TBody* body = f->Body();
        body->SetFocus();
        wxUIActionSimulator sim;
        sim.Char('k');
        Pump(20);
        EXPECT_EQ(body->TextUtf8(), "k");
        // After a key the caret blinks at the desktop's pace, or stays lit.
        EXPECT_EQ(body->GetCaretPeriod(), c.period);
        EXPECT_EQ(body->CaretBlinking(), c.period != 0);
        body->ClearModifiedFlag();
        DestroyMain();
    }
}

} // namespace
