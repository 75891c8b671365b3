#pragma once

class wxScrollBar;

// Makes a dialog's scroll bar work with the keys as well as the mouse: it
// takes the focus with Tab (and its label's letter) and shows the focus
// mark; Left and Up move it one step down, Right and Down one step up, Page
// Up and Page Down a page, Home and End to its ends. Each move sends the
// scroll event a click on the bar would, then wxEVT_SCROLL_CHANGED.
void UseScrollBarWithKeys(wxScrollBar& bar);
