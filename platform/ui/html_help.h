#pragma once
// Context help of a window: the help key (F12 in this program) shows the topic of the
// focused control, else the current window topic, else the table of contents, in the
// help viewer. While any window's help is set up, F1 pressed anywhere arrives as the
// help key. The help key and the current window topic are process-wide: the last
// window to set its topic decides what the key shows where a control has none.

#include <QString>
#include <map>

namespace ui {

class Window;

class HtmlHelpManager {
 public:
  // The help of `window` (the window being opened); set up by Init.
  explicit HtmlHelpManager(Window& window);
  ~HtmlHelpManager();  // Kill
  HtmlHelpManager(const HtmlHelpManager&) = delete;
  HtmlHelpManager& operator=(const HtmlHelpManager&) = delete;

  // Sets the help up on `fileName` with `key` as the help key: the key becomes an
  // alert key of the window and its handler is registered. Returns 1; F1 as the key is
  // refused with a message, leaving the help not set up, and returns 0.
  int Init(const QString& fileName, int key);
  // Takes the help down; returns 1.
  int Kill();
  bool initialised() const { return initialised_; }

  // The process-wide current window topic (set up help only).
  void SetTopic(const QString& topic);
  // The topic of one control, added or replaced.
  void SetControlTopic(int control, const QString& topic);
  // A window's explicit help command: the contents, then `topic` as the window topic,
  // then that topic.
  void HelpCommand(const QString& topic);
  void ShowTopic(const QString& topic) const;
  void ShowContents() const;

  static int HelpKey();
  static QString WindowTopic();

 private:
  void takeKey(int key);
  bool canShow() const;

  int window_;  // the window's number: the window may go first
  QString fileName_;
  std::map<int, QString> controlTopics_;
  bool initialised_ = false;
  int handler_ = 0;
};

}  // namespace ui
