// The help goes to the desktop's browser, and where none takes it, into a window of the
// program's own that shows the document.
#include <gtest/gtest.h>

#include <QDir>
#include <QTextBrowser>
#include <QUrl>
#include <memory>

#include "desktop/help_viewer.h"
#include "desktop_application.h"
#include "platform/temporary_directory.h"

namespace {

// The help document in the working directory, where it is looked for first.
class HelpViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteFileBytes(folder.File(HelpDocumentName),
                       "<html><body><h1>Tidewell Help</h1><p>The Moon.</p></body></html>");
        QDir::setCurrent(QString::fromStdString(folder.Path));
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QString previous = QDir::currentPath();
    TemporaryDirectory folder;
};

TEST_F(HelpViewerTest, TheBrowserGetsTheDocumentsAddress) {
    QUrl asked;
    QWidget* own = ShowHelp(nullptr, [&asked](const QUrl& url) {
        asked = url;
        return true;
    });
    EXPECT_EQ(own, nullptr);
    EXPECT_EQ(asked.toLocalFile().toStdString(), folder.File(HelpDocumentName));
}

TEST_F(HelpViewerTest, WithoutABrowserTheDocumentOpensInAWindowOfItsOwn) {
    std::unique_ptr<QWidget> own(ShowHelp(nullptr, [](const QUrl&) { return false; }));
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isVisible());
    auto* browser = qobject_cast<QTextBrowser*>(own.get());
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains("The Moon."))
        << browser->toPlainText().toStdString();
}

} // namespace
