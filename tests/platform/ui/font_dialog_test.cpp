// The font dialog: it opens on the font it is given, writes back face, whole points,
// COLORREF colour, style bits and character set, changes nothing when cancelled, and
// waits on the asking thread only.

#include "platform/ui/font_dialog.h"

#include <QComboBox>
#include <QFontDialog>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "platform/ui/fonts.h"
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

TEST(FontDialog, OpensOnTheFontGivenInItsTitledWindow) {
  FontDialog dialog;
  FontChoice font{QStringLiteral("Times New Roman Cyr"), 14, rgb(128, 0, 0),
                  fontstyle::Bold | fontstyle::Italic | fontstyle::Underline, 204};
  const FontChoice given = font;
  EXPECT_FALSE(askAndAnswer(dialog, font, [&] {
    EXPECT_EQ(dialog.window()->windowTitle(), kTitle);
    const FontChoice shown = dialog.shown();
    EXPECT_EQ(shown.face, "Liberation Serif");  // the installed face of the name
    EXPECT_EQ(shown.size, 14);
    EXPECT_EQ(shown.style, fontstyle::Bold | fontstyle::Italic | fontstyle::Underline);
    EXPECT_EQ(shown.color, rgb(128, 0, 0));
    EXPECT_EQ(shown.charset, 204);
    dialog.cancel();
  }));
  EXPECT_EQ(font, given);  // cancelled: unchanged
}

TEST(FontDialog, ConfirmingWritesTheChoiceInTheStoredEncodings) {
  const FontChoice cases[] = {
      {QStringLiteral("Liberation Sans"), 12, rgb(0, 0, 128), fontstyle::Bold, 204},
      {QStringLiteral("DejaVu Serif"), 9, rgb(255, 0, 0), fontstyle::Normal | fontstyle::Italic | fontstyle::Strikeout,
       0},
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

TEST(FontDialog, EmptyValuesPreselectNothingAndEscapeCancels) {
  FontDialog dialog;
  FontChoice font;  // no face, size 0, style 0
  const FontChoice given = font;
  EXPECT_FALSE(askAndAnswer(dialog, font, [&] {
    const QFont initial = QFontDialog().currentFont();
    EXPECT_EQ(dialog.window()->findChild<QFontDialog*>()->currentFont().family(), initial.family());
    QTest::keyClick(dialog.window()->findChild<QFontDialog*>(), Qt::Key_Escape);
  }));
  EXPECT_EQ(font, given);
  EXPECT_FALSE(dialog.isOpen());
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
