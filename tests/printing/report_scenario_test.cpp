// The reports as a user reaches them in the assembled program: the period window from
// the frame's menu with both date pickers, the query report from the register with a
// saved query, both inventories from the register's lists; each shown in the preview
// and printed once through the print service's queue.

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QWindow>
#include <QToolBar>

#include "data/thread_data.h"
#include "layouts/certificate_register.h"
#include "layouts/period_window.h"
#include "layouts/progress_window.h"
#include "platform/files/busy_wait.h"
#include "platform/report/print_preview.h"
#include "platform/report/printer.h"
#include "platform/ui/list_box.h"
#include "platform/ui/saved_queries.h"
#include "printing/forma1_printouts.h"
#include "printing/report_procedures.h"
#include "register/procedures.h"
#include "tests/printing/print_queue.h"
#include "tests/printing/report_fixture.h"
#include "tests/scenario/program_fixture.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/date_picker.h"
#include "tests/support/kept_printer.h"
#include "tests/support/popup_menu.h"

namespace shell::testing {
namespace {

using printing::testing::pdfWords;
using printing::testing::Queue;

ui::Window* openWindowOf(const ui::WindowLayout& layout) { return scenario::windowOf(layout); }

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Clicks a window's control with the mouse.
void click(ui::Window& w, const char* use) {
  QTest::mouseClick(w.widget(w.control(use)), Qt::LeftButton);
  scenario::settle();
}

// Opens the register from the frame's menu and shows its tab `tab` (from 1).
ui::Window* openRegister(int tab) {
  if (!scenario::chooseMenu(u("...Форма №1..."), u("Подготовка и печать 'Форма №1'"))) return nullptr;
  ui::Window* reg = nullptr;
  if (!waitFor([&] { return (reg = openWindowOf(layouts::kBrowseForma1)) != nullptr; }, "the register to open"))
    return nullptr;
  scenario::settle();
  auto* bar = reg->widget(reg->control("?CURRENTTAB"))->findChild<QTabBar*>();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab - 1).center());
  scenario::settle();
  return reg;
}

// The numbers a report's page shows, in their order.
QStringList numbersOn(const report::Page& page) {
  QStringList numbers;
  for (const report::PlacedText& t : page.texts)
    if (t.use == "?FRM:NOMSV") numbers << t.text.trimmed();
  return numbers;
}

// With KESTROW_SHOTS naming a folder and a real display, the screen as the user sees it
// now goes there as `name`.png, for a look: the whole screen, taken by Qt from the X
// server as a screenshot tool would.
void screenshot(const char* name) {
  const QByteArray folder = qgetenv("KESTROW_SHOTS");
  if (folder.isEmpty() || QGuiApplication::platformName() != QStringLiteral("xcb")) return;
  testing_support::tryWaitFor([] { return false; }, 500);  // let the windows paint
  QDir().mkpath(QString::fromLocal8Bit(folder));
  QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(folder) + '/' + QString::fromUtf8(name) +
                                                       QStringLiteral(".png"));
}

// The preview of a report once it is shown, with its pages.
const report::Document* awaitPreview() {
  if (!waitFor([] { return report::PrintPreviewClass::shown() && report::PrintPreviewClass::shown()->isVisible(); },
               "the report's preview", 20000))
    return nullptr;
  return report::PrintPreviewClass::shownDocument();
}

