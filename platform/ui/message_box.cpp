#include "platform/ui/message_box.h"

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QWindow>
#include <array>
#include <optional>
#include <utility>

#include "platform/threads/program_thread.h"
#include "platform/ui/modal_wait.h"
#include "platform/ui/window.h"

namespace ui {

namespace {

using services::Button;

constexpr std::array<std::pair<Button, QMessageBox::StandardButton>, 4> kButtons{{
    {services::Ok, QMessageBox::Ok},
    {services::Yes, QMessageBox::Yes},
    {services::No, QMessageBox::No},
    {services::CancelButton, QMessageBox::Cancel},
}};

// Keeps a box on the screen once answered, until its modal wait takes it down: Qt closes
// a message box, and with it its window, as soon as a button is clicked. A close from
// the window's close box answers as Escape does, with the escape button.
class KeptOpen final : public QObject {
 public:
  explicit KeptOpen(QMessageBox& box) : box_(box) {
    box.winId();
    box.windowHandle()->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    event->ignore();
    if (QAbstractButton* escape = box_.escapeButton(); escape && !box_.clickedButton()) escape->click();
    return true;
  }

 private:
  QMessageBox& box_;
};

Button showBox(const services::MessageRequest& request) {
  // A top-level box, modal for the asking thread's windows only: a box of one register
  // never blocks another register or the frame.
  QMessageBox box;
  box.setWindowModality(Qt::NonModal);
  box.setWindowTitle(QString::fromUtf8(request.caption));
  QStringList lines;
  for (const std::string& line : request.lines) lines << QString::fromUtf8(line);
  box.setText(lines.join(QLatin1Char('\n')));
  box.setIcon(request.icon == services::Icon::Question      ? QMessageBox::Question
              : request.icon == services::Icon::Exclamation ? QMessageBox::Warning
                                                            : QMessageBox::NoIcon);
  const services::Buttons buttons = request.buttons.empty() ? services::Ok : request.buttons;
  std::optional<Button> answer;
  QAbstractButton* escape = nullptr;
  for (const auto& [button, standard] : kButtons) {
    if (!buttons.has(button)) continue;
    QPushButton* b = box.addButton(standard);
    QObject::connect(b, &QAbstractButton::clicked, &box, [&answer, button = button] {
      if (!answer) answer = button;
    });
    if (button == request.defaultButton) box.setDefaultButton(b);
    if (button == services::CancelButton || (button == services::No && !buttons.has(services::CancelButton)) ||
        (button == services::Ok && buttons == services::Ok))
      escape = b;
  }
  box.setEscapeButton(escape);
  const KeptOpen keptOpen(box);
  {
    const ThreadModal modal(box);
    threads::waitUntil([&answer] { return answer.has_value(); });
  }
  return *answer;
}

}  // namespace

void installMessageBoxes() { services::setMessageDisplay(showBox); }

}  // namespace ui
