// Implements message_box.h with QMessageBox, and the message-box hooks of
// platform_testing.h.
#include "platform/message_box.h"

#include <QMessageBox>
#include <optional>
#include <utility>
#include <vector>

#include "platform/platform_testing.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/desktop_requests.h"
#include "platform/qt/message_box_dialog.h"
#include "platform/qt/modal_dialog.h"
#include "platform/qt/platform_reset.h"

namespace {

// This is test-hook state shared by every function here. While Answer is set, ShowMessageBox
// records each box and returns Answer instead of showing anything.
struct MessageBoxState {
    std::optional<int> Answer; // set: boxes are answered with it instead of shown
    std::vector<MessageBoxRecord> Recorded;
};

// Built on first use. ResetMessageBoxes replaces the whole object, so clearing it needs no
// per-field code.
MessageBoxState& Boxes() {
    static MessageBoxState state;
    return state;
}

// The low nibble of the type picks the button set and the next nibble picks the icon. Each group
// is compared whole after masking.
constexpr unsigned kButtonsMask = 0x000F;
constexpr unsigned kIconMask = 0x00F0;

struct IconChoice {
    unsigned Flag;
    QMessageBox::Icon Icon;
};
constexpr IconChoice kIcons[] = {{MB_ICONHAND, QMessageBox::Critical},
                                 {MB_ICONQUESTION, QMessageBox::Question},
                                 {MB_ICONEXCLAMATION, QMessageBox::Warning},
                                 {MB_ICONINFORMATION, QMessageBox::Information}};

struct ButtonAnswer {
    QMessageBox::StandardButton Button;
    int Result;
};
constexpr ButtonAnswer kAnswers[] = {{QMessageBox::Ok, IDOK},
                                     {QMessageBox::Cancel, IDCANCEL},
                                     {QMessageBox::Yes, IDYES},
                                     {QMessageBox::No, IDNO}};

// The icon nibble must equal one of the four flags exactly. Zero, or any other value, gives no
// icon.
QMessageBox::Icon IconFor(unsigned type) {
    for (const IconChoice& choice : kIcons) {
        if ((type & kIconMask) == choice.Flag) {
            return choice.Icon;
        }
    }
    return QMessageBox::NoIcon;
}

// Only OKCANCEL and YESNO are mapped. Every other button value, including zero, shows a lone OK.
QMessageBox::StandardButtons ButtonsFor(unsigned type) {
    switch (type & kButtonsMask) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

// The button a box closed some other way counts as: Cancel, No, or the only button OK.
int AnswerFor(int button, unsigned type) {
    // Known buttons map directly. Any other value, such as one from a box closed without pressing
    // a button, falls back to the set's refusing answer.
    for (const ButtonAnswer& answer : kAnswers) {
        if (answer.Button == button) {
            return answer.Result;
        }
    }
    switch (type & kButtonsMask) {
    case MB_OKCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

} // namespace

// In test mode the texts are turned back into ANSI, so a record matches what MessageBox was given.
int ShowMessageBox(HWND owner, const QString& text, const QString& caption, unsigned type) {
    auto& boxes = Boxes();
    if (boxes.Answer) {
        boxes.Recorded.push_back({owner, UnicodeToAnsi(text), UnicodeToAnsi(caption), type});
        return *boxes.Answer;
    }
    // ModalOwnerFor may return null, and then the box stands on its own.
    QMessageBox box(IconFor(type), caption, text, ButtonsFor(type), ModalOwnerFor(owner));
    // MB_SYSTEMMODAL only keeps the box above other windows.
    if ((type & MB_SYSTEMMODAL) != 0) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    // RunModalDialog keeps the program's timers and posted messages running while the box waits.
    return AnswerFor(RunModalDialog(box), type);
}

int MessageBox(HWND owner, const char* text, const char* caption, unsigned type) {
    return ShowMessageBox(owner, AnsiToUnicode(text), AnsiToUnicode(caption), type);
}

// The type is ignored, so every kind of beep sounds the same.
void MessageBeep(unsigned /*type*/) {
    BeepOnDesktop();
}

// Zero turns the hook off and real boxes show again. For example, AnswerMessageBoxesWith(IDYES)
// makes every box return IDYES without showing.
void AnswerMessageBoxesWith(int button) {
    Boxes().Answer = button == 0 ? std::nullopt : std::optional<int>(button);
}

// The list is moved out and left empty, so each record is returned once.
std::vector<MessageBoxRecord> TakeMessageBoxes() {
    return std::exchange(Boxes().Recorded, {});
}

// Clears both the answer and the records.
void ResetMessageBoxes() {
    Boxes() = MessageBoxState{};
}
