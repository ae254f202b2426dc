// A certificate typed in with the keyboard alone: real key presses go through the
// form in its Tab order, from the number on the front to the issuer on the back, and
// Enter saves it; the stored certificate holds every line exactly as typed.

#include <QComboBox>
#include <QTabBar>

#include "platform/core/date.h"
#include "tests/register/certificate_form_fixture.h"

namespace reg::forma1_testing {
namespace {

using data::Forma1Record;

const char* const kMonths[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                               "июля",   "августа", "сентября", "октября", "ноября", "декабря"};

// What is typed into one entry (or chosen in one drop list, by Down presses).
struct Typed {
  std::string use;     // "?FRM:F171"
  QString keys;        // typed text; empty for a drop list
  int downs = 0;       // Down presses in a drop list
  std::string stored;  // the field's expected value: text (UTF-8) or the number's digits
};

// A text of the field's whole width for the long lines, shorter for the others, in
// Cyrillic with the field's name so that every line differs.
Typed text(const std::string& field, int width) {
  QString t = QStringLiteral("Ж%1 ").arg(QString::fromStdString(field));
  const QString letters = QStringLiteral("абвгдежзиклмнопрстуфхцчшщыэюя");
  const int length = width >= 84 ? width : std::min(width, 14);
  for (int i = 0; t.size() < length; ++i) t += letters[i % letters.size()];
  return {"?FRM:" + field, t, 0, t.toStdString()};
}

Typed date(const std::string& field, int day, int month, int year) {
  return {"?FRM:" + field, QString::asprintf("%02d.%02d.%04d", day, month, year), 0,
          std::to_string(core::dateFromYmd(year, month, day))};
}

Typed digits(const std::string& field, const char* typed, const char* stored) {
  return {"?FRM:" + field, QString::fromUtf8(typed), 0, stored};
}

Typed month(const std::string& field, int number) { return {"?FRM:" + field, {}, number, kMonths[number - 1]}; }

std::vector<Typed> frontInTabOrder() {
  std::vector<Typed> t{digits("NOMSV", "47", "47"),
                       date("DATAVV", 5, 1, 2013),
                       digits("DAY", "06", "6"),
                       text("MES", 8),
                       digits("GOD", "14", "14"),
                       text("F1", 17),
                       text("F3", 84),
                       text("F4", 27),
                       text("F5", 26),
                       text("F6", 25),
                       text("F7", 61),
                       text("F8", 84),
                       text("F9", 84),
                       text("F11", 84),
                       text("F12", 84),
                       text("F13", 30),
                       text("F14", 40),
                       text("F15", 84),
                       text("F16", 72)};
  for (int k = 17; k <= 22; ++k) {
    const std::string row = "F" + std::to_string(k);
    t.push_back(text(row, 22));
    t.push_back(date(row + "1", k - 10, 1, 2013));
    t.push_back(text(row + "2", 21));
    t.push_back(text(row + "3", 22));
  }
  return t;
}

std::vector<Typed> backInTabOrder() {
  std::vector<Typed> t;
  for (int k = 23; k <= 31; ++k) {
    const std::string row = "F" + std::to_string(k);
    t.push_back(text(row, 43));
    t.push_back(digits(row + "1", std::to_string(k - 20).c_str(), std::to_string(k - 20).c_str()));
    t.push_back(month(row + "2", k - 22));
    t.push_back(digits(row + "3", "13", "13"));
  }
  for (const auto& [field, width] : {std::pair{"F32", 63}, {"F33", 84}, {"F34", 35}}) t.push_back(text(field, width));
  t.push_back(digits("F35", "07", "7"));
  t.push_back(month("F351", 2));
  t.push_back(digits("F352", "2013", "2013"));
  for (const auto& [field, width] : {std::pair{"F36", 83},
                                     {"F37", 74},
                                     {"F38", 84},
                                     {"F39", 71},
                                     {"F40", 84},
                                     {"F41", 84},
                                     {"F42", 84},
                                     {"F43", 84},
                                     {"F44", 84},
                                     {"F45", 84},
                                     {"F46", 84},
                                     {"F47", 50},
                                     {"F48", 50},
                                     {"F49", 50},
                                     {"F50", 50}})
    t.push_back(text(field, width));
  return t;
}

std::string useOf(const ui::Window& form, int control) {
  return control ? form.design().controls[std::size_t(control) - 1].use : "";
}

// The field's stored value as the table writes it: a text as UTF-8, a number's digits.
std::string storedValue(const Forma1Record& r, const std::string& use) {
  const core::FieldDesc& f = *Forma1Record::layout().find(use.substr(5));
  if (f.type == core::FieldType::kText) return std::string(core::textOf(&r, f));
  return std::to_string(core::scaledOf(&r, f));
}

class KeyboardOnly : public CertificateFormTest {
 protected:
  // Types the entries in the order the Tab key reaches them, passing the date pickers'
  // buttons; checks that each entry is the one the Tab key gives the focus.
  static void typeInTabOrder(ui::Window& form, const std::vector<Typed>& entries) {
    for (const Typed& t : entries) {
      while (useOf(form, form.focus()).starts_with("?CALENDAR")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        formIdle(form);
      }
      ASSERT_EQ(useOf(form, form.focus()), t.use);
      QWidget* w = QApplication::focusWidget();
      if (t.keys.isEmpty())
        for (int i = 0; i < t.downs; ++i) QTest::keyClick(w, Qt::Key_Down);
      else
        typeKeys(w, t.keys);
      QTest::keyClick(w, Qt::Key_Tab);
      formIdle(form);
    }
  }
};

TEST_F(KeyboardOnly, ACertificateTypedInTabOrderIsStoredExactlyByItsSaveButtonNotByEnter) {
  const std::vector<Typed> front = frontInTabOrder(), back = backInTabOrder();
  std::vector<Forma1Record> stored;
  const ui::ProcedureResponse answer = runForm(
      ui::InsertRecord, [] { primeNew(); },
      [&](ui::Window& form) {
        ASSERT_EQ(useOf(form, form.focus()), "?FRM:NOMSV");
        typeInTabOrder(form, front);
        // From the last test row on to the sheet's tabs, past buttons and spins only.
        std::vector<std::string> passed;
        while (!qobject_cast<QTabBar*>(QApplication::focusWidget()) && passed.size() < 12) {
          passed.push_back(useOf(form, form.focus()));
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          formIdle(form);
        }
        ASSERT_TRUE(qobject_cast<QTabBar*>(QApplication::focusWidget())) << ::testing::PrintToString(passed);
        for (const std::string& use : passed) EXPECT_FALSE(use.starts_with("?FRM:F")) << use;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);  // the back
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        formIdle(form);
        typeInTabOrder(form, back);
        // The form has no default button: Enter saves nothing and leaves it open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        formIdle(form);
        EXPECT_TRUE(storedCertificates().empty()) << "Enter saved the certificate";
        ASSERT_TRUE(form.host()->isVisible()) << "Enter closed the form";
        const int thread = form.threadNumber();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);  // the front
        formIdle(form);
        QTest::mouseClick(form.widget(form.control("?OK")), Qt::LeftButton);
        threadIdle(thread);
      },
      [&] { stored = storedCertificates(); });
  EXPECT_EQ(answer, ui::RequestCompleted);
  ASSERT_EQ(stored.size(), 1u);
  const Forma1Record& r = stored[0];
  for (const std::vector<Typed>* side : {&front, &back})
    for (const Typed& t : *side) EXPECT_EQ(storedValue(r, t.use), t.stored) << t.use;
  EXPECT_EQ(core::characterCount(r.F42.view()), 84u);
  EXPECT_EQ(std::string(r.F2.view()), "ООО \"Нива\"");
  EXPECT_EQ(std::string(r.COMMENT.view()), "Выдано");
  EXPECT_EQ(std::string(r.OPIS.view()), front[7].keys.left(25).toStdString());  // from the species line
  EXPECT_EQ(std::string(r.Z1.view()), "Тверская область");
  // Saving stored the form in the buffer, with the issue date.
  EXPECT_EQ(data::DATAV, core::dateFromYmd(2013, 1, 5));
  EXPECT_EQ(data::F42, r.F42);
}

}  // namespace
}  // namespace reg::forma1_testing
