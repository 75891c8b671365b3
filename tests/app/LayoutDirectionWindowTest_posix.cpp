// Windows are laid out in the desktop's direction: GTK's default, which GTK
// takes from the language it is translated into.
#include "WindowFixture.h"

#include <gtk/gtk.h>

#include "app/Desktop.h"

TEST(TLayoutDirection, FollowsTheDesktop)
{
    const GtkTextDirection desktop = gtk_widget_get_default_direction();
    const struct {
        GtkTextDirection gtk;
        wxLayoutDirection expected;
    } cases[] = {
        {GTK_TEXT_DIR_LTR, wxLayout_LeftToRight},
        {GTK_TEXT_DIR_RTL, wxLayout_RightToLeft},
    };
    for (const auto& c : cases) {
        gtk_widget_set_default_direction(c.gtk);
        EXPECT_EQ(DesktopLayoutDirection(), c.expected);
    }
    gtk_widget_set_default_direction(desktop);
}