// Checks what came out of the printer for `document`: as many pages, and every word
// of `expected` (a list per page) stands on that page of Qt's own PDF of the same pages
// while the printed page has ink where it stands.
void checkPrinted(const report::Document& document, const QString& printed, const std::vector<QStringList>& expected) {
  static int run = 0;
  const QString stem = QDir::current().filePath(QStringLiteral("printed%1").arg(++run));
  ASSERT_TRUE(report::writePdf(document, stem + QStringLiteral(".pdf")));
  const auto reference = pdfWords(stem + QStringLiteral(".pdf"));
  const auto pages = printing::testing::rendered(printed, stem);
  ASSERT_EQ(pages.size(), document.pages.size()) << printed.toStdString();
  ASSERT_EQ(reference.size(), document.pages.size());
  ASSERT_LE(expected.size(), pages.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    for (const QString& word : expected[i]) {
      const auto w =
          std::find_if(reference[i].begin(), reference[i].end(), [&](const auto& r) { return r.text == word; });
      ASSERT_NE(w, reference[i].end()) << word.toStdString() << " is not on page " << i + 1;
      EXPECT_TRUE(printing::testing::inkEdges(pages[i], w->left - 0.5, w->top - 0.5, w->right + 0.5, w->top + 4))
          << word.toStdString() << " has no ink on printed page " << i + 1;
    }
}

class ReportScenario : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    data::installThreadData();
    files::setBusyWait(threads::yieldOnce);
    reg::registerProcedures();
    printing::registerPrintouts();
    printing::registerReportProcedures();
    printing::testing::setAuthority();
    queue_ = printing::testing::printQueue();
  }
  // Without the print service's queue the test cannot print: in CI, where scripts/test
  // sets it up, that is a failure.
  bool haveQueue() const {
    if (queue_) return true;
    if (std::string_view(std::getenv("CI") ? std::getenv("CI") : "") == "true")
      ADD_FAILURE() << "no print queue: scripts/test adds one with scripts/print-queue";
    return false;
  }

  // The certificates, counterparties and animals of the scenarios.
  static void writeData() {
    using printing::testing::add;
    using printing::testing::day;
    printing::testing::withAllFiles([] {
      printing::testing::addCounterparty("ООО \"Альфа\"");
      printing::testing::addCounterparty("ИП Борисов");
      add({.number = 101, .issued = day(3, 1), .recipient = "ООО \"Альфа\"", .description = "коровы"});
      add({.number = 102, .issued = day(3, 15), .recipient = "ИП Борисов", .description = "овцы"});
      add({.number = 103, .issued = day(3, 31), .recipient = "ООО \"Альфа\"", .description = "коровы"});
      add({.number = 104, .issued = day(4, 1), .recipient = "ИП Борисов", .description = "козы"});
      add({.certificate = 104, .line = 2, .name = "Буренка", .invent = "RU-1", .breed = "ярославская"});
      add({.certificate = 104, .line = 1, .name = "Зорька", .invent = "RU-1", .breed = "голштинская"});
    });
  }

  // Prints the shown preview with its print button through the queue (through Qt's own
  // PDF writer when there is no queue here) and checks what came out.
  void printShown(const std::vector<QStringList>& expected) {
    const report::Document document = *report::PrintPreviewClass::shownDocument();
    QWidget* preview = report::PrintPreviewClass::shown();
    QStringList before;
    QPrinter& printer = report::chosenPrinter();
    std::optional<printing::testing::QueueTurn> turn;
    if (queue_) {
      turn.emplace(*queue_);
      before = printing::testing::pdfsIn(queue_->out);
      printer.setOutputFileName(QString());
      printer.setOutputFormat(QPrinter::NativeFormat);
      printer.setPrinterName(queue_->name);
    } else {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QDir::current().filePath(QStringLiteral("printer.pdf")));
    }
    auto* bar = preview->findChild<QToolBar*>();
    QTest::mouseClick(bar->widgetForAction(preview->findChild<QAction*>(QStringLiteral("print"))), Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return report::PrintPreviewClass::shownDocument() == nullptr; })) << "the preview closes";
    scenario::settle();
    const QString pdf = queue_ ? printing::testing::newPdf(queue_->out, before) : printer.outputFileName();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF came out of the queue";
    checkPrinted(document, pdf, expected);
    if (queue_) QFile::remove(pdf);
  }

  std::optional<Queue> queue_;

 private:
  testing_support::KeptPrinter printer_;
};

