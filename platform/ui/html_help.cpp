#include "platform/ui/html_help.h"

#include "platform/services/error_class.h"
#include "platform/ui/help_viewer.h"
#include "platform/ui/keys.h"
#include "platform/ui/window.h"

namespace ui {

namespace {

constexpr int kMaxText = 256;

// Process-wide: the help key, the current window topic, and how many help objects are
// set up (F1 stays aliased to the help key while any is).
int helpKey = 0;
QString windowTopic;
int setUpHelps = 0;

bool blank(const QString& text) { return text.trimmed().isEmpty(); }

}  // namespace

HtmlHelpManager::HtmlHelpManager(Window& window) : window_(window.number()) {}

HtmlHelpManager::~HtmlHelpManager() { Kill(); }

int HtmlHelpManager::Init(const QString& fileName, int key) {
  Kill();
  fileName_ = fileName.left(kMaxText);
  if (key == key::F1) {
    services::showMessage({.caption = {},
                           .lines = {"HTML Help Cannot use the F1Key as it's Aliased KEY!"},
                           .icon = services::Icon::None,
                           .buttons = services::Ok,
                           .defaultButton = services::Ok});
    return 0;
  }
  helpKey = key;
  ++setUpHelps;
  key::setAlias(key::F1, key);
  if (Window* w = Window::find(window_)) {
    w->alert(key);
    handler_ = w->registerHandler(EventKind::AlertKey, [this](const Event& e) { takeKey(e.key); });
  }
  controlTopics_.clear();
  initialised_ = true;
  return 1;
}

int HtmlHelpManager::Kill() {
  if (!initialised_) return 1;
  initialised_ = false;
  if (--setUpHelps == 0) key::removeAlias(key::F1);
  if (Window* w = Window::find(window_)) w->unregisterHandler(handler_);
  handler_ = 0;
  controlTopics_.clear();
  return 1;
}

void HtmlHelpManager::takeKey(int key) {
  if (!canShow() || (key != helpKey && key != key::F1)) return;
  const Window* w = Window::find(window_);
  const auto topic = controlTopics_.find(w ? w->focus() : 0);
  if (topic != controlTopics_.end())
    ShowTopic(topic->second);
  else if (!blank(windowTopic))
    ShowTopic(windowTopic);
  else
    ShowContents();
}

void HtmlHelpManager::SetTopic(const QString& topic) {
  if (initialised_) windowTopic = topic.left(kMaxText);
}

void HtmlHelpManager::SetControlTopic(int control, const QString& topic) {
  controlTopics_[control] = topic.left(kMaxText);
}

void HtmlHelpManager::HelpCommand(const QString& topic) {
  ShowContents();
  SetTopic(topic);
  ShowTopic(windowTopic);
}

void HtmlHelpManager::ShowTopic(const QString& topic) const {
  if (canShow()) HelpViewer::showTopic(topic);
}

void HtmlHelpManager::ShowContents() const {
  if (canShow()) HelpViewer::showContents();
}

bool HtmlHelpManager::canShow() const { return initialised_ && !blank(fileName_); }

int HtmlHelpManager::HelpKey() { return helpKey; }
QString HtmlHelpManager::WindowTopic() { return windowTopic; }

}  // namespace ui
