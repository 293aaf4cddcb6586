// Implements dialog_controls.h. Check boxes and radio buttons draw their check mark without
// Qt's exclusivity: the dialog manager keeps a radio group's one set button itself. Push
// buttons never become the default on their own (only BS_DEFPUSHBUTTON makes one), so
// Enter always clicks the template's default button.
#include "platform/qt/dialog_controls.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <iterator>
#include <strings.h>

#include "platform/dialog_template.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/dialog_pictures.h"
#include "platform/qt/dialog_units.h"
#include "resources/app_icon.h"

namespace {

// The height of a drop-down list's closed box, dialog units: one line of text in a frame,
// as high as a framed edit.
constexpr int kClosedListHeight = 12;
// How far a frame's caption stands in from the frame's left and right edges, dialog units.
constexpr int kFrameCaptionIndent = 1;
// The gap between a push button's picture and its text, pixels.
constexpr int kButtonPictureGap = 4;
// The texts beside the bitmap buttons' pictures.
constexpr char kOkButtonText[] = "OK";
constexpr char kCancelButtonText[] = "Cancel";

// Grey on the top and left edges with white on the bottom and right makes a frame look sunken;
// swapping the two colours makes it look raised.
const QColor kShadow(128, 128, 128);
const QColor kHighlight(255, 255, 255);

// A sunken or raised frame, with its caption (when not empty) on its top edge.
class FrameWidget : public QWidget {
  public:
    // captionIndent is already in pixels, so callers convert it from dialog units first.
    FrameWidget(QWidget& parent, const QString& caption, bool raised, int captionIndent)
        : QWidget(&parent), caption_(caption), raised_(raised), captionIndent_(captionIndent) {}

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption) {
        caption_ = caption;
        update();
    }
    // This is the frame's width less the indent at each side; for example, a 100-pixel frame with
    // a 2-pixel indent leaves 96 pixels.
    int CaptionRoom() const { return width() - 2 * captionIndent_; }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        // With a caption, the top line runs through the middle of the caption's text line, so the
        // caption sits on the edge; for example, a 14-pixel line puts the top edge at 7.
        const int top = caption_.isEmpty() ? 0 : fontMetrics().height() / 2;
        const int right = width() - 1;
        const int bottom = height() - 1;
        const QColor& topLeft = raised_ ? kHighlight : kShadow;
        const QColor& bottomRight = raised_ ? kShadow : kHighlight;
        painter.setPen(topLeft);
        // The top and left lines stop one pixel short, and the bottom and right lines start one
        // pixel in, so the two colours never paint the same pixel.
        painter.drawLine(0, top, right - 1, top);
        painter.drawLine(0, top, 0, bottom - 1);
        painter.setPen(bottomRight);
        painter.drawLine(1, bottom, right, bottom);
        painter.drawLine(right, top + 1, right, bottom);
        if (!caption_.isEmpty()) {
            const int textWidth = fontMetrics().horizontalAdvance(caption_);
            const QRect textBox(captionIndent_, 0, textWidth, fontMetrics().height());
            // Painting the window background behind the caption blanks the part of the top line
            // that would otherwise run through its text.
            painter.fillRect(textBox, palette().window());
            painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                           QPalette::WindowText));
            painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, caption_);
        }
    }

  private:
    QString caption_;
    bool raised_;
    int captionIndent_;
};

// What each kind of control is made of.
QWidget* CreateEdit(const DialogControl& control, QWidget& dialog, const DialogBaseUnits&) {
    auto* edit = new QLineEdit(AnsiToUnicode(control.Caption), &dialog);
    // The edit gets a frame only when the template gives it WS_BORDER.
    edit->setFrame((control.Style & WS_BORDER) != 0);
    return edit;
}

