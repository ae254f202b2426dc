// The font dialog: it opens on exactly the font it is given (the installed face of its
// name, the installed style nearest its weight and slant, its size; nothing where a
// value is empty or 0), gives back exactly that when confirmed untouched and just what
// the user changed otherwise, changes nothing when cancelled, and waits on the asking
// thread only.

#include "platform/ui/font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "platform/ui/fonts.h"
#include "platform/ui/installed_fonts.h"
#include "tests/platform/ui/window_fixture.h"

namespace ui::testing {
namespace {

const QString kTitle = QStringLiteral("Выбрать шрифт для печати");

// Asks on a program thread of its own; once the dialog is open, `answer` runs on the
// main thread. Returns what Ask answered.
bool askAndAnswer(FontDialog& dialog, FontChoice& font, const std::function<void()>& answer) {
  bool chosen = false;
  onMainThread([&] {
    bool done = false;
    threads::start(
        [&] {
          chosen = dialog.Ask(kTitle, font);
          done = true;
        },
        0);
    ASSERT_TRUE(waitFor([&] { return dialog.isOpen(); }, "the font dialog to open"));
    answer();
    ASSERT_TRUE(waitFor([&] { return done; }, "the font dialog to answer"));
  });
  return chosen;
}

QListWidget& listOf(const FontDialog& dialog, const char* name) {
  return *dialog.window()->findChild<QListWidget*>(QString::fromLatin1(name));
}

QString selected(const FontDialog& dialog, const char* list) {
  const QListWidgetItem* item = listOf(dialog, list).currentItem();
  return item && item->isSelected() ? item->text() : QString();
}

QPushButton& okButton(const FontDialog& dialog) {
  for (QPushButton* b : dialog.window()->findChildren<QPushButton*>())
    if (b->text() == "OK") return *b;
  throw std::logic_error("no OK button");
}

// Clicks the row of `text` in a list of the dialog, as the user does.
void clickRow(const FontDialog& dialog, const char* list, const QString& text) {
  QListWidget& l = listOf(dialog, list);
  const QList<QListWidgetItem*> found = l.findItems(text, Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << list << ": " << text.toStdString();
  l.scrollToItem(found.first());
  QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(found.first()).center());
}

int styleValue(const InstalledStyle& s) { return s.weight | (s.italic ? fontstyle::Italic : 0); }

TEST(FontDialog, OpensOnTheFontGivenInItsTitledWindow) {
  FontDialog dialog;
  FontChoice font{QStringLiteral("Times New Roman Cyr"), 14, rgb(128, 0, 0),
                  fontstyle::Bold | fontstyle::Italic | fontstyle::Underline, 204};
  const FontChoice given = font;
  EXPECT_FALSE(askAndAnswer(dialog, font, [&] {
    EXPECT_EQ(dialog.window()->windowTitle(), kTitle);
    const FontChoice shown = dialog.shown();
    EXPECT_EQ(shown.face, "Liberation Serif");  // the installed face of the name
    EXPECT_EQ(selected(dialog, "styles"), "Bold Italic");
    EXPECT_EQ(shown.size, 14);
    EXPECT_EQ(selected(dialog, "sizes"), "14");
    EXPECT_EQ(shown.style, fontstyle::Bold | fontstyle::Italic | fontstyle::Underline);
    EXPECT_EQ(shown.color, rgb(128, 0, 0));
    EXPECT_EQ(shown.charset, 204);
    dialog.cancel();
  }));
  EXPECT_EQ(font, given);  // cancelled: unchanged
}

// A stored font opened and confirmed untouched comes back exactly as it was stored.
TEST(FontDialog, AStoredFontConfirmedUntouchedComesBackUnchanged) {
  struct Case {
    FontChoice stored;
    const char* face;  // the face the dialog shows selected; "" none
    int style;         // the style it shows
  };
  const Case cases[] = {
      {{"Times New Roman Cyr", 11, 0, fontstyle::Normal, 204}, "Liberation Serif", fontstyle::Normal},
      {{"Times New Roman CYR", 11, 0, fontstyle::Bold, 204}, "Liberation Serif", fontstyle::Bold},
      {{"Liberation Sans Cyr", 10, rgb(0, 0, 128), fontstyle::Bold | fontstyle::Italic, 204},
       "Liberation Sans",
       fontstyle::Bold | fontstyle::Italic},
      {{"Arial", 9, 0, fontstyle::Normal | fontstyle::Underline | fontstyle::Strikeout, 238},
       "Liberation Sans",
       fontstyle::Normal | fontstyle::Underline | fontstyle::Strikeout},
      // A size the list lacks, a weight no style has, a colour and a script the lists lack.
      {{"Liberation Mono", 13, 0x123456, 600, 77}, "Liberation Mono", fontstyle::Bold},
      // A face not installed stays as it was.
      {{"Нет такого шрифта Cyr", 12, 0, fontstyle::Normal, 204}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.face.toStdString());
    FontDialog dialog;
    FontChoice font = c.stored;
    EXPECT_TRUE(askAndAnswer(dialog, font, [&] {
      EXPECT_EQ(dialog.shown().face, c.face);
      EXPECT_EQ(dialog.shown().style, c.style);
      EXPECT_EQ(dialog.shown().size, c.stored.size);
      EXPECT_TRUE(okButton(dialog).isEnabled());
      dialog.confirm();
    }));
    EXPECT_EQ(font, c.stored);
  }
}

// Every style of every installed face, picked as the user does, reopens on the same
// style (a face chosen Regular does not reopen Bold, nor a "Roman" as Italic) and comes
// back unchanged when confirmed again.
TEST(FontDialog, EveryInstalledStyleChosenReopensOnItselfAndComesBackUnchanged) {
  const QStringList families = installedFamilies();
  ASSERT_TRUE(families.contains("Liberation Serif"));
  for (const QString& family : families) {
    for (const InstalledStyle& style : installedStyles(family)) {
      SCOPED_TRACE((family + " " + style.name).toStdString());
      FontDialog dialog;
      FontChoice font;
      ASSERT_TRUE(askAndAnswer(dialog, font, [&] {
        clickRow(dialog, "faces", family);
        clickRow(dialog, "styles", style.name);
        clickRow(dialog, "sizes", "11");
        dialog.confirm();
      }));
      EXPECT_EQ(font.face, family);
      EXPECT_EQ(font.style, styleValue(style));
      EXPECT_EQ(font.size, 11);
      const FontChoice chosen = font;
      EXPECT_TRUE(askAndAnswer(dialog, font, [&] {
        EXPECT_EQ(dialog.shown().face, family);
        EXPECT_EQ(dialog.shown().style, styleValue(style));
        dialog.confirm();
      }));
      EXPECT_EQ(font, chosen);
    }
  }
}

TEST(FontDialog, ConfirmingWritesTheChoiceInTheStoredEncodings) {
  const FontChoice cases[] = {
      {QStringLiteral("Liberation Sans"), 12, rgb(0, 0, 128), fontstyle::Bold, 204},
      {QStringLiteral("Liberation Serif"), 9, rgb(255, 0, 0),
       fontstyle::Normal | fontstyle::Italic | fontstyle::Strikeout, 0},
      {QStringLiteral("Liberation Mono"), 20, rgb(0, 128, 0), fontstyle::Normal | fontstyle::Underline, 238},
      // A colour and a character set the lists do not offer come back as they were.
      {QStringLiteral("Liberation Sans"), 11, 0x123456, fontstyle::Normal, 77},
  };
  for (const FontChoice& c : cases) {
    SCOPED_TRACE(c.face.toStdString());
    FontDialog dialog;
    FontChoice font;
    EXPECT_TRUE(askAndAnswer(dialog, font, [&] { dialog.choose(c); }));
    EXPECT_EQ(font, c);
  }
}

// What the user changes comes back as chosen; the rest stays exactly as stored.
TEST(FontDialog, OnlyWhatTheUserChangedComesBackChanged) {
  const FontChoice stored{QStringLiteral("Times New Roman Cyr"), 11, 0, fontstyle::Normal, 204};
  struct Case {
    const char* name;
    std::function<void(FontDialog&)> touch;
    FontChoice expected;
  };
  const Case cases[] = {
      {"underline",
       [](FontDialog& d) { d.window()->findChild<QCheckBox*>("underline")->click(); },
       {"Times New Roman Cyr", 11, 0, fontstyle::Normal | fontstyle::Underline, 204}},
      {"bold",
       [](FontDialog& d) { clickRow(d, "styles", "Bold"); },
       {"Times New Roman Cyr", 11, 0, fontstyle::Bold, 204}},
      {"size",
       [](FontDialog& d) { clickRow(d, "sizes", "14"); },
       {"Times New Roman Cyr", 14, 0, fontstyle::Normal, 204}},
      {"face",
       [](FontDialog& d) { clickRow(d, "faces", "Liberation Mono"); },
       {"Liberation Mono", 11, 0, fontstyle::Normal, 204}},
      {"script",
       [](FontDialog& d) {
         auto* box = d.window()->findChild<QComboBox*>("charsets");
         box->setCurrentIndex(box->findData(0));
       },
       {"Times New Roman Cyr", 11, 0, fontstyle::Normal, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FontDialog dialog;
    FontChoice font = stored;
    EXPECT_TRUE(askAndAnswer(dialog, font, [&] {
      c.touch(dialog);
      dialog.confirm();
    }));
    EXPECT_EQ(font, c.expected);
  }
}

// Empty values preselect nothing: no face, no style, no size; OK waits for a face and a
// size, and a style left unchosen comes back as it was.
TEST(FontDialog, EmptyValuesPreselectNothingAndOkWaitsForAFaceAndASize) {
  FontDialog dialog;
  FontChoice font;  // no face, size 0, style 0
  EXPECT_FALSE(askAndAnswer(dialog, font, [&] {
    EXPECT_EQ(dialog.shown(), FontChoice{});
    EXPECT_EQ(selected(dialog, "faces"), "");
    EXPECT_EQ(listOf(dialog, "styles").count(), 0);
    EXPECT_EQ(selected(dialog, "sizes"), "");
    EXPECT_FALSE(okButton(dialog).isEnabled());
    QTest::keyClick(dialog.window(), Qt::Key_Escape);
  }));
  EXPECT_EQ(font, FontChoice{});
  EXPECT_FALSE(dialog.isOpen());

  FontChoice faceOnly{QStringLiteral("Liberation Serif"), 0, 0, 0, 204};
  EXPECT_TRUE(askAndAnswer(dialog, faceOnly, [&] {
    EXPECT_EQ(selected(dialog, "faces"), "Liberation Serif");
    EXPECT_EQ(selected(dialog, "styles"), "") << "a style of 0 preselects none";
    EXPECT_FALSE(okButton(dialog).isEnabled()) << "no size yet";
    auto* size = dialog.window()->findChildren<QLineEdit*>().at(2);
    size->setFocus();
    QTest::keyClicks(size, "12");
    EXPECT_TRUE(okButton(dialog).isEnabled());
    dialog.confirm();
  }));
  EXPECT_EQ(faceOnly, (FontChoice{QStringLiteral("Liberation Serif"), 12, 0, 0, 204}));
}

// A size typed with tenths, after a point or a comma, is taken in whole points; a key
// that makes no size gives no character and the dialog says what it takes, as it does
// while OK waits for a size it can take.
TEST(FontDialog, ASizeWithTenthsIsTakenInWholePointsAndOneItCannotTakeSaysWhatItTakes) {
  struct Case {
    const char* typed;
    const char* shown;
    int size;   // 0: OK waits
    bool hint;  // the dialog says what it takes
  };
  const Case cases[] = {
      {"10.5", "10.5", 10, false}, {"10,5", "10,5", 10, false}, {"12.9", "12.9", 12, false}, {"1o2", "12", 12, false},
      {"1000", "100", 100, true},  {"10.5.", "10.5", 10, true}, {"0", "0", 0, true},         {"0,5", "0,5", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    FontDialog dialog;
    FontChoice font{QStringLiteral("Liberation Serif"), 8, 0, fontstyle::Normal, 204};
    const bool confirmed = askAndAnswer(dialog, font, [&] {
      auto* size = dialog.window()->findChildren<QLineEdit*>().at(2);
      size->setFocus();
      size->selectAll();
      QTest::keyClicks(size, c.typed);
      EXPECT_EQ(size->text(), c.shown);
      EXPECT_EQ(okButton(dialog).isEnabled(), c.size > 0);
      const QLabel* hint = dialog.window()->findChild<QLabel*>("hint");
      ASSERT_NE(hint, nullptr) << "the dialog has no place to say what it takes";
      EXPECT_EQ(hint->text(), c.hint ? "Размер: число от 1 до 999" : "");
      if (c.size > 0)
        dialog.confirm();
      else
        dialog.cancel();
    });
    EXPECT_EQ(confirmed, c.size > 0);
    EXPECT_EQ(font.size, c.size > 0 ? c.size : 8);
  }
}

TEST(FontDialog, TypingAFaceSelectsTheFirstThatBeginsSo) {
  FontDialog dialog;
  FontChoice font{QString(), 10, 0, 0, 204};
  EXPECT_TRUE(askAndAnswer(dialog, font, [&] {
    auto* face = dialog.window()->findChildren<QLineEdit*>().at(0);
    face->setFocus();
    QTest::keyClicks(face, "liberation se");
    EXPECT_EQ(selected(dialog, "faces"), "Liberation Serif");
    EXPECT_EQ(selected(dialog, "styles"), "Regular") << "a face picked shows its regular style";
    dialog.confirm();
  }));
  EXPECT_EQ(font, (FontChoice{QStringLiteral("Liberation Serif"), 10, 0, fontstyle::Normal, 204}));
}

TEST(FontDialog, OnlyTheAskingThreadsWindowsWait) {
  FontDialog dialog;
  FontChoice font;
  onMainThread([&] {
    Window mainWindow(kForm);
    mainWindow.open();
    bool done = false;
    threads::start(
        [&] {
          Window own(kForm);
          own.open();
          dialog.Ask(kTitle, font);
          EXPECT_TRUE(own.host()->isEnabled());
          done = true;
        },
        0);
    ASSERT_TRUE(waitFor([&] { return dialog.isOpen(); }, "the font dialog to open"));
    EXPECT_TRUE(mainWindow.host()->isEnabled());
    int disabled = 0;
    for (Window* w : Window::all()) disabled += w->host()->isEnabled() ? 0 : 1;
    EXPECT_EQ(disabled, 1);
    dialog.cancel();
    ASSERT_TRUE(waitFor([&] { return done; }, "the font dialog to close"));
  });
}

}  // namespace
}  // namespace ui::testing
