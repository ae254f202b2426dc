#include "platform/ui/help_viewer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QTextBrowser>

namespace ui {
namespace {

const QString kFirst = QStringLiteral("Первая тема.htm");
const QString kRecipient = QStringLiteral("Topic10");

class HelpViewerTest : public ::testing::Test {
 protected:
  void SetUp() override { HelpViewer::setTopicFolder(QStringLiteral(":/test/ui/help/")); }
  void TearDown() override {
    delete HelpViewer::current();
    HelpViewer::setTopicFolder({});
  }

  static QString shownText() { return HelpViewer::current()->page()->toPlainText(); }
  static QListWidget* contentsList() { return HelpViewer::current()->findChild<QListWidget*>(); }
};

TEST_F(HelpViewerTest, ShowsTopicsByNameAndContentsForUnknownOnes) {
  const struct {
    QString asked;
    QString shown;
    const char* text;
  } cases[] = {
      {kFirst, kFirst, "Текст первой темы"},
      {QStringLiteral("ПЕРВАЯ ТЕМА.HTM"), kFirst, "Текст первой темы"},
      {QStringLiteral("topic10"), kRecipient, "Текст о получателе"},
      {QStringLiteral("Нет такой.htm"), HelpViewer::contentsPage, "Содержание"},
      {QString(), HelpViewer::contentsPage, "Содержание"},
  };
  for (const auto& c : cases) {
    HelpViewer* viewer = HelpViewer::showTopic(c.asked);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->topic(), c.shown) << c.asked.toStdString();
    EXPECT_TRUE(shownText().contains(QString::fromUtf8(c.text))) << c.asked.toStdString();
  }
}

TEST_F(HelpViewerTest, ContentsListFollowsTheContentsPage) {
  HelpViewer* viewer = HelpViewer::showContents();
  EXPECT_EQ(viewer->topic(), HelpViewer::contentsPage);
  // The link to a page that does not exist is left out.
  EXPECT_EQ(viewer->contentsTopics(), QStringList({HelpViewer::contentsPage, kFirst, kRecipient}));
  QListWidget* list = contentsList();
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(1)->text(), QStringLiteral("Первая тема"));
  EXPECT_EQ(list->currentRow(), 0);

  list->setCurrentRow(2);
  EXPECT_EQ(viewer->topic(), kRecipient);
  EXPECT_TRUE(shownText().contains(QStringLiteral("Текст о получателе")));
}

TEST_F(HelpViewerTest, LinksBetweenTopicsOpenThemAndMarkTheList) {
  HelpViewer* viewer = HelpViewer::showTopic(kFirst);
  EXPECT_EQ(contentsList()->currentRow(), 1);
  emit viewer->page()->anchorClicked(QUrl(QStringLiteral("topic10#recipient")));
  EXPECT_EQ(viewer->topic(), kRecipient);
  EXPECT_EQ(contentsList()->currentRow(), 2);
  emit viewer->page()->anchorClicked(QUrl(kFirst));
  EXPECT_EQ(viewer->topic(), kFirst);
  emit viewer->page()->anchorClicked(QUrl(QStringLiteral("gone.htm")));
  EXPECT_EQ(viewer->topic(), HelpViewer::contentsPage);
}

TEST_F(HelpViewerTest, OneViewerForTheProcessNeverModal) {
  EXPECT_EQ(HelpViewer::current(), nullptr);
  HelpViewer* viewer = HelpViewer::showContents();
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->windowModality(), Qt::NonModal);
  EXPECT_EQ(HelpViewer::showTopic(kFirst), viewer);
  EXPECT_EQ(HelpViewer::current(), viewer);
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Справка — Первая тема"));

  viewer->close();  // the closed viewer goes away; the next request opens a new one
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(HelpViewer::current(), nullptr);
  EXPECT_NE(HelpViewer::showTopic(kRecipient), nullptr);
  EXPECT_EQ(HelpViewer::current()->topic(), kRecipient);
}

TEST_F(HelpViewerTest, WithoutTopicsSaysSoInsteadOfFailing) {
  HelpViewer::setTopicFolder(QStringLiteral(":/test/ui/no-such-folder/"));
  HelpViewer* viewer = HelpViewer::showTopic(kFirst);
  EXPECT_TRUE(viewer->topic().isEmpty());
  EXPECT_TRUE(shownText().contains(QStringLiteral("не найдены")));
}

}  // namespace
}  // namespace ui
