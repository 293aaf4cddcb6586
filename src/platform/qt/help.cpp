// Implements help.h: the help document in the desktop's browser.
#include "platform/help.h"

#include <QFileInfo>
#include <QStringList>

#include "platform/data_files.h"
#include "platform/message_box.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/desktop_requests.h"
#include "platform/qt/message_box_dialog.h"

namespace {

// "NAME.HLP" is shipped as "name-help.html".
QString HelpDocumentName(const QString& helpFile) {
    // completeBaseName drops only the last suffix and any folders, so "GAME.HLP" gives
    // "game-help.html" and "a.b.hlp" gives "a.b-help.html".
    return QFileInfo(helpFile).completeBaseName().toLower() + "-help.html";
}

// Each folder that was searched is listed, indented four spaces, one per line, so the user can see
// where the document should go.
void ReportMissingDocument(HWND window, const QString& document) {
    QStringList folders;
    for (const std::string& folder : DataFileFolders()) {
        folders << "    " + QString::fromStdString(folder);
    }
    const QString text = QString("The help document %1 could not be found.\n\n"
                                 "It was looked for in:\n%2")
                             .arg(document, folders.join('\n'));
    ShowMessageBox(window, text, "Help", MB_OK | MB_ICONEXCLAMATION);
}

// The desktop turned the document down, as when no web browser is installed: the user can
// still open it by hand.
void ReportUnopenedDocument(HWND window, const std::string& path) {
    const QString text = QString("The help could not be shown: no web browser was found to "
                                 "open it.\n\nThe help document is:\n    %1\n\n"
                                 "Open this file in a web browser to read the help.")
                             .arg(QString::fromStdString(path));
    ShowMessageBox(window, text, "Help", MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

// Only HELP_INDEX opens anything. HELP_QUIT succeeds because there is nothing to close; any other
// command, or a null file name, fails without showing a box.
bool WinHelp(HWND window, const char* helpFile, unsigned command, unsigned long /*data*/) {
    if (command == HELP_QUIT) {
        return true;
    }
    if (command != HELP_INDEX || helpFile == nullptr) {
        return false;
    }
    const QString document = HelpDocumentName(AnsiToUnicode(helpFile));
    // An empty path means the document is in none of the data folders.
    const std::string path = FindDataFile(document.toStdString());
    if (path.empty()) {
        ReportMissingDocument(window, document);
        return false;
    }
    // Both failures show a box and still return false, so the caller learns that no help appeared.
    if (!OpenDocumentOnDesktop(path)) {
        ReportUnopenedDocument(window, path);
        return false;
    }
    return true;
}
