/*
 * Factory functions build the common pieces of the program's Qt dialogs: an OK/Cancel box wired to
 * a dialog, tab order, a logo heading, framed groups, labels and named controls, and a
 * field-refusing warning. Each widget is created with `new` and no parent, so it is owned by
 * whatever layout or widget the caller adds it to. Controls get object names, so code can look
 * them up with `findChild`. MakeConfirmButtons should be called before SetTabOrder, which ends the
 * chain at that box's OK and Cancel buttons.
 */
#include "dialogs/dialog_parts.h"

#include "dialogs/app_logo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

// An empty confirmText keeps the standard OK caption. Because `accepted` goes to
// `QDialog::accept`, a dialog that overrides `accept` decides whether OK really closes it.
QDialogButtonBox* MakeConfirmButtons(QDialog& dialog, const QString& confirmText) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttons"));
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    if (!confirmText.isEmpty()) {
        ok->setText(confirmText);
    }
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

void SetTabOrder(std::initializer_list<QWidget*> controls, QDialogButtonBox& buttons) {
    QWidget* previous = nullptr;
    // Links each widget after the one before it; the first has nothing before it. For example,
    // controls {a, b} give the chain a, b, OK, Cancel.
    const auto follow = [&previous](QWidget* next) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    };
    for (QWidget* control : controls) {
        follow(control);
    }
    follow(buttons.button(QDialogButtonBox::Ok));
    follow(buttons.button(QDialogButtonBox::Cancel));
}

QLayout* MakeHeading(const char* text) {
    auto* row = new QHBoxLayout;
    row->addWidget(new AppLogo(32));
    auto* heading = new QLabel(QString::fromUtf8(text));
    heading->setObjectName(QStringLiteral("heading"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    // Stretch factor 1 gives the label all the width the logo leaves, with the text centred in it.
    row->addWidget(heading, 1, Qt::AlignCenter);
    return row;
}

QGroupBox* MakeGroup(const char* caption) {
    return new QGroupBox(QString::fromUtf8(caption));
}

QGroupBox* MakeColumn(const char* caption, std::initializer_list<QWidget*> controls) {
    QGroupBox* group = MakeGroup(caption);
    auto* column = new QVBoxLayout(group);
    for (QWidget* control : controls) {
        column->addWidget(control);
    }
    // The trailing stretch keeps the controls packed at the top when the group is taller than they
    // need.
    column->addStretch();
    return group;
}

QLabel* MakeLabel(const char* text, QWidget* buddy) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setBuddy(buddy);
    return label;
}

QCheckBox* MakeCheck(const char* name, const char* caption) {
    auto* check = new QCheckBox(QString::fromUtf8(caption));
    check->setObjectName(QString::fromUtf8(name));
    return check;
}

QRadioButton* MakeRadio(const char* name, const char* caption) {
    auto* radio = new QRadioButton(QString::fromUtf8(caption));
    radio->setObjectName(QString::fromUtf8(name));
    return radio;
}

QComboBox* MakeList(const char* name) {
    auto* list = new QComboBox;
    list->setObjectName(QString::fromUtf8(name));
    return list;
}

QLineEdit* MakeEdit(const char* name, int maxLength, int digits) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromUtf8(name));
    edit->setMaxLength(maxLength);
    // With digits at zero or below, the edit keeps the width its layout gives it.
    if (digits > 0) {
        // The digits and the frame around them, in the edit's own font and style.
        QStyleOptionFrame frame;
        frame.initFrom(edit);
        // Measures one more zero than digits in the edit's own font; for example, digits 4
        // measures "00000". `sizeFromContents` then adds the style's frame and margins, and the
        // fixed width keeps layouts from stretching the edit.
        const QSize text(edit->fontMetrics().horizontalAdvance(QString(digits + 1, u'0')),
                         edit->fontMetrics().height());
        edit->setFixedWidth(
            edit->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, edit).width());
    }
    return edit;
}

void RefuseField(QWidget& dialog, QLineEdit& field, const QString& message) {
    // `QMessageBox::warning` is modal, so the focus and selection below are set only after the
    // user closes it; typing then replaces the whole text.
    QMessageBox::warning(&dialog, QString::fromUtf8(MessageCaption), message);
    field.setFocus(Qt::OtherFocusReason);
    field.selectAll();
}