TEST_F(ReportScenario, ThePeriodWindowFromTheMenuPrintsTheChosenPeriod) {
  haveQueue();
  runFrame([&] {
    writeData();
    ASSERT_TRUE(scenario::chooseMenu(u("...Форма №1..."), u("Отчет о выданных документах")));
    ui::Window* period = nullptr;
    ASSERT_TRUE(waitFor([&] { return (period = openWindowOf(layouts::kRepData)) != nullptr; }))
        << "the period window opens";
    scenario::settle();
    // A plain window the frame owns, without a system menu and so without a close box.
    QWidget* shownWindow = period->host();
    ASSERT_TRUE(shownWindow->isWindow()) << "a child window of the frame";
    EXPECT_TRUE(shownWindow->isVisible());
    ASSERT_NE(shownWindow->windowHandle(), nullptr);
    EXPECT_EQ(shownWindow->windowHandle()->transientParent(), ui::Window::appFrame()->host()->windowHandle());
    EXPECT_FALSE(shownWindow->windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                               Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    // Both dates from their pickers, the status from the list.
    const std::pair<const char*, std::pair<const char*, QDate>> picks[] = {
        {"?CALENDAR", {"Дата [с]", QDate(2024, 3, 1)}}, {"?CALENDAR:2", {"Дата [по]", QDate(2024, 3, 31)}}};
    for (const auto& [button, pick] : picks) {
      click(*period, button);
      QDialog* picker = nullptr;
      ASSERT_TRUE(waitFor([&] { return (picker = testing_support::openPicker(u(pick.first))) != nullptr; }))
          << pick.first;
      testing_support::choose(picker, pick.second);
      scenario::settle();
    }
    auto* status = static_cast<QComboBox*>(period->widget(period->control("?COMMENT")));
    status->showPopup();
    QAbstractItemView* list = status->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    scenario::settle();

    screenshot("period-window");
    click(*period, "?OKBUTTON");
    ui::Window* progress = nullptr;
    ASSERT_TRUE(waitFor([&] { return (progress = openWindowOf(layouts::kProgressWindowPlain)) != nullptr; }))
        << "the report's progress window";
    const report::Document* shown = awaitPreview();
    ASSERT_NE(shown, nullptr) << "the preview";
    ASSERT_EQ(shown->pages.size(), 1u);
    EXPECT_EQ(numbersOn(shown->pages[0]), QStringList({"101", "102", "103"}));
    EXPECT_EQ(report::PrintPreviewClass::shown()->size(), QSize(900, 700))
        << "with no place stored, the preview opens at its own size, not shrunk to its contents";
    screenshot("period-report-preview");
    printShown({{"101", "102", "103", "1.03.2024", "31.03.2024", u("Выдано"), u("Калининский"), u("документов")}});

    EXPECT_TRUE(period->isOpen()) << "the window stays open for the next period";
    click(*period, "?CANCELBUTTON");
    EXPECT_TRUE(waitFor([] { return openWindowOf(layouts::kRepData) == nullptr; })) << "\"Выйти\" closes it";
  });
}

TEST_F(ReportScenario, TheQueryReportFromTheRegisterPrintsWhatTheSavedQuerySelects) {
  haveQueue();
  ASSERT_TRUE(ui::SavedQueries(data::INIMgr, "BrowseForma_1").save("Коровы", {{"Описание", "Contains", "коровы"}}));
  runFrame([&] {
    writeData();
    ui::Window* reg = openRegister(2);
    ASSERT_NE(reg, nullptr) << "the register opens";
    QTableView* certificates = ui::ListBox::find(*reg, reg->control("?BROWSE:1"))->view();
    ASSERT_TRUE(testing_support::choosePopupItem(certificates->viewport(), u("Коровы"), [] { scenario::settle(); }))
        << "the saved query in the list's menu";
    EXPECT_EQ(certificates->model()->rowCount(), 2) << "the query selects two certificates";

    click(*reg, "?BUTTON15");
    const report::Document* shown = awaitPreview();
    ASSERT_NE(shown, nullptr) << "the preview";
    ASSERT_EQ(shown->pages.size(), 1u);
    EXPECT_EQ(numbersOn(shown->pages[0]), QStringList({"101", "103"}));
    const report::PlacedText* heading = shown->pages[0].text("?KAG:NAME");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text.trimmed(), u("ООО \"Альфа\""));
    EXPECT_TRUE(shown->pages[0].text("?ZAPROS")->text.contains(u("КОРОВЫ"))) << "the query in the header";
    screenshot("query-report-preview");
    printShown({{"101", "103", u("ООО"), u("Контрагент:"), u("контрагенту:")}});

    reg->post(ui::EventKind::CloseWindow);
    EXPECT_TRUE(waitFor([] { return openWindowOf(layouts::kBrowseForma1) == nullptr; }));
  });
}

TEST_F(ReportScenario, BothInventoriesFromTheRegisterPrintTheHighlightedCertificatesAnimals) {
  haveQueue();
  runFrame([&] {
    writeData();
    ui::Window* reg = openRegister(2);
    ASSERT_NE(reg, nullptr) << "the register opens";
    QTableView* certificates = ui::ListBox::find(*reg, reg->control("?BROWSE:1"))->view();
    certificates->setFocus();
    QTest::keyClick(certificates, Qt::Key_End);  // the last by number: 104, with two animals
    scenario::settle();
    ASSERT_TRUE(waitFor([] { return data::NFORM.scaled() == 104; })) << "the highlighted certificate is handed over";
    QWidget* commodity = reg->widget(reg->control("?PRINT"));
    ASSERT_TRUE(waitFor([&] { return commodity->isEnabled(); })) << "the animal list has rows";

    const std::pair<QWidget*, const char*> inventories[] = {{commodity, "(товарные),"},
                                                            {reg->widget(reg->control("?PRINT:2")), "(племенные),"}};
    for (const auto& [button, kind] : inventories) {
      QTest::mouseClick(button, Qt::LeftButton);
      const report::Document* shown = awaitPreview();
      ASSERT_NE(shown, nullptr) << kind;
      EXPECT_TRUE(report::PrintPreviewClass::shown()->isMaximized()) << kind;
      ASSERT_EQ(shown->pages.size(), 1u);
      QStringList names;
      for (const report::PlacedText& t : shown->pages[0].texts)
        if (t.use == "?ANI:KICHKA") names << t.text.trimmed();
      EXPECT_EQ(names, QStringList({u("Зорька"), u("Буренка")})) << "by line number";
      screenshot(button == commodity ? "inventory-commodity-preview" : "inventory-breeding-preview");
      printShown({{u(kind), "104", u("Зорька"), u("Буренка"), u("Тверская"), u("Петров")}});
    }
    reg->post(ui::EventKind::CloseWindow);
    EXPECT_TRUE(waitFor([] { return openWindowOf(layouts::kBrowseForma1) == nullptr; }));
  });
}

}  // namespace
}  // namespace shell::testing
