// The layout editor at work: which record it edits, the spin boxes stepped by key,
// saving, view mode, the font dialog, the font line and samples, the size spin box and
// the history key.

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>

#include "platform/core/qt_text.h"
#include "platform/ui/fonts.h"
#include "tests/printing/layout_fixture.h"

namespace printing::testing {
namespace {

using ui::Prop;

using LayoutEditor = LayoutProceduresTest;

constexpr const char* kFontTitle = "Выбрать шрифт для печати";

QDialog* fontDialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == kFontTitle) return d;
  return nullptr;
}

// Opens the font dialog with the font button and, once it shows, lets `answer` answer it.
void answerFontDialog(FormDriver& user, const std::function<void(QDialog&)>& answer) {
  user.window().post(ui::EventKind::Accepted, user.control("?BUTTON3"));
  ASSERT_TRUE(waitFor([] { return fontDialog() != nullptr; })) << "the font dialog did not open";
  answer(*fontDialog());
  ASSERT_TRUE(waitFor([] { return fontDialog() == nullptr; })) << "the font dialog did not close";
  user.settle();
}

void pressButton(QDialog& dialog, const QString& text) {
  for (QPushButton* b : dialog.findChildren<QPushButton*>())
    if (b->isVisible() && b->text() == text) return b->click();
  ADD_FAILURE() << "no button " << text.toStdString();
}

QString selectedRow(QDialog& dialog, const char* list) {
  const QListWidgetItem* item = dialog.findChild<QListWidget*>(QString::fromLatin1(list))->currentItem();
  return item && item->isSelected() ? item->text() : QString();
}

// Clicks the row of `text` in a list of the dialog, as the user does.
void clickRow(QDialog& dialog, const char* list, const QString& text) {
  auto* l = dialog.findChild<QListWidget*>(QString::fromLatin1(list));
  const QList<QListWidgetItem*> found = l->findItems(text, Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << list << ": " << text.toStdString();
  l->scrollToItem(found.first());
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(found.first()).center());
}

// Chooses the face, size and style in the dialog, a colour and a script, and confirms.
void chooseFont(QDialog& dialog, const QString& family, int size, bool bold, std::int32_t color, int charset) {
  clickRow(dialog, "faces", family);
  clickRow(dialog, "styles", bold ? "Bold" : "Regular");
  clickRow(dialog, "sizes", QString::number(size));
  for (const char* name : {"colors", "charsets"}) {
    auto* box = dialog.findChild<QComboBox*>(QString::fromLatin1(name));
    box->setCurrentIndex(box->findData(name == std::string_view("colors") ? color : charset));
  }
  pressButton(dialog, "OK");
}

TEST_F(LayoutEditor, EditsTheFirstLayoutInKeyOrderWhicheverRowWasHandedOver) {
  onRegisterThread([&] {
    storeLayouts({sampleLayout(7, "Седьмая"), sampleLayout(2, "Вторая")});
    const auto before = storedLayouts();
    const auto result = edit(ui::ChangeRecord, before[1], [&](FormDriver& user) {
      EXPECT_EQ(user.window().caption(), "Изменить настройку");
      EXPECT_EQ(user.window().focus(), user.control("?OK"));
      EXPECT_EQ(user.shown("?LAS:NAME"), "Вторая");
      user.type("?LAS:NAME", "Лазерный");
      user.press("?OK");
    });
    EXPECT_EQ(result.response, ui::RequestCompleted);
    const auto after = storedLayouts();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].NAME.str(), "Лазерный");
    EXPECT_EQ(differences(after[0], before[0]), std::vector<std::string>{"NAME"});
    EXPECT_TRUE(differences(after[1], before[1]).empty());
  });
}

TEST_F(LayoutEditor, StepsPairNinesYByTheTenthAndSavesOnlyThat) {
  onRegisterThread([&] {
    storeLayouts({sampleLayout(1, "Основная")});
    const LastRecord before = storedLayouts().at(0);
    const auto result = edit(ui::ChangeRecord, before, [&](FormDriver& user) {
      EXPECT_EQ(spin(user.window(), "?LAS:AYF2")->text(), "9.2");
      key(user, "?LAS:AYF2", Qt::Key_Up, 15);
      EXPECT_EQ(spin(user.window(), "?LAS:AYF2")->text(), "10.7");
      user.press("?OK");
    });
    EXPECT_EQ(result.response, ui::RequestCompleted);
    const LastRecord after = storedLayouts().at(0);
    EXPECT_EQ(after.AYF2.scaled(), 107);
    // Pairs 4 and 17, which have no spin box, and everything else stay as they were.
    EXPECT_EQ(differences(after, before), std::vector<std::string>{"AYF2"});
  });
}