QWidget* CreateDropDownList(const DialogControl& control, QWidget& dialog,
                            const DialogBaseUnits& units) {
    auto* list = new QComboBox(&dialog);
    // The template's height covers the closed box plus the opened list. The list's share in
    // pixels, divided by one line's height, gives the entries to show; for example, 96 pixels of
    // 16-pixel lines shows 6. When the height is at most the closed box, the share is zero or
    // negative, and the max keeps one entry.
    const int droppedHeight = VerticalPixels(control.Height - kClosedListHeight, units);
    list->setMaxVisibleItems(std::max(1, droppedHeight / list->fontMetrics().height()));
    // The scroll bar shows even when every entry fits.
    if ((control.Style & CBS_DISABLENOSCROLL) != 0) {
        list->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    return list;
}

QWidget* CreateCheckBox(const DialogControl& control, QWidget& dialog, const DialogBaseUnits&) {
    return new QCheckBox(AnsiToUnicode(control.Caption), &dialog);
}

QWidget* CreateRadioButton(const DialogControl& control, QWidget& dialog, const DialogBaseUnits&) {
    auto* radio = new QRadioButton(AnsiToUnicode(control.Caption), &dialog);
    // Qt makes auto-exclusive radio buttons of one parent into a single group, which would merge a
    // dialog's separate template groups.
    radio->setAutoExclusive(false);
    return radio;
}

QPushButton* NewPushButton(const DialogControl& control, const QString& text, QWidget& dialog) {
    auto* button = new QPushButton(text, &dialog);
    button->setAutoDefault(false);
    // Only the template's style chooses the default button; no button claims it when it takes the
    // focus.
    button->setDefault((control.Style & BS_DEFPUSHBUTTON) != 0);
    return button;
}

QWidget* CreatePushButton(const DialogControl& control, QWidget& dialog, const DialogBaseUnits&) {
    return NewPushButton(control, AnsiToUnicode(control.Caption), dialog);
}

// A push button with a picture, a square as high as a line of its text, before its text.
QWidget* NewBitmapButton(const DialogControl& control, const char* text,
                         QPixmap (*picture)(int side), QWidget& dialog) {
    QPushButton* button = NewPushButton(control, QString::fromLatin1(text), dialog);
    // The picture's square side equals a line of the button's text, so the picture matches the
    // caption's height.
    const int side = button->fontMetrics().height();
    button->setIcon(QIcon(picture(side)));
    button->setIconSize(QSize(side, side));
    return button;
}

QWidget* CreateBitmapOkButton(const DialogControl& control, QWidget& dialog,
                              const DialogBaseUnits&) {
    return NewBitmapButton(control, kOkButtonText, OkTickPixmap, dialog);
}

QWidget* CreateBitmapCancelButton(const DialogControl& control, QWidget& dialog,
                                  const DialogBaseUnits&) {
    return NewBitmapButton(control, kCancelButtonText, CancelCrossPixmap, dialog);
}

QLabel* NewLabel(const DialogControl& control, QWidget& dialog, Qt::Alignment alignment) {
    auto* label = new QLabel(AnsiToUnicode(control.Caption), &dialog);
    // Plain text keeps a caption from being read as rich text. The top alignment starts the text
    // at the top of its template box.
    label->setAlignment(alignment | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget* CreateLabel(const DialogControl& control, QWidget& dialog, const DialogBaseUnits&) {
    return NewLabel(control, dialog, Qt::AlignLeft);
}

QWidget* CreateCentredLabel(const DialogControl& control, QWidget& dialog, const DialogBaseUnits&) {
    return NewLabel(control, dialog, Qt::AlignHCenter);
}

QWidget* CreateGroupFrame(const DialogControl& control, QWidget& dialog,
                          const DialogBaseUnits& units) {
    // The false argument asks for a sunken frame.
    return new FrameWidget(dialog, AnsiToUnicode(control.Caption), false,
                           HorizontalPixels(kFrameCaptionIndent, units));
}

QWidget* CreateRaisedFrame(const DialogControl& control, QWidget& dialog,
                           const DialogBaseUnits& units) {
    return new FrameWidget(dialog, AnsiToUnicode(control.Caption), true,
                           HorizontalPixels(kFrameCaptionIndent, units));
}

// The icon named by the caption; the application icon is the program's only one.
QWidget* CreateIcon(const DialogControl& control, QWidget& dialog, const DialogBaseUnits&) {
    auto* icon = new QLabel(&dialog);
    // A null caption, or any name other than the application icon's (compared without regard to
    // case), leaves an empty label with no picture.
    if (control.Caption != nullptr && strcasecmp(control.Caption, AppIconName) == 0) {
        icon->setPixmap(AppIconPixmap());
    }
    return icon;
}

// One row of kLooks: the function that builds a kind's widget, and whether the user can act on it.
struct ControlLook {
    ControlKind Kind;
    QWidget* (*Create)(const DialogControl& control, QWidget& dialog, const DialogBaseUnits& units);
    bool TakesFocus; // the user can act on it: Tab stops at it with WS_TABSTOP
};

// The rows follow the order of ControlKind, because LookOf indexes the table by the kind's value.
// A new kind needs its row at the same position, or the static_assert below fails.
constexpr ControlLook kLooks[] = {
    {ControlKind::Edit, CreateEdit, true},
    {ControlKind::DropDownList, CreateDropDownList, true},
    {ControlKind::CheckBox, CreateCheckBox, true},
    {ControlKind::RadioButton, CreateRadioButton, true},
    {ControlKind::PushButton, CreatePushButton, true},
    {ControlKind::BitmapOkButton, CreateBitmapOkButton, true},
    {ControlKind::BitmapCancelButton, CreateBitmapCancelButton, true},
    {ControlKind::Label, CreateLabel, false},
    {ControlKind::CentredLabel, CreateCentredLabel, false},
    {ControlKind::CustomStaticText, CreateLabel, false},
    {ControlKind::GroupFrame, CreateGroupFrame, false},
    {ControlKind::RaisedFrame, CreateRaisedFrame, false},
    {ControlKind::Icon, CreateIcon, false},
};

// The table is indexed by the kind.
constexpr bool LooksInKindOrder() {
    for (std::size_t index = 0; index < std::size(kLooks); ++index) {
        if (static_cast<std::size_t>(kLooks[index].Kind) != index) {
            return false;
        }
    }
    return true;
}
static_assert(LooksInKindOrder());

const ControlLook& LookOf(ControlKind kind) {
    return kLooks[static_cast<std::size_t>(kind)];
}

// StrongFocus lets both Tab and a click give the focus. ClickFocus takes it only from a click, so
// Tab passes the control by.
Qt::FocusPolicy FocusPolicyOf(const DialogControl& control, const ControlLook& look) {
    if (!look.TakesFocus) {
        return Qt::NoFocus;
    }
    return (control.Style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus;
}

QRect PlaceOf(const DialogControl& control, const QWidget& widget, const DialogBaseUnits& units) {
    // A drop-down list's widget is only its closed box, capped at one line. For example, a
    // template height of 60 gives 12, while 10 stays 10.
    const bool closedList = control.Kind == ControlKind::DropDownList;
    const int height =
        closedList ? std::min<int>(control.Height, kClosedListHeight) : control.Height;
    QRect box = PixelBox(control.X, control.Y, control.Width, height, units);
    // An icon's place keeps the template's corner but takes the label's size hint. That hint is
    // its picture's size, or an empty label's hint when it has no picture.
    if (control.Kind == ControlKind::Icon) {
        box.setSize(widget.sizeHint());
    }
    return box;
}

// The button's style option, as the button itself would fill it to draw.
QStyleOptionButton ButtonOption(const QAbstractButton& button) {
    // initFrom copies the button's state, palette, font metrics, direction and rectangle. The text
    // and picture fields are filled in by hand.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    return option;
}

int ButtonPictureWidth(const QAbstractButton& button) {
    // For example, a 16-pixel picture plus the 4-pixel gap gives 20; a button without a picture
    // gives 0.
    return button.icon().isNull() ? 0 : button.iconSize().width() + kButtonPictureGap;
}

} // namespace

QWidget* CreateControlWidget(const DialogControl& control, QWidget& dialog,
                             const DialogBaseUnits& units) {
    // The geometry is set only after the widget exists, because an icon's size comes from the
    // created widget's size hint.
    const ControlLook& look = LookOf(control.Kind);
    QWidget* widget = look.Create(control, dialog, units);
    widget->setFocusPolicy(FocusPolicyOf(control, look));
    widget->setGeometry(PlaceOf(control, *widget, units));
    return widget;
}

// The Qt classes are tested with qobject_cast. FrameWidget declares no meta-object of its own, so
// it is found with dynamic_cast.
QString ControlText(const QWidget& widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        return edit->text();
    }
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        return list->currentText();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* frame = dynamic_cast<const FrameWidget*>(&widget)) {
        return frame->Caption();
    }
    return {};
}

// A combo box matches none of the branches, so it returns false. An icon is a QLabel and takes the
// text like any label.
bool SetControlText(QWidget& widget, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        edit->setText(text);
        edit->setCursorPosition(0); // the text shows from its start, as a Windows edit's
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(text);
    } else if (auto* frame = dynamic_cast<FrameWidget*>(&widget)) {
        frame->SetCaption(text);
    } else {
        return false;
    }
    return true;
}

