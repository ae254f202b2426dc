#pragma once
// The use names of the controls the report frame (ReportManager) looks up in its
// progress window: the bar, the percentage line, the line of the procedure's own text
// and Cancel. Every progress window's layout names its controls so, and checks it when
// it compiles.

namespace report::progress {

inline constexpr const char* kThermometer = "?PROGRESS:THERMOMETER";
inline constexpr const char* kPercentText = "?PROGRESS:PCTTEXT";
inline constexpr const char* kUserString = "?PROGRESS:USERSTRING";
inline constexpr const char* kCancel = "?PROGRESS:CANCEL";
inline constexpr const char* kUses[] = {kThermometer, kPercentText, kUserString, kCancel};

}  // namespace report::progress
