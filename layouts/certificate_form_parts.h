#pragma once
// The pieces the certificate form's layout is made of: the looks of the blank's
// captions and of the entries. The tables of the lines of each side are in
// certificate_form_front.h and certificate_form_back.h.

#include "layouts/month_names.h"
#include "platform/ui/window_layout.h"

namespace layouts::forma1 {

using namespace ui;

inline constexpr const char* kFrontTab = "?TAB:1";
inline constexpr const char* kBackTab = "?TAB:2";

inline constexpr std::int32_t kLineColor = rgb(0, 64, 64);          // printed lines of the blank
inline constexpr std::int32_t kNoteColor = rgb(0, 128, 64);         // small explanations under them
inline constexpr std::int32_t kServiceCaptionColor = rgb(255, 128, 128);
inline constexpr std::int32_t kDataColor = rgb(255, 219, 219);      // lines printed on the blank
inline constexpr std::int32_t kServiceColor = rgb(200, 255, 200);   // register data and signatures

inline constexpr FontLayout kLineFont{.face = "Times New Roman CYR", .size = 9, .style = fontstyle::Bold,
                                    .color = kLineColor};
inline constexpr FontLayout kNoteFont{.face = "Times New Roman CYR", .size = 7, .style = fontstyle::Normal,
                                    .color = kNoteColor};
inline constexpr FontLayout kServiceCaptionFont{.face = "Arial CYR", .size = 8, .style = fontstyle::Normal,
                                              .color = kServiceCaptionColor};
inline constexpr FontLayout kDataFont{.face = "Arial CYR", .size = 10, .style = fontstyle::Bold};
inline constexpr FontLayout kServiceFont{.face = "Arial CYR", .size = 9, .style = fontstyle::Bold};

// A printed line of the blank, at its natural width.
constexpr ControlLayout line(const char* parent, const char* text, int x, int y) {
  return {.kind = ControlKind::String, .at = {x, y, 0, 0}, .text = text, .parent = parent, .font = kLineFont,
          .flags = flag::Transparent};
}
// A small explanation under a line, centred over the width of the entry it explains.
constexpr ControlLayout note(const char* parent, const char* text, int x, int y, int width) {
  return {.kind = ControlKind::String, .at = {x, y, width, 0}, .text = text, .parent = parent, .font = kNoteFont,
          .flags = flag::Transparent | flag::Center};
}
// A caption of the form's own service groups.
constexpr ControlLayout serviceCaption(const char* parent, const char* text, int x, int y) {
  return {.kind = ControlKind::String, .at = {x, y, 0, 0}, .text = text, .parent = parent,
          .font = kServiceCaptionFont, .flags = flag::Transparent};
}
// An entry of a line printed on the blank.
constexpr ControlLayout dataEntry(const char* parent, const char* use, const char* picture, Rect at,
                                unsigned flags = 0, const char* tip = "") {
  return {.kind = ControlKind::Entry, .use = use, .at = at, .parent = parent, .font = kDataFont, .color = kDataColor,
          .picture = picture, .tip = tip, .flags = flag::Flat | flags};
}
// An entry of the register's own data or of a signature line.
constexpr ControlLayout serviceEntry(const char* parent, const char* use, const char* picture, Rect at,
                                   unsigned flags = 0, const char* tip = "") {
  return {.kind = ControlKind::Entry, .use = use, .at = at, .parent = parent, .font = kServiceFont,
          .color = kServiceColor, .picture = picture, .tip = tip, .flags = flags};
}
// A drop list of fixed items on a line of the blank.
constexpr ControlLayout dataDropList(const char* parent, const char* use, const char* items, Rect at,
                                   const char* tip = "") {
  return {.kind = ControlKind::List, .use = use, .at = at, .parent = parent, .font = kDataFont, .color = kDataColor,
          .tip = tip, .from = items, .drop = 13, .flags = flag::Flat};
}
// The button of a date picker after a date entry.
constexpr ControlLayout calendarButton(const char* parent, const char* use, int x, int y, const char* tip) {
  return {.kind = ControlKind::Button, .use = use, .at = {x, y, 14, 12}, .parent = parent, .tip = tip,
          .icon = "calendarn.ico", .flags = flag::Flat};
}

}  // namespace layouts::forma1
