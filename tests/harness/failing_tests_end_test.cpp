// A failing test fails; it never hangs. Specimens of tests that fail while a form, a
// message box or a preview is open, and one whose user's step throws while the program's
// failure handler would take the exception, run in a test program of their own (this
// one, started again with KESTROW_HARNESS_SPECIMENS set): each must fail within seconds
// saying what was open, and a test after them must still run. A specimen that hangs
// without failing must end its program at the time limit, named.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/report/page_model.h"
#include "platform/report/print_preview.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_manager.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/test_watchdog.h"
#include "tests/support/user_steps.h"
#include "tests/support/wait_for.h"

namespace testing_support {
namespace {

constexpr const char* kSpecimensVariable = "KESTROW_HARNESS_SPECIMENS";

// A form of the window tests, open on the main program thread until it is closed.
void runForm() {
  ui::Window form(ui::testing::kForm);
  form.open();
  ui::WindowManager manager(form);
  manager.Run();
}

bool formOpen() {
  for (const ui::Window* w : ui::Window::all())
    if (w->isOpen()) return true;
  return false;
}

void failInsideAForm() {
  threads::runMain([] {
    startUser([] {
      ASSERT_TRUE(waitFor(formOpen, "the form to open"));
      FAIL() << "a step of the user fails while the form is open";
    });
    runForm();
  });
}

void failWhileAMessageBoxWaits() {
  ui::installMessageBoxes();
  struct Restore {
    ~Restore() { services::setMessageDisplay(nullptr); }
  } restore;
  threads::runMain([] {
    startUser([] {
      ASSERT_TRUE(waitFor(
          [] {
            for (QWidget* w : QApplication::topLevelWidgets())
              if (qobject_cast<QMessageBox*>(w) && w->isVisible()) return true;
            return false;
          },
          "the message box"));
      FAIL() << "a step of the user fails while the message box waits for an answer";
    });
    services::showMessage({.caption = "Вопрос", .lines = {"Ответа не будет"}});
  });
}

// The preview on a thread of its own, the user on the main thread: the user's step
// fails, and the user then waits long for the preview to be left.
void failWhileAPreviewIsShown() {
  threads::runMain([] {
    bool left = false;
    threads::start(
        [&left] {
          report::Document document;
          document.title = QStringLiteral("Страницы");
          document.pages.emplace_back();
          QPrinter printer;
          printer.setOutputFormat(QPrinter::PdfFormat);
          report::PrintPreviewClass().Display(document, printer);
          left = true;
        },
        256 * 1024);
    ASSERT_TRUE(waitFor([] { return report::PrintPreviewClass::shown() != nullptr; }, "the preview"));
    ADD_FAILURE() << "a step of the user fails while the preview is shown";
    waitFor([&left] { return left; }, "the preview to be left", 60000);
  });
}

void throwInsideAForm() {
  struct Restore {
    threads::FailureHandler previous = threads::setFailureHandler([] {});  // takes any exception
    ~Restore() { threads::setFailureHandler(std::move(previous)); }
  } restore;
  threads::runMain([] {
    startUser([] {
      ASSERT_TRUE(waitFor(formOpen, "the form to open"));
      throw std::runtime_error("a step of the user throws while the form is open");
    });
    runForm();
  });
}

struct Specimen {
  const char* name;
  void (*body)();
  const char* says;  // what its output says, besides its failure
};

const Specimen kFailing[] = {
    {"FailsInsideAForm", failInsideAForm, "open: \"Форма\""},
    {"FailsWhileAMessageBoxWaits", failWhileAMessageBoxWaits, "open: \"Вопрос: Ответа не будет\""},
    {"FailsWhileAPreviewIsShown", failWhileAPreviewIsShown, "open: \"Просмотр: Страницы\""},
    {"ThrowsInsideAForm", throwInsideAForm, "a step of the user throws while the form is open"},
};
const Specimen kPasses{"PassesAfterThem", [] {}, ""};
const Specimen kHangs{"HangsInAFormNobodyCloses", [] { threads::runMain(runForm); }, ""};

class SpecimenTest : public ::testing::Test {
 public:
  explicit SpecimenTest(void (*body)()) : body_(body) {}
  void TestBody() override { body_(); }

 private:
  void (*body_)();
};

// The specimens are tests only in a program started with KESTROW_HARNESS_SPECIMENS set.
[[maybe_unused]] const bool registered = [] {
  if (!std::getenv(kSpecimensVariable)) return false;
  std::vector<Specimen> all(std::begin(kFailing), std::end(kFailing));
  all.push_back(kPasses);
  all.push_back(kHangs);
  for (const Specimen& s : all)
    ::testing::RegisterTest("HarnessSpecimen", s.name, nullptr, nullptr, __FILE__, __LINE__,
                            [body = s.body]() -> ::testing::Test* { return new SpecimenTest(body); });
  return true;
}();

struct Outcome {
  QString output;
  bool crashed = false;
  qint64 ms = 0;
};

// Runs this test program on `specimens`, in their order, with the `limit` in seconds.
Outcome runSpecimens(const std::vector<Specimen>& specimens, int limit) {
  QStringList names;
  for (const Specimen& s : specimens) names << QStringLiteral("HarnessSpecimen.") + QString::fromUtf8(s.name);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromUtf8(kSpecimensVariable), QStringLiteral("1"));
  env.insert(QStringLiteral("KESTROW_TEST_LIMIT"), QString::number(limit));
  env.remove(QStringLiteral("GTEST_SHUFFLE"));
  QProcess child;
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  QElapsedTimer clock;
  clock.start();
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + names.join(':')});
  if (!child.waitForFinished(90000)) {
    child.kill();
    child.waitForFinished();
  }
  return {QString::fromUtf8(child.readAll()), child.exitStatus() == QProcess::CrashExit, clock.elapsed()};
}

TEST(FailingTests, EndWithinSecondsSayingWhatWasOpenAndTheNextTestStillRuns) {
  std::vector<Specimen> specimens(std::begin(kFailing), std::end(kFailing));
  specimens.push_back(kPasses);
  const Outcome outcome = runSpecimens(specimens, 60);
  const std::string output = outcome.output.toStdString();
  for (const Specimen& s : kFailing) {
    SCOPED_TRACE(s.name);
    const QRegularExpression failed(
        QStringLiteral("\\[  FAILED  \\] HarnessSpecimen\\.%1 \\((\\d+) ms\\)").arg(QString::fromUtf8(s.name)));
    const QRegularExpressionMatch match = failed.match(outcome.output);
    ASSERT_TRUE(match.hasMatch()) << output;
    EXPECT_LT(match.captured(1).toInt(), 2 * int(kFailedRunGrace.count())) << output;
    EXPECT_TRUE(outcome.output.contains(QString::fromUtf8(s.says))) << output;
  }
  EXPECT_TRUE(outcome.output.contains(QStringLiteral("[       OK ] HarnessSpecimen.PassesAfterThem"))) << output;
  EXPECT_FALSE(outcome.crashed) << output;
}

TEST(FailingTests, AHangingTestEndsItsProgramAtTheLimitNamingIt) {
  const Outcome outcome = runSpecimens({kHangs}, 1);
  EXPECT_TRUE(outcome.crashed) << outcome.output.toStdString();
  EXPECT_TRUE(outcome.output.contains(QStringLiteral("[  HUNG    ] HarnessSpecimen.HangsInAFormNobodyCloses")))
      << outcome.output.toStdString();
  EXPECT_LT(outcome.ms, 30000);
}

}  // namespace
}  // namespace testing_support
