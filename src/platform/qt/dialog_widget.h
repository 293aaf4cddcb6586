// The desktop window of a dialog: a modal QDialog with a title bar (the dialog's caption) and
// a close button, in the fixed palette of the dialog class (grey, black text) in light and
// dark desktop themes alike, whose keys and close button follow the dialog manager's rules instead
// of Qt's: they tell the procedure, and only EndDialog hides it. Qt-side only.
#pragma once

#include <QDialog>

struct OpenDialog;

class DialogWidget : public QDialog {
  public:
    explicit DialogWidget(OpenDialog& dialog);

    // Ends the dialog's modal loop (EndDialog was called).
    void Finish();

    // Neither Escape nor anything else of Qt's rejects the dialog.
    void reject() override;

  protected:
    // Escape sends IDCANCEL to the procedure; Enter clicks the focused push button (so that
    // Enter on Cancel cancels), or the default button when no push button has the focus.
    void keyPressEvent(QKeyEvent* event) override;
    // The desktop's close button sends IDCANCEL to the procedure, as Escape does.
    void closeEvent(QCloseEvent* event) override;

  private:
    OpenDialog& dialog_;
};
