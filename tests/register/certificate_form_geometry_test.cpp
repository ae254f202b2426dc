// Every entry of the certificate form where the blank has its line: a table written
// here, line by line, independent of the form's layout code, against which both the
// layout and the built window are checked. An entry moved or shrunk fails here.

#include <map>

#include "tests/register/certificate_form_fixture.h"

namespace reg::forma1_testing {
namespace {

using ui::Rect;

// The place of each entry of the blank, in dialog units.
std::map<std::string, Rect> blankLines() {
  std::map<std::string, Rect> at;
  const auto line = [&](const std::string& use, int x, int y, int width, int height = 9) {
    at["?FRM:" + use] = {x, y, width, height};
  };
  // A table: rows k = first, first + 1 … at the tops; columns (suffix, x, width, height).
  struct Column {
    const char* suffix;
    int x, width, height;
  };
  const auto table = [&](int first, std::initializer_list<int> tops, std::initializer_list<Column> columns) {
    int k = first;
    for (int y : tops) {
      for (const Column& c : columns) line("F" + std::to_string(k) + c.suffix, c.x, y, c.width, c.height);
      ++k;
    }
  };
  // The front.
  line("Z1", 48, 81, 245);
  line("Z3", 48, 111, 245);
  line("COMMENT", 398, 91, 98, 10);
  line("OPIS", 399, 105, 97);
  line("NOMSV", 80, 146, 85, 10);
  line("DATAVV", 180, 146, 55, 10);
  line("DAY", 322, 143, 20);
  line("MES", 366, 143, 57);
  line("GOD", 443, 143, 18);
  line("F1", 372, 158, 90);
  line("F2", 60, 173, 402);
  line("F3", 60, 188, 402);
  line("F4", 324, 201, 138);
  line("F5", 60, 216, 130);
  line("F6", 249, 216, 123);
  line("F7", 167, 245, 295);
  line("F8", 63, 259, 399);
  line("F9", 63, 273, 399);
  line("F11", 63, 330, 399);
  line("F12", 63, 345, 399);
  line("F13", 166, 373, 150);
  line("F14", 269, 388, 193);
  line("F15", 61, 404, 401);
  line("F16", 115, 460, 347);
  table(17, {503, 517, 531, 545, 560, 575},
        {{"", 54, 108, 9}, {"1", 164, 64, 9}, {"2", 249, 103, 9}, {"3", 355, 109, 9}});
  // The back.
  const std::initializer_list<Column> dated{{"", 67, 205, 9}, {"1", 294, 17, 9}, {"2", 333, 83, 10}, {"3", 444, 15, 9}};
  table(23, {72, 88, 105, 121, 137, 153}, dated);
  table(29, {187, 203, 219}, dated);
  line("F32", 174, 258, 301);
  line("F33", 68, 274, 407);
  line("F34", 310, 288, 166);
  line("F35", 307, 303, 19);
  line("F351", 336, 302, 83, 10);
  line("F352", 429, 303, 32);
  line("F36", 87, 317, 389);
  line("F37", 116, 332, 360);
  line("F38", 69, 346, 407);
  line("F39", 129, 360, 347);
  line("F40", 69, 374, 407);
  int mark = 41;
  for (int y : {403, 418, 433, 447, 461, 476}) line("F" + std::to_string(mark++), 68, y, 410);
  line("F47", 58, 548, 214);
  line("F48", 58, 565, 214);
  line("F49", 278, 548, 214);
  line("F50", 278, 565, 214);
  return at;
}

TEST(CertificateFormGeometry, TheLayoutPutsEveryEntryOnItsLineOfTheBlank) {
  const std::map<std::string, Rect> expected = blankLines();
  ASSERT_EQ(expected.size(), 105u);
  std::map<std::string, Rect> designed;
  for (const ui::ControlLayout& c : layouts::updateForma1().controls)
    if (std::string_view(c.use).starts_with("?FRM:")) designed[c.use] = c.at;
  for (const auto& [use, at] : expected) {
    ASSERT_TRUE(designed.count(use)) << use << " has no entry";
    const Rect& d = designed.at(use);
    EXPECT_EQ(std::tuple(d.x, d.y, d.width, d.height), std::tuple(at.x, at.y, at.width, at.height)) << use;
  }
  EXPECT_EQ(designed.size(), expected.size()) << "an entry the blank has no line for";
}

using CertificateFormWindow = CertificateFormTest;

TEST_F(CertificateFormWindow, EveryEntryIsBuiltWhereItsLineIs) {
  const std::map<std::string, Rect> expected = blankLines();
  runForm(
      ui::InsertRecord, [] { primeNew(); },
      [&](ui::Window& form) {
        for (const auto& [use, at] : expected) {
          const QWidget* w = form.widget(form.control(use));
          ASSERT_NE(w, nullptr) << use;
          // Where its line is: taller only upward, where its font needs more room.
          const QRect designed = form.units().toPixels(at), built = w->geometry();
          EXPECT_EQ(std::tuple(built.left(), built.right(), built.bottom()),
                    std::tuple(designed.left(), designed.right(), designed.bottom()))
              << use;
          EXPECT_LE(built.top(), designed.top()) << use;
          EXPECT_GE(built.top(), designed.top() - designed.height() / 2) << use;
        }
      });
}

}  // namespace
}  // namespace reg::forma1_testing