TEST_F(LayoutEditor, HeaderSpinBoxesStayWithinFiveAndAHundredOthersGoBelowNought) {
  onRegisterThread([&] {
    LastRecord layout = sampleLayout(1, "Основная");
    layout.AXZ1 = std::int64_t{5};
    layout.AYZ2 = std::int64_t{100};
    layout.AXF3 = std::int64_t{0};
    storeLayouts({layout});
    edit(ui::ChangeRecord, layout, [&](FormDriver& user) {
      key(user, "?LAS:AXZ1", Qt::Key_Down, 3);
      key(user, "?LAS:AYZ2", Qt::Key_Up, 3);
      key(user, "?LAS:AXF3", Qt::Key_Down, 3);
      user.press("?OK");
    });
    const LastRecord after = storedLayouts().at(0);
    EXPECT_EQ(after.AXZ1.scaled(), 50);
    EXPECT_EQ(after.AYZ2.scaled(), 1000);
    EXPECT_EQ(after.AXF3.scaled(), -3);
  });
}

// Values the layout file may hold though the editor would not step to them: below and
// above the header range, and a second decimal.
LastRecord valuesBeyondTheBoxes() {
  LastRecord layout = sampleLayout(1, "Основная");
  layout.AXZ1 = std::int64_t{0};
  layout.AXZ3 = std::int64_t{135};
  layout.AXF251.setScaled(11755);  // 117.55
  return layout;
}

TEST_F(LayoutEditor, SpinBoxesShowTheRecordsValuesAsTheyAreAndUntouchedKeepThem) {
  onRegisterThread([&] {
    const LastRecord layout = valuesBeyondTheBoxes();
    storeLayouts({layout});
    edit(ui::ChangeRecord, layout, [&](FormDriver& user) {
      const std::pair<const char*, const char*> shown[] = {
          {"?LAS:AXZ1", "0.0"}, {"?LAS:AXZ3", "135.0"}, {"?LAS:AXF251", "117.55"}, {"?LAS:AYF2", "9.2"}};
      for (const auto& [use, text] : shown) EXPECT_EQ(spin(user.window(), use)->text(), text) << use;
      key(user, "?LAS:AYF2", Qt::Key_Up);
      user.press("?OK");
    });
    EXPECT_EQ(differences(storedLayouts().at(0), layout), std::vector<std::string>{"AYF2"});
  });
}

TEST_F(LayoutEditor, AStepFromOutsideTheRangeGoesToItsNearerEndAndIsAChange) {
  onRegisterThread([&] {
    const LastRecord layout = valuesBeyondTheBoxes();
    storeLayouts({layout});
    messages.answer(services::No);
    edit(ui::ChangeRecord, layout, [&](FormDriver& user) {
      key(user, "?LAS:AXZ1", Qt::Key_Down);  // either way: to the range
      EXPECT_EQ(spin(user.window(), "?LAS:AXZ1")->text(), "5.0");
      key(user, "?LAS:AXZ3", Qt::Key_Down, 2);
      EXPECT_EQ(spin(user.window(), "?LAS:AXZ3")->text(), "99.9");
      key(user, "?LAS:AXF251", Qt::Key_Up);  // within its range: by the tenth
      EXPECT_EQ(spin(user.window(), "?LAS:AXF251")->text(), "117.65");
      user.closeBox();  // the changes count: closing asks, and "No" keeps the editor
      ASSERT_TRUE(user.window().isOpen());
      user.press("?OK");
    });
    EXPECT_EQ(captions(), (reg::testing::Captions{"Changes will be lost!"}));
    const LastRecord after = storedLayouts().at(0);
    EXPECT_EQ(after.AXZ1.scaled(), 50);
    EXPECT_EQ(after.AXZ3.scaled(), 999);
    EXPECT_EQ(after.AXF251.scaled(), 11765);
  });
}

