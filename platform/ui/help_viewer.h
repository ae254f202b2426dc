#pragma once
// The help window: the program's help topics (HTML pages compiled in as Qt
// resources) in a text browser, with the list of contents on the left.
//
// The topic folder holds the topics under the names the windows ask for
// ("Форма №1.htm", "Topic10") and the contents page "contents.htm", whose links, in
// their order, make the list. Topic names are found without regard to letter case.
// The process has one viewer: asking for help again shows the requested page in it
// and brings it to the front. It is an ordinary window, never modal.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include "platform/ui/resource_folder.h"

class QListWidget;
class QTextBrowser;

namespace ui {

class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  static inline const QString contentsPage = QStringLiteral("contents.htm");

  // Where the topics are, e.g. ":/kestrow/help/"; the program sets it at start-up.
  static void setTopicFolder(const QString& prefix);

  // Shows the topic, or the contents when there is no such topic; returns the viewer.
  static HelpViewer* showTopic(const QString& topic);
  static HelpViewer* showContents();
  // The open viewer, or nullptr when none is open.
  static HelpViewer* current();

  // The name of the page shown, as the folder spells it.
  QString topic() const { return topic_; }
  // The topics of the contents list, in order, the contents page first.
  QStringList contentsTopics() const;
  QTextBrowser* page() const { return page_; }

 private:
  explicit HelpViewer(const ResourceFolder& folder);

  void buildContents();
  void open(const QString& topic, const QString& anchor = {});
  void follow(const QUrl& link);

  ResourceFolder folder_;
  QListWidget* contents_;
  QTextBrowser* page_;
  QString topic_;
};

}  // namespace ui
