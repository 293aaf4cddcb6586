/*
 * Finds the help document among the data folders and first offers its file URL to the desktop, or
 * to the opener a test passes in. Only when that is refused does it open a text browser window of
 * its own on the same file. When the file is in no folder, a warning lists each folder searched,
 * one per line.
 */
#include "desktop/help_viewer.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QStringList>
#include <QTextBrowser>

#include "platform/data_files.h"

namespace {

constexpr int kWindowWidth = 640; // the help window's first size, pixels
constexpr int kWindowHeight = 560;

void ReportMissingDocument(QWidget* parent) {
    QStringList folders;
    // Each folder is indented four spaces so the list stands apart from the message's text.
    for (const std::string& folder : DataFileFolders()) {
        folders << "    " + QString::fromStdString(folder);
    }
    QMessageBox::warning(parent, "Tidewell Help",
                         QString("The help document %1 could not be found.\n\n"
                                 "It was looked for in:\n%2")
                             .arg(HelpDocumentName, folders.join('\n')));
}

QWidget* OpenHelpWindow(const QString& path) {
    auto* browser = new QTextBrowser();
    // The window has no parent, so it deletes itself when closed; a pointer returned by ShowHelp
    // is invalid after that.
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->setWindowTitle("Tidewell Help");
    // Links in the document to outside pages open in the desktop's browser, not inside this
    // window.
    browser->setOpenExternalLinks(true);
    browser->setSource(QUrl::fromLocalFile(path));
    browser->resize(kWindowWidth, kWindowHeight);
    browser->show();
    return browser;
}

} // namespace

QWidget* ShowHelp(QWidget* parent, const std::function<bool(const QUrl&)>& openInBrowser) {
    const std::string path = FindDataFile(HelpDocumentName);
    // An empty path is FindDataFile's way of saying the document was not found.
    if (path.empty()) {
        ReportMissingDocument(parent);
        return nullptr;
    }
    const QString document = QString::fromStdString(path);
    const QUrl url = QUrl::fromLocalFile(document);
    const bool taken = openInBrowser ? openInBrowser(url) : QDesktopServices::openUrl(url);
    return taken ? nullptr : OpenHelpWindow(document);
}
