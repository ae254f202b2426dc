#include "platform/report/print_progress.h"

#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "platform/report/page_model.h"
#include "platform/report/printer.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/modal_wait.h"

namespace report {

namespace {

// How long the pages are painted before the program goes on for a moment.
constexpr qint64 kSliceMs = 40;

// The progress window: the page being printed of how many, and "Отмена". Escape and
// the close box cancel too; the window closes when the printing ends.
class ProgressWindow final : public QDialog {
 public:
  explicit ProgressWindow(std::size_t pages) {
    setObjectName(QStringLiteral("PrintProgress"));
    setWindowTitle(QStringLiteral("Печать"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    line_ = new QLabel(this);
    bar_ = new QProgressBar(this);
    bar_->setRange(0, int(pages));
    cancel_ = new QPushButton(QStringLiteral("Отмена"), this);
    connect(cancel_, &QPushButton::clicked, this, &ProgressWindow::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(line_);
    layout->addWidget(bar_);
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
    setMinimumWidth(320);
  }

  void showPage(std::size_t page) {
    line_->setText(QStringLiteral("Печать страницы %1 из %2").arg(page).arg(bar_->maximum()));
    bar_->setValue(int(page));
  }
  // The pages are painted and go to the printer: that can no longer be cancelled.
  void showHandingOver() {
    line_->setText(QStringLiteral("Передача на принтер…"));
    cancel_->setEnabled(false);
  }
  bool cancelled() const { return cancelled_; }

  void reject() override {
    if (cancel_->isEnabled()) cancelled_ = true;
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    reject();
    e->ignore();
  }

 private:
  QLabel* line_;
  QProgressBar* bar_;
  QPushButton* cancel_;
  bool cancelled_ = false;
};

}  // namespace

PrintOutcome printWithProgress(const QPrinter& settings, const Document& document) {
  PrintJob job(settings, document);
  if (!job.start()) return PrintOutcome::Failed;
  ProgressWindow window(job.pageCount());
  std::optional<ui::ThreadModal> shown;  // only once a slice did not finish the pages
  QElapsedTimer slice;
  for (bool more = true; more;) {
    slice.start();
    while ((more = job.printPage()) && !slice.hasExpired(kSliceMs)) {
    }
    if (!more) break;
    window.showPage(job.pagesPrinted());
    if (!shown) shown.emplace(window);
    threads::yieldOnce();
    if (window.cancelled()) {
      job.cancel();
      return PrintOutcome::Cancelled;
    }
  }
  window.showHandingOver();
  return job.finish() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace report
