#include "platform/ui/message_box.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <array>
#include <memory>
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

Button showBox(const services::MessageRequest& request) {
  // A top-level box, modal for the asking thread's windows only: a box of one register
  // never blocks another register or the frame.
  auto* box = new QMessageBox;
  box->setWindowModality(Qt::NonModal);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowTitle(QString::fromUtf8(request.caption));
  QStringList lines;
  for (const std::string& line : request.lines) lines << QString::fromUtf8(line);
  box->setText(lines.join(QLatin1Char('\n')));
  box->setIcon(request.icon == services::Icon::Question      ? QMessageBox::Question
               : request.icon == services::Icon::Exclamation ? QMessageBox::Warning
                                                             : QMessageBox::NoIcon);
  const services::Buttons buttons = request.buttons.empty() ? services::Ok : request.buttons;
  auto answer = std::make_shared<std::optional<Button>>();
  QAbstractButton* escape = nullptr;
  for (const auto& [button, standard] : kButtons) {
    if (!buttons.has(button)) continue;
    QPushButton* b = box->addButton(standard);
    QObject::connect(b, &QAbstractButton::clicked, box, [answer, button = button] {
      if (!*answer) *answer = button;
    });
    if (button == request.defaultButton) box->setDefaultButton(b);
    if (button == services::CancelButton || (button == services::No && !buttons.has(services::CancelButton)) ||
        (button == services::Ok && buttons == services::Ok))
      escape = b;
  }
  if (escape) box->setEscapeButton(escape);
  // A box that goes away unanswered (its window closed) answers its default button.
  QObject::connect(box, &QObject::destroyed, [answer, fallback = request.defaultButton] {
    if (!*answer) *answer = fallback;
  });
  {
    const ThreadModal modal(*box);
    threads::waitUntil([answer] { return answer->has_value(); });
  }
  return **answer;
}

}  // namespace

void installMessageBoxes() { services::setMessageDisplay(showBox); }

}  // namespace ui