// Typed over the whole value and left: a value within the range is taken, one outside
// it is not, even where the box shows such a value from the record.
TEST_F(LayoutEditor, AValueTypedOutsideTheRangeIsNotTaken) {
  onRegisterThread([&] {
    const LastRecord layout = valuesBeyondTheBoxes();
    storeLayouts({layout});
    edit(ui::ChangeRecord, layout, [&](FormDriver& user) {
      const auto typeOver = [&](const char* use, std::initializer_list<Qt::Key> keys) {
        key(user, use, Qt::Key_A, 1, Qt::ControlModifier);
        for (const Qt::Key k : keys) key(user, use, k);
        key(user, "?LAS:AYF2", Qt::Key_Up);  // leaves the box
      };
      typeOver("?LAS:AXZ1", {Qt::Key_3});
      EXPECT_EQ(spin(user.window(), "?LAS:AXZ1")->text(), "0.0");
      typeOver("?LAS:AXZ3", {Qt::Key_5, Qt::Key_0});
      EXPECT_EQ(spin(user.window(), "?LAS:AXZ3")->text(), "50.0");
      user.press("?OK");
    });
    const LastRecord after = storedLayouts().at(0);
    EXPECT_EQ(after.AXZ3.scaled(), 500);
    EXPECT_EQ(differences(after, layout), (std::vector<std::string>{"AXZ3", "AYF2"}));
  });
}

TEST_F(LayoutEditor, ViewModeSavesNothingAndAnswersCancelled) {
  onRegisterThread([&] {
    storeLayouts({sampleLayout(1, "Основная")});
    const LastRecord before = storedLayouts().at(0);
    const auto result = edit(ui::ViewRecord, before, [&](FormDriver& user) {
      EXPECT_EQ(user.window().caption(), "Просмотр настройки");
      EXPECT_TRUE(user.window().get(user.control("?BUTTON3"), Prop::Disable));
      for (const char* use : {"?LAS:NAME", "?LAS:TYPEFACE", "?Z1", "?Z2", "?Z3"})
        EXPECT_TRUE(user.readOnly(use)) << use;
      EXPECT_FALSE(user.readOnly("?LAS:AYF2"));
      key(user, "?LAS:AYF2", Qt::Key_Up, 2);
      user.window().post(ui::EventKind::Accepted, user.control("?OK"));  // the form's thread then goes on
    });
    EXPECT_EQ(result.response, ui::RequestCancelled);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(differences(storedLayouts().at(0), before).empty());
  });
}

TEST_F(LayoutEditor, CancellingTheFontDialogChangesNeitherRecordNorDisplay) {
  onRegisterThread([&] {
    storeLayouts({sampleLayout(1, "Основная")});
    const LastRecord before = storedLayouts().at(0);
    edit(ui::ChangeRecord, before, [&](FormDriver& user) {
      const QString line = user.window().text(user.control("?GROUP2"));
      EXPECT_EQ(line, "Шрифт: [Arial Cyr Размер: 10]");
      const ui::Font sample = user.window().font(user.control("?Z1"));
      answerFontDialog(user, [](QDialog& d) { pressButton(d, "Отмена"); });
      EXPECT_EQ(user.window().text(user.control("?GROUP2")), line);
      EXPECT_EQ(user.window().font(user.control("?Z1")), sample);
      user.press("?CANCEL");  // unchanged: closes without asking
    });
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(data::TYPEFACE.view().empty());  // the buffers keep their empty start
    EXPECT_TRUE(differences(storedLayouts().at(0), before).empty());
  });
}

