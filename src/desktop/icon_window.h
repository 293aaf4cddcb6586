// The icon on the desktop: a frameless window shaped to the Moon picture's painted pixels
// and the title's box beneath it. It is dragged with the left button, opens the page on a
// double click and the applet's menu on a right click (or Alt+Space). Its place is the
// picture's top-left corner, kept as the user left it through every showing and hiding;
// the title's box, which may be wider than the picture, slides beneath it without moving it.
#pragma once

#include <QImage>
#include <QMenu>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <QWidget>

#include "platform/qt/icon_layout.h"

class IconWindow : public QWidget {
    Q_OBJECT

  public:
    explicit IconWindow(QMenu* menu);

    // The picture (36 x 36 logical pixels at its own pixel ratio) and the title beneath.
    void SetPicture(const QImage& picture);
    void SetTitle(const QString& title);

    // Puts the picture's top-left corner at wanted (screen pixels), or as near as keeps the
    // picture and its title on the screen.
    void PlaceAt(QPoint wanted);

    // Where the picture's top-left corner stands, screen pixels.
    QPoint PicturePosition() const { return layout_.Picture.topLeft(); }

    // The part of the window that shows (the X shape), in window pixels.
    const QRegion& Shape() const { return shape_; }

  signals:
    void PageRequested();
    // The user dragged the picture to a new place (its top-left corner, screen pixels).
    void Moved(QPoint picturePosition);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QSize TitleBoxSize() const;
    QRect Area() const { return layout_.Picture.united(layout_.TitleBox); } // screen pixels
    void Lay(QPoint wanted);
    void UpdateShape();

    QMenu* menu_;
    QImage picture_;
    QString title_;
    IconLayout layout_;
    QRegion shape_;
    QPoint pressPosition_;        // screen pixels where the left button went down
    QPoint pressPicturePosition_; // the picture's place then
    bool pressed_ = false;
    bool dragging_ = false;
};
