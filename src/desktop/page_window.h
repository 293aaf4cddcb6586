// The page of Sun and Moon information: an ordinary top-level window with a title bar,
// never smaller than its lines, painted whole on every paint. Minimizing or closing it with
// the window manager's controls takes the applet back to its icon; leaving the maximized
// state returns it to the size of its lines.
#pragma once

#include <QMenu>
#include <QWidget>

#include "desktop/applet_records.h"

class PageWindow : public QWidget {
    Q_OBJECT

  public:
    PageWindow(const AppletRecords& records, QMenu* menu);

    // Makes the lines' size the minimum and grows the window about its centre to it where
    // it is smaller (not while maximized).
    void FitToLines();

  signals:
    // The window manager minimized or closed the page.
    void IconRequested();
    // The page was moved or resized by the user or the window manager.
    void PlaceChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    const AppletRecords& records_;
    QMenu* menu_;
};
