// Acting as the user on the modal dialogs the code under test opens. A modal dialog runs a
// loop of its own, so a test cannot act on it after opening it: it queues a script first,
// which runs inside the dialog's loop once the dialog is shown. A dialog still open when its
// script returns, or one that no script waits for, is rejected (as Escape would), so a test
// never waits for a user. Message boxes and greetings are answered with their default button
// and recorded.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "dialogs/greeting_dialog.h"

// A message box or greeting as it was shown.
struct ShownMessage {
    QString Title;
    QString Text;
};

class ModalScripts : public QObject {
  public:
    using Script = std::function<void(QDialog& dialog)>;

    ModalScripts() = default;
    ~ModalScripts() override {
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::instance()->removeEventFilter(this);
        }
    }
    ModalScripts(const ModalScripts&) = delete;
    ModalScripts& operator=(const ModalScripts&) = delete;

    // From now on acts on the dialogs of the application, which must exist.
    void Watch() { QCoreApplication::instance()->installEventFilter(this); }

    // Each dialog that opens takes the oldest script waiting.
    void ScriptNextDialog(Script script) { scripts_.push_back(std::move(script)); }

    // The message boxes and greetings shown since the last call, oldest first.
    std::vector<ShownMessage> TakeMessages() { return std::exchange(messages_, {}); }

    // How many dialogs opened with no script waiting for them.
    int UnscriptedDialogs() const { return unscripted_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || dialog == nullptr || !dialog->isWindow()) {
            return false;
        }
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            messages_.push_back({box->windowTitle(), box->text()});
            Later(box, [box] {
                QAbstractButton* answer = box->defaultButton();
                (answer != nullptr ? answer : box->buttons().value(0))->click();
            });
        } else if (qobject_cast<GreetingDialog*>(dialog) != nullptr) {
            messages_.push_back({dialog->windowTitle(),
                                 dialog->findChild<QLabel*>(QStringLiteral("text"))->text()});
            Later(dialog, [dialog] { dialog->accept(); });
        } else {
            Script script;
            if (scripts_.empty()) {
                ++unscripted_;
            } else {
                script = std::move(scripts_.front());
                scripts_.pop_front();
            }
            Later(dialog, [dialog, script] {
                if (script) {
                    script(*dialog);
                }
                if (dialog->isVisible()) {
                    dialog->reject();
                }
            });
        }
        return false;
    }

  private:
    // Runs action inside the modal loop that is about to start.
    static void Later(QObject* context, std::function<void()> action) {
        QTimer::singleShot(0, context, std::move(action));
    }

    std::deque<Script> scripts_;
    std::vector<ShownMessage> messages_;
    int unscripted_ = 0;
};
