#include "register/remaining_characters.h"

#include <algorithm>
#include <array>

#include "data/globals.h"
#include "platform/ui/keys.h"

namespace reg {

namespace {

// The covered fields: every line whose room on the blank the user has to watch.
constexpr std::array<std::string_view, 64> kCovered{
    "F1",   "F2",  "F3",   "F4",   "F5",   "F6",   "F7",   "F8",   "F9",   "F11",  "F12",  "F13",  "F14",
    "F15",  "F16", "F17",  "F171", "F172", "F173", "F18",  "F181", "F182", "F183", "F19",  "F191", "F192",
    "F193", "F20", "F201", "F202", "F203", "F21",  "F211", "F212", "F213", "F22",  "F221", "F222", "F223",
    "F23",  "F24", "F25",  "F26",  "F27",  "F28",  "F29",  "F30",  "F31",  "F32",  "F33",  "F34",  "F36",
    "F37",  "F38", "F39",  "F40",  "F41",  "F42",  "F43",  "F44",  "F45",  "F46",  "F49",  "F50"};

struct BaseException {
  std::string_view field;
  int base;
};
constexpr BaseException kBaseExceptions[] = {{"F38", 83}, {"F49", 39}, {"F50", 39}};

// The bits of a key code: the key and its Shift, Ctrl and Alt.
constexpr int kKeyCodeBits = 0x7FF;

bool covered(std::string_view field) { return std::find(kCovered.begin(), kCovered.end(), field) != kCovered.end(); }

}  // namespace

int RemainingCharsCounter::Capacity(std::string_view field) {
  if (!covered(field)) return 0;
  return int(core::textWidth(*data::Forma1Record::layout().find(field)));
}

int RemainingCharsCounter::Base(std::string_view field) {
  for (const BaseException& e : kBaseExceptions)
    if (e.field == field) return e.base;
  return Capacity(field);
}

bool RemainingCharsCounter::Selected(std::string_view field, const data::Forma1Record& certificate) {
  if (!covered(field)) return false;
  const std::string_view text = core::textOf(&certificate, *data::Forma1Record::layout().find(field));
  data::KOL_SIM = Base(field) - std::int64_t(core::characterCount(text));
  return true;
}

bool RemainingCharsCounter::Key(std::string_view field, int keyCode) {
  if (!covered(field)) return false;
  switch (keyCode & kKeyCodeBits) {
    case ui::key::MouseLeft:
    case ui::key::Left:
    case ui::key::Right: break;
    case ui::key::Delete:
    case ui::key::Backspace: data::KOL_SIM = data::KOL_SIM.toInt() + 1; break;
    default: data::KOL_SIM = data::KOL_SIM.toInt() - 1; break;
  }
  data::VS_SIM = Capacity(field);
  return true;
}

}  // namespace reg
