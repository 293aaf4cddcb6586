// The help: the shipped HTML document "tidewell-help.html" (a data file) in the desktop's
// web browser, or where no browser takes it, in a small window of the program's own. A
// document that cannot be found is told in a message box that says where it was looked for.
#pragma once

#include <QUrl>
#include <functional>

class QWidget;

inline constexpr const char* HelpDocumentName = "tidewell-help.html";

// Shows the help document over parent. openInBrowser hands a URL to the desktop (Qt's
// QDesktopServices::openUrl unless a test gives another) and says whether it was taken.
// Returns the program's own help window when it opened one (deleted when closed), else null.
QWidget* ShowHelp(QWidget* parent, const std::function<bool(const QUrl&)>& openInBrowser = nullptr);
