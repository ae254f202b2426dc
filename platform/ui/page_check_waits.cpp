#include "platform/ui/page_check_waits.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <chrono>
#include <functional>
#include <string_view>
#include <thread>

#include "platform/files/damaged_files.h"
#include "platform/files/page_checks.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/modal_wait.h"

namespace ui {

namespace {

// A wait shorter than this shows no note.
constexpr int kQuietMs = 150;

void waitForCheck(std::string_view file, const std::function<bool()>& finished) {
  if (!threads::runningThreadNumber()) {  // nothing else could run meanwhile
    while (!finished()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return;
  }
  QTimer look;  // its timeouts make the wait look again
  look.start(20);
  QElapsedTimer clock;
  clock.start();
  threads::waitUntil([&] { return finished() || clock.hasExpired(kQuietMs); });
  if (finished()) return;
  QWidget note(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  note.setWindowTitle(QString::fromUtf8(kPageCheckNoteTitle));
  auto* text = new QLabel(QStringLiteral("Файл %1 проверяется.\nЗапись будет сделана, когда проверка закончится.")
                              .arg(QString::fromUtf8(file.data(), qsizetype(file.size()))));
  (new QVBoxLayout(&note))->addWidget(text);
  const ThreadModal modal(note);
  threads::waitUntil(finished);
}

std::function<void(std::function<void()>)> callBackHere() {
  const int thread = threads::runningThreadNumber();
  if (!thread) return {};
  return [thread](std::function<void()> call) { threads::postCall(thread, std::move(call)); };
}

}  // namespace

void installPageCheckWaits() {
  files::setPageCheckHooks({threads::whenIdle, waitForCheck});
  files::setDamageCallBack(callBackHere);
}

}  // namespace ui