int CaptionWidth(const QWidget& widget) {
    // Edits and lists show their contents, not a caption, so they have no caption width.
    if (qobject_cast<const QLineEdit*>(&widget) != nullptr ||
        qobject_cast<const QComboBox*>(&widget) != nullptr) {
        return 0;
    }
    const int textWidth = widget.fontMetrics().horizontalAdvance(ControlText(widget));
    // A push button's need includes its picture and gap; for example, 16 + 4 + 30 pixels of text
    // gives 50.
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        return ButtonPictureWidth(*button) + textWidth;
    }
    return textWidth;
}

int CaptionRoom(const QWidget& widget) {
    const QStyle& style = *widget.style();
    if (const auto* check = qobject_cast<const QCheckBox*>(&widget)) {
        const QStyleOptionButton option = ButtonOption(*check);
        // The style computes the contents rectangle from an option filled as the button fills it
        // for drawing, so the room matches what is drawn beside the check mark.
        return style.subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
        const QStyleOptionButton option = ButtonOption(*radio);
        return style.subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        const QStyleOptionButton option = ButtonOption(*button);
        return style.subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    if (const auto* frame = dynamic_cast<const FrameWidget*>(&widget)) {
        return frame->CaptionRoom();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        // A label showing a picture is an icon, which has no caption room. Any other label offers
        // its whole contents width.
        return label->pixmap().isNull() ? label->contentsRect().width() : 0;
    }
    return 0;
}

bool IsFrameWidget(const QWidget& widget) {
    return dynamic_cast<const FrameWidget*>(&widget) != nullptr;
}