TEST_F(LayoutEditor, ConfirmingTheFontDialogReplacesATypedFaceAndStoresTheWholeFont) {
  onRegisterThread([&] {
    storeLayouts({sampleLayout(1, "Основная")});
    edit(ui::ChangeRecord, storedLayouts().at(0), [&](FormDriver& user) {
      user.type("?LAS:TYPEFACE", "Courier New");
      answerFontDialog(user, [](QDialog& d) { chooseFont(d, "Liberation Serif", 12, true, ui::rgb(0, 0, 128), 204); });
      EXPECT_EQ(user.shown("?LAS:TYPEFACE"), "Liberation Serif Cyr");
      EXPECT_EQ(user.window().text(user.control("?GROUP2")), "Шрифт: [Liberation Serif Cyr Размер: 12]");
      const ui::Font sample = user.window().font(user.control("?Z2"));
      EXPECT_EQ(sample.face, "Liberation Serif Cyr");
      EXPECT_EQ(sample.size, 12);
      EXPECT_EQ(sample.style, ui::fontstyle::Bold);
      EXPECT_EQ(sample.color, ui::rgb(0, 0, 128));
      EXPECT_EQ(sample.charset, 204);
      EXPECT_EQ(ui::toQFont(sample).family(), "Liberation Serif");
      user.press("?OK");
    });
    const LastRecord after = storedLayouts().at(0);
    EXPECT_EQ(after.TYPEFACE.str(), "Liberation Serif Cyr");
    EXPECT_EQ(after.FONTSIZE, 12);
    EXPECT_EQ(after.FONTSTYLE, ui::fontstyle::Bold);
    EXPECT_EQ(after.FONTCOLOR, ui::rgb(0, 0, 128));
    EXPECT_EQ(after.CHARSET, 204);
    // The process-wide buffers keep the dialog's own face for the next dialog.
    EXPECT_EQ(data::TYPEFACE.str(), "Liberation Serif");
    EXPECT_EQ(data::CHARSET, 204);
  });
}

TEST_F(LayoutEditor, TheNextDialogOpensOnTheLastConfirmedFont) {
  onRegisterThread([&] {
    storeLayouts({sampleLayout(1, "Основная")});
    data::TYPEFACE = "DejaVu Sans";
    data::FONTSIZE = 14;
    data::FONTSTYLE = ui::fontstyle::Normal | ui::fontstyle::Italic;
    edit(ui::ChangeRecord, storedLayouts().at(0), [&](FormDriver& user) {
      answerFontDialog(user, [](QDialog& d) {
        EXPECT_EQ(selectedRow(d, "faces"), "DejaVu Sans");
        EXPECT_EQ(selectedRow(d, "sizes"), "14");
        EXPECT_EQ(selectedRow(d, "styles"), "Oblique");
        pressButton(d, "Отмена");
      });
      user.press("?CANCEL");
    });
  });
}

// The layout's font confirmed in the dialog untouched stays the layout's font: the
// face stored with " Cyr", its size, the regular weight, its colour and script.
TEST_F(LayoutEditor, TheFontConfirmedUntouchedKeepsTheLayoutsFont) {
  onRegisterThread([&] {
    LastRecord layout = sampleLayout(1, "Основная");
    layout.TYPEFACE = "Times New Roman Cyr";
    layout.FONTSIZE = 11;
    layout.FONTSTYLE = ui::fontstyle::Normal;
    layout.FONTCOLOR = ui::rgb(0, 0, 128);
    layout.CHARSET = 204;
    storeLayouts({layout});
    // The buffers hold the font last confirmed: this one.
    data::TYPEFACE = "Times New Roman Cyr";
    data::FONTSIZE = 11;
    data::FONTSTYLE = ui::fontstyle::Normal;
    data::FONTCOLOR = ui::rgb(0, 0, 128);
    data::CHARSET = 204;
    const LastRecord before = storedLayouts().at(0);
    edit(ui::ChangeRecord, before, [&](FormDriver& user) {
      answerFontDialog(user, [](QDialog& d) {
        EXPECT_EQ(selectedRow(d, "faces"), "Liberation Serif");
        EXPECT_EQ(selectedRow(d, "styles"), "Regular");
        EXPECT_EQ(selectedRow(d, "sizes"), "11");
        EXPECT_EQ(d.findChild<QComboBox*>("charsets")->currentData().toInt(), 204);
        pressButton(d, "OK");
      });
      EXPECT_EQ(user.window().text(user.control("?GROUP2")), "Шрифт: [Times New Roman Cyr Размер: 11]");
      user.press("?OK");
    });
    EXPECT_TRUE(differences(storedLayouts().at(0), before).empty());
    EXPECT_EQ(data::TYPEFACE.str(), "Times New Roman Cyr");
    EXPECT_EQ(int(data::FONTSTYLE), ui::fontstyle::Normal);
  });
}

