// Message boxes: answered through the test hook, and shown as a modal Qt message box that
// keeps the program's timers ticking.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/message_box.h"
#include "platform/timer.h"
#include "qt_support/platform_test.h"

namespace {

class MessageBoxTest : public PlatformTest {};

TEST_F(MessageBoxTest, AnAnsweredBoxIsRecordedAsTheProgramWroteIt) {
    HWND owner = CreateTestWindow();
    // Every later MessageBox returns IDYES without being shown, even the MB_OK box, whose buttons
    // do not include Yes.
    AnswerMessageBoxesWith(IDYES);
    EXPECT_EQ(
        MessageBox(owner, "Location saved\r    40\xB0 N", "Tidewell", MB_YESNO | MB_ICONQUESTION),
        IDYES);
    EXPECT_EQ(MessageBox(nullptr, "Second", "Tidewell", MB_OK), IDYES);
    // Returns the recorded boxes in call order and empties the record, so the second call finds
    // none.
    const std::vector<MessageBoxRecord> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Owner, owner);
    // The text is recorded as raw bytes, with the carriage return and the 0xB0 byte unchanged.
    EXPECT_EQ(boxes[0].Text, "Location saved\r    40\xB0 N");
    EXPECT_EQ(boxes[0].Caption, "Tidewell");
    EXPECT_EQ(boxes[0].Type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(boxes[1].Owner, nullptr);
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

TEST_F(MessageBoxTest, AShownBoxSpeaksUnicodeAndAnswersWithTheButtonPressed) {
    HWND owner = CreateTestWindow(WS_SYSMENU | WS_VISIBLE);
    ASSERT_NE(SetTimer(owner, 1, 10, nullptr), 0u);
    // An answer of 0 lets the box really be shown.
    AnswerMessageBoxesWith(0);
    // These are static because the captureless lambda below can write to them but not to locals.
    static QString shownText;
    static QString shownCaption;
    static bool hadQuestionIcon = false;
    // Runs inside the box's own modal loop: it reads the active modal box, then clicks No to close
    // it.
    QTimer::singleShot(150, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        shownCaption = box->windowTitle();
        hadQuestionIcon = box->icon() == QMessageBox::Question;
        box->button(QMessageBox::No)->click();
    });
    const int answer = MessageBox(owner, "Alt: 12\xB0", "Tidewell", MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(shownText, QString::fromUtf8("Alt: 12°"));
    EXPECT_EQ(shownCaption, "Tidewell");
    EXPECT_TRUE(hadQuestionIcon);
    // During the 150 ms the box was open, the 10 ms timer must have been delivered at least twice.
    EXPECT_GE(CountOf(WM_TIMER), 2); // the timer went on behind the box
    // A box that was shown is not recorded.
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

TEST_F(MessageBoxTest, MessageBeepAsksTheDesktopForItsBeep) {
    // Clears earlier requests so that exactly one beep is counted.
    TakeDesktopRequests();
    MessageBeep(0);
    EXPECT_EQ(TakeDesktopRequests().Beeps, 1);
}

} // namespace
