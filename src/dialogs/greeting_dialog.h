// The greeting of a first run or of an upgrade: the program's logo beside the text, and an
// OK button. Closing it in any way goes on alike.
#pragma once

#include <QDialog>

class GreetingDialog : public QDialog {
    Q_OBJECT

  public:
    // text: its lines separated by '\n'.
    GreetingDialog(const QString& title, const QString& text, QWidget* parent = nullptr);
};
