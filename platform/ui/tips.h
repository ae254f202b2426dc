#pragma once
// Tool tips of the whole application: one switch for every window of every thread
// (off: no tip anywhere), the tips' text colour and how long a tip stays up.

#include <cstdint>

namespace ui::tips {

void setEnabled(bool on);
bool enabled();
void setTextColor(std::int32_t colorref);  // -1: the default colour
// How long a tip stays up, in hundredths of a second; 0: the default time.
void setDisplayTime(int hundredths);
int displayTime();

// Puts the process-wide tip handling in place; windows call it when they are built.
void install();

}  // namespace ui::tips
