#include "platform/ui/help_viewer.h"

#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace ui {
namespace {

ResourceFolder& topicFolder() {
  static ResourceFolder folder;
  return folder;
}

const QString kTitle = QStringLiteral("Справка");

// The look of every topic: the pages themselves carry structure only.
const QString kStyle = QStringLiteral(
    "body { font-size: 10pt; }"
    "h1 { color: #1f4e79; font-size: 15pt; margin-bottom: 8px; }"
    "h2 { color: #1f6b45; font-size: 12pt; margin-top: 14px; }"
    "th { background-color: #e4ecf5; }"
    "a { color: #1d5fb0; }");

QPointer<HelpViewer>& theViewer() {
  static QPointer<HelpViewer> viewer;
  return viewer;
}

QUrl urlOf(const QString& path) {
  if (!path.startsWith(u':')) return QUrl::fromLocalFile(path);
  QUrl url;
  url.setScheme(QStringLiteral("qrc"));
  url.setPath(path.mid(1));
  return url;
}

QString readText(const QString& path) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

struct Entry {
  QString title;
  QString topic;
};

// The links of the contents page in their order; a link split over several text
// fragments (by formatting inside it) counts once.
QList<Entry> linksOf(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  QList<Entry> links;
  QString lastHref;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QString href = fragment.charFormat().anchorHref();
      if (href.isEmpty()) {
        lastHref.clear();
      } else if (href == lastHref) {
        links.last().title += fragment.text();
      } else {
        links.append({fragment.text(), QUrl(href).path(QUrl::FullyDecoded)});
        lastHref = href;
      }
    }
    lastHref.clear();
  }
  return links;
}

HelpViewer* raised(HelpViewer* viewer) {
  viewer->setWindowState(viewer->windowState() & ~Qt::WindowMinimized);
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  return viewer;
}

}  // namespace

void HelpViewer::setTopicFolder(const QString& prefix) { topicFolder() = ResourceFolder(prefix); }

HelpViewer* HelpViewer::current() { return theViewer(); }

HelpViewer* HelpViewer::showTopic(const QString& topic) {
  if (!theViewer()) theViewer() = new HelpViewer(topicFolder());
  theViewer()->open(topic);
  return raised(theViewer());
}

HelpViewer* HelpViewer::showContents() { return showTopic(contentsPage); }

HelpViewer::HelpViewer(const ResourceFolder& folder)
    : folder_(folder), contents_(new QListWidget), page_(new QTextBrowser) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(kTitle);
  resize(860, 600);

  contents_->setWordWrap(true);
  contents_->setSpacing(2);
  page_->setOpenLinks(false);
  page_->document()->setDefaultStyleSheet(kStyle);
  connect(page_, &QTextBrowser::anchorClicked, this, &HelpViewer::follow);
  connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) open(contents_->item(row)->data(Qt::UserRole).toString());
  });

  auto* splitter = new QSplitter;
  splitter->addWidget(contents_);
  splitter->addWidget(page_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({260, 600});
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);

  buildContents();
}

void HelpViewer::buildContents() {
  auto* home = new QListWidgetItem(QStringLiteral("Содержание"), contents_);
  home->setData(Qt::UserRole, folder_.fileName(contentsPage));
  for (const Entry& entry : linksOf(readText(folder_.path(contentsPage)))) {
    const QString own = folder_.fileName(entry.topic);
    if (own.isEmpty()) continue;
    auto* item = new QListWidgetItem(entry.title.simplified(), contents_);
    item->setData(Qt::UserRole, own);
  }
}

QStringList HelpViewer::contentsTopics() const {
  QStringList topics;
  for (int row = 0; row < contents_->count(); ++row) topics.append(contents_->item(row)->data(Qt::UserRole).toString());
  return topics;
}

void HelpViewer::open(const QString& topic, const QString& anchor) {
  QString own = folder_.fileName(topic);
  if (own.isEmpty()) own = folder_.fileName(contentsPage);
  if (own.isEmpty()) {  // not even the contents page: the folder is empty or unset
    page_->setHtml(QStringLiteral("<p>Страницы справки не найдены.</p>"));
  } else if (own != topic_) {
    page_->setSource(urlOf(folder_.path(own)), QTextDocument::HtmlResource);
    const QString title = page_->documentTitle();
    setWindowTitle(title.isEmpty() ? kTitle : kTitle + QStringLiteral(" — ") + title);
  }
  topic_ = own;
  if (!anchor.isEmpty()) page_->scrollToAnchor(anchor);
  contents_->setCurrentRow(static_cast<int>(contentsTopics().indexOf(topic_)));
}

void HelpViewer::follow(const QUrl& link) {
  if (!link.isRelative() && link.scheme() != QStringLiteral("qrc") && link.scheme() != QStringLiteral("file")) {
    QDesktopServices::openUrl(link);
    return;
  }
  const QString target = link.path(QUrl::FullyDecoded).section(u'/', -1);
  open(target.isEmpty() ? topic_ : target, link.fragment());
}

}  // namespace ui
