// The pieces the program's dialogs are built of: the desktop's OK and Cancel buttons, framed
// groups, controls named so that a dialog's table of options finds them, and the warning
// that refuses a field.
#pragma once

#include <QString>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QRadioButton;
class QWidget;

// The caption of the program's message boxes.
inline constexpr const char* MessageCaption = "Tidewell";

// The desktop's OK and Cancel buttons, OK the default (Enter): OK calls the dialog's accept,
// which may refuse; Cancel rejects, as Escape and the close button on the frame do. A
// confirmText gives the OK button another caption.
QDialogButtonBox* MakeConfirmButtons(QDialog& dialog, const QString& confirmText = {});

// Tab goes through the controls in the order given, then back to the first; the OK and
// Cancel buttons of MakeConfirmButtons come at the end of it.
void SetTabOrder(std::initializer_list<QWidget*> controls, QDialogButtonBox& buttons);

// The program's logo with a text beside it in bold: the version line, a dialog's name.
QLayout* MakeHeading(const char* text);

// A framed group of controls with its caption ("" for none).
QGroupBox* MakeGroup(const char* caption);

// A group whose controls stand one under the other.
QGroupBox* MakeColumn(const char* caption, std::initializer_list<QWidget*> controls);

// A label; with a buddy, its mnemonic and a click on it go to that control.
QLabel* MakeLabel(const char* text, QWidget* buddy = nullptr);

// Controls with the object name a dialog's table and tests find them by.
QCheckBox* MakeCheck(const char* name, const char* caption);
QRadioButton* MakeRadio(const char* name, const char* caption);
QComboBox* MakeList(const char* name);
// An edit that takes at most maxLength characters; with digits set it is only as wide as
// that many digits need.
QLineEdit* MakeEdit(const char* name, int maxLength, int digits = 0);

// Tells the user what is wrong with the field (a warning over the dialog) and puts the focus
// on it with its text selected, ready to be typed over.
void RefuseField(QWidget& dialog, QLineEdit& field, const QString& message);
