// The Qt widget of each kind of template control: created at its place, with its caption,
// its look and how it takes the focus; and the text a control shows. Qt-side only.
#pragma once

#include <QString>

class QWidget;
struct DialogControl;
struct DialogBaseUnits;

// Creates the widget of control as a child of dialog, placed in pixels of the dialog's
// client area: a drop-down list's closed box is one line high and the template's height
// sets how many entries its opened list shows; an icon takes its picture's size.
QWidget* CreateControlWidget(const DialogControl& control, QWidget& dialog,
                             const DialogBaseUnits& units);

// The text the control shows: an edit's text, a list's selected entry, a caption.
QString ControlText(const QWidget& widget);
// Replaces the text of an edit or the caption of any other control but a list; false for a
// list (whose text is its selected entry).
bool SetControlText(QWidget& widget, const QString& text);

// The pixels the control's caption needs in its font, and the pixels the control leaves for
// it beside its check mark, picture or frame; both 0 for edits, lists and icons.
int CaptionWidth(const QWidget& widget);
int CaptionRoom(const QWidget& widget);

// Whether the widget is a group or raised frame (drawn behind the other controls).
bool IsFrameWidget(const QWidget& widget);
