#include "platform/ui/keys.h"

#include <QKeyEvent>
#include <map>

namespace ui::key {

namespace {

int modifiersOf(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? Shift : 0) | (m & Qt::ControlModifier ? Ctrl : 0) | (m & Qt::AltModifier ? Alt : 0);
}

// The virtual-key code of a Qt key; 0 when it has none.
int virtualKey(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 0x41 + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return 0x30 + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return F1 + (k - Qt::Key_F1);
  static const std::map<int, int> keys{
      {Qt::Key_Backspace, Backspace},
      {Qt::Key_Tab, Tab},
      {Qt::Key_Backtab, Tab},
      {Qt::Key_Return, Enter},
      {Qt::Key_Enter, Enter},
      {Qt::Key_Escape, Esc},
      {Qt::Key_Space, 0x20},
      {Qt::Key_PageUp, 0x21},
      {Qt::Key_PageDown, 0x22},
      {Qt::Key_End, 0x23},
      {Qt::Key_Home, 0x24},
      {Qt::Key_Left, Left},
      {Qt::Key_Up, 0x26},
      {Qt::Key_Right, Right},
      {Qt::Key_Down, 0x28},
      {Qt::Key_Insert, Insert},
      {Qt::Key_Delete, Delete},
  };
  const auto it = keys.find(k);
  return it == keys.end() ? 0 : it->second;
}

std::map<int, int>& aliases() {
  static std::map<int, int> a;
  return a;
}

}  // namespace

int fromKeyEvent(const QKeyEvent& event) {
  const int vk = virtualKey(event.key());
  return vk ? applyAlias(vk | modifiersOf(event.modifiers())) : 0;
}

int fromMouseEvent(const QMouseEvent& event) {
  const bool twice = event.type() == QEvent::MouseButtonDblClick;
  int code = 0;
  switch (event.button()) {
    case Qt::LeftButton: code = twice ? MouseLeft2 : MouseLeft; break;
    case Qt::RightButton: code = twice ? MouseRight2 : MouseRight; break;
    case Qt::MiddleButton: code = twice ? MouseCenter2 : MouseCenter; break;
    default: return 0;
  }
  return code | modifiersOf(event.modifiers());
}

void setAlias(int from, int to) { aliases()[from] = to; }
void removeAlias(int from) { aliases().erase(from); }
int applyAlias(int code) {
  const auto it = aliases().find(code);
  return it == aliases().end() ? code : it->second;
}

}  // namespace ui::key
