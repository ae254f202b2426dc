// Texts whole in the boxes the layouts give them: an entry lower than its font still
// shows the letters below the line and the capitals, a caption made bold by the focus
// highlight stays whole in its box, and a number wider than its entry is shown whole.
// An entry shown anew from its beginning once the user left it has its caret back where
// the user left it when the program gives it the focus back.

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include "platform/core/decimal.h"
#include "platform/core/text.h"
#include "platform/core/qt_text.h"
#include "tests/platform/ui/window_fixture.h"

namespace ui::testing {
namespace {

constexpr const char* kLetters = "Щрудйёу";

// The rows of an image with ink in them: the height that black text on a light ground
// shows (the outermost columns, where a frame runs, left out).
int inkRows(const QImage& image) {
  int rows = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 3; x < image.width() - 3; ++x)
      if (qGray(image.pixel(x, y)) < 110) {
        ++rows;
        break;
      }
  return rows;
}

// The height of the ink of `text` in `font` with room all round it.
int unclippedInkRows(const QString& text, const QFont& font) {
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() * 3, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(10, metrics.height() * 2, text);
  p.end();
  return inkRows(image);
}

// The entries of the certificate form: lines of the blank in a bold font a little too
// tall for their boxes, a header line in the print font, an ordinary entry.
TEST(FittedText, AnEntryLowerThanItsFontShowsItsWholeText) {
  const struct Case {
    const char* what;
    ControlLayout entry;
  } cases[] = {
      {"a flat line of the blank", {.kind = ControlKind::Entry, .use = "?E", .at = {10, 10, 150, 9},
                                    .font = {.face = "Arial CYR", .size = 10, .style = fontstyle::Bold},
                                    .color = rgb(255, 219, 219), .picture = "@s30", .flags = flag::Flat}},
      {"a framed header in the print font", {.kind = ControlKind::Entry, .use = "?E", .at = {10, 10, 150, 9},
                                             .font = {.face = "Times New Roman CYR", .size = 11, .style = fontstyle::Bold},
                                             .color = rgb(200, 255, 200), .picture = "@s30"}},
      {"a framed entry in a large font", {.kind = ControlKind::Entry, .use = "?E", .at = {10, 10, 150, 9},
                                          .font = {.face = "Arial CYR", .size = 16}, .picture = "@s30"}},
      {"an ordinary entry", {.kind = ControlKind::Entry, .use = "?E", .at = {10, 10, 150, 10}, .picture = "@s30"}},
  };
  onMainThread([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      const ControlLayout controls[] = {c.entry};
      const WindowLayout layout{.at = {0, 0, 200, 40}, .font = {.face = "Arial CYR", .size = 8},
                                .controls = controls};
      Window w(layout);
      core::Text<30> text(core::fromQString(QString::fromUtf8(kLetters)));
      w.bind(w.control("?E"), Var::of(text));
      w.open();
      auto* entry = static_cast<QLineEdit*>(w.widget(w.control("?E")));
      const QRect designed = w.units().toPixels(c.entry.at);
      EXPECT_EQ(entry->geometry().bottom(), designed.bottom()) << "the text stands on the line";
      const int shown = inkRows(entry->grab().toImage()), whole = unclippedInkRows(entry->text(), entry->font());
      EXPECT_GE(shown, whole) << "the text shows " << shown << " of its " << whole << " rows";
    }
  });
}