// A face chosen Regular reopens Regular and is stored so.
TEST_F(LayoutEditor, AFaceChosenRegularStaysRegular) {
  onRegisterThread([&] {
    storeLayouts({sampleLayout(1, "Основная")});
    for (int round = 0; round < 2; ++round) {
      edit(ui::ChangeRecord, storedLayouts().at(0), [&](FormDriver& user) {
        answerFontDialog(user, [&](QDialog& d) {
          if (round == 0) {
            chooseFont(d, "Liberation Sans", 12, false, 0, 204);
          } else {
            EXPECT_EQ(selectedRow(d, "styles"), "Regular");
            pressButton(d, "OK");
          }
        });
        user.press("?OK");
      });
      EXPECT_EQ(storedLayouts().at(0).TYPEFACE.str(), "Liberation Sans Cyr") << round;
      EXPECT_EQ(int(storedLayouts().at(0).FONTSTYLE), ui::fontstyle::Normal) << round;
    }
  });
}

TEST_F(LayoutEditor, ATypedFaceShowsOnlyOnceTheSizeIsStepped) {
  onRegisterThread([&] {
    storeLayouts({sampleLayout(1, "Основная")});
    edit(ui::ChangeRecord, storedLayouts().at(0), [&](FormDriver& user) {
      user.type("?LAS:TYPEFACE", "Liberation Mono");
      user.settle();
      EXPECT_EQ(user.window().text(user.control("?GROUP2")), "Шрифт: [Arial Cyr Размер: 10]");
      EXPECT_EQ(user.window().font(user.control("?Z3")).face, "Arial Cyr");
      key(user, "?LAS:FONTSIZE", Qt::Key_Up);
      EXPECT_EQ(spin(user.window(), "?LAS:FONTSIZE")->text(), "11.0");
      EXPECT_EQ(user.window().text(user.control("?GROUP2")), "Шрифт: [Liberation Mono Размер: 11]");
      for (const char* use : {"?Z1", "?Z3", "?LAS:TYPEFACE"}) {
        EXPECT_EQ(user.window().font(user.control(use)).face, "Liberation Mono") << use;
        EXPECT_EQ(user.window().font(user.control(use)).size, 11) << use;
      }
      user.press("?OK");
    });
    EXPECT_EQ(storedLayouts().at(0).TYPEFACE.str(), "Liberation Mono");
    EXPECT_EQ(storedLayouts().at(0).FONTSIZE, 11);
  });
}

TEST_F(LayoutEditor, SamplesUseTheConfirmedCharacterSetNotTheRecords) {
  onRegisterThread([&] {
    storeLayouts({sampleLayout(1, "Основная")});  // LAS:CHARSET 204
    edit(ui::ChangeRecord, storedLayouts().at(0), [&](FormDriver& user) {
      EXPECT_EQ(user.window().font(user.control("?Z1")).charset, 0);
      EXPECT_EQ(user.window().font(user.control("?LAS:TYPEFACE")).charset, 204);
      user.press("?CANCEL");
    });
  });
}

TEST_F(LayoutEditor, CtrlHBringsBackTheValueOfTheLastSave) {
  onRegisterThread([&] {
    storeLayouts({sampleLayout(1, "Основная")});
    edit(ui::ChangeRecord, storedLayouts().at(0), [&](FormDriver& user) {
      key(user, "?LAS:AXF7", Qt::Key_Up, 2);  // 14.1 → 14.3, saved
      user.press("?OK");
    });
    edit(ui::ChangeRecord, storedLayouts().at(0), [&](FormDriver& user) {
      key(user, "?LAS:AXF7", Qt::Key_Down, 5);
      EXPECT_EQ(spin(user.window(), "?LAS:AXF7")->text(), "13.8");
      key(user, "?LAS:AXF7", Qt::Key_H, 1, Qt::ControlModifier);
      EXPECT_EQ(spin(user.window(), "?LAS:AXF7")->text(), "14.3");
      user.press("?OK");
    });
    EXPECT_EQ(storedLayouts().at(0).AXF7.scaled(), 143);
  });
}

}  // namespace
}  // namespace printing::testing