// The focus highlight makes a caption bold; a caption wider than its box in bold
// takes a smaller size, and its own size again when the highlight goes.
TEST(FittedText, ACaptionMadeBoldStaysWholeInItsBox) {
  constexpr ControlLayout kControls[] = {
      {.kind = ControlKind::Check, .use = "?SORT", .at = {4, 4, 128, 9}, .text = "Подсказки",
       .font = {.face = "Arial CYR", .size = 8}},
  };
  const WindowLayout layout{.at = {0, 0, 200, 30}, .font = {.face = "Arial CYR", .size = 8}, .controls = kControls};
  onMainThread([&] {
    Window w(layout);
    w.open();
    const int sort = w.control("?SORT");
    auto* box = static_cast<QCheckBox*>(w.widget(sort));
    const auto room = [&] {
      QStyleOptionButton option;
      option.initFrom(box);
      return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    };
    const qreal size = box->font().pointSizeF();
    w.setText(sort, QStringLiteral("включить подсказки [включены]"));
    w.set(sort, Prop::FontStyle, fontstyle::Bold);
    EXPECT_TRUE(box->font().bold());
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room()) << "the bold caption is cut";
    EXPECT_LT(box->font().pointSizeF(), size);
    w.set(sort, Prop::FontStyle, fontstyle::Normal);
    EXPECT_EQ(box->font().pointSizeF(), size) << "the caption fits again in its own size";
  });
}

// A number wider than its picture and its box: whole, in a smaller size while it is
// only shown, in its own size while the user types.
TEST(FittedText, ANumberWiderThanItsEntryIsShownWhole) {
  constexpr ControlLayout kControls[] = {
      {.kind = ControlKind::Entry, .use = "?COUNT", .at = {4, 4, 19, 11},
       .font = {.face = "Arial CYR", .size = 12, .style = fontstyle::Bold}, .picture = "@n2b", .flags = flag::Skip},
      {.kind = ControlKind::Entry, .use = "?OTHER", .at = {40, 4, 40, 11}, .picture = "@s5"},
  };
  const WindowLayout layout{.at = {0, 0, 100, 30}, .font = {.face = "Arial CYR", .size = 8}, .controls = kControls};
  onMainThread([&] {
    Window w(layout);
    core::Decimal<2, 0> count(-123);
    w.bind(w.control("?COUNT"), Var::of(count));
    activate(w);
    auto* entry = static_cast<QLineEdit*>(w.widget(w.control("?COUNT")));
    EXPECT_EQ(entry->text(), QStringLiteral("-123"));
    QStyleOptionFrame option;
    option.initFrom(entry);
    option.lineWidth = entry->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int room = entry->style()->subElementRect(QStyle::SE_LineEditContents, &option, entry).width() - 4;
    EXPECT_LE(entry->fontMetrics().horizontalAdvance(entry->text()), room) << "the number is cut";
    w.select(w.control("?COUNT"));
    EXPECT_EQ(entry->font().pointSize(), 12) << "typed in its own size";
  });
}

TEST(FittedText, AnEntryGivenTheFocusBackByTheProgramHasTheCaretWhereTheUserLeftIt) {
  struct Back {
    Qt::FocusReason reason;
    bool textChanged;  // meanwhile, by the program
    int caret;
  };
  const Back backs[] = {
      {Qt::OtherFocusReason, false, 2},         // a control selected: after a question, a failed save
      {Qt::ActiveWindowFocusReason, false, 2},  // its window active again
      {Qt::OtherFocusReason, true, 0},          // another text: shown from its beginning
      {Qt::TabFocusReason, false, 4},           // the user's Tab selects the whole text
  };
  onMainThread([&] {
    Window w(kForm);
    activate(w);
    const int name = w.control("?NAME");
    auto* line = static_cast<QLineEdit*>(w.widget(name));
    for (const Back& back : backs) {
      SCOPED_TRACE(int(back.reason));
      w.select(name);
      line->clear();
      typeText(line, "Нива");
      line->setCursorPosition(2);
      w.select(w.control("?DATE"));
      // Shown anew from its beginning, as an entry not in use is.
      line->setText(back.textChanged ? "Колос" : "Нива");
      line->setCursorPosition(0);
      line->setFocus(back.reason);
      EXPECT_EQ(line->cursorPosition(), back.caret);
    }
  });
}

}  // namespace
}  // namespace ui::testing
