/*
 * Records MessageBox, MessageBeep and SetWindowText calls instead of showing them, appending each
 * to one shared record that RecordedCalls returns and ResetRecordedPlatformCalls empties.
 */
#include "doubles/platform_calls.h"

#include "platform/message_box.h"
#include "platform/window_text.h"

RecordedPlatformCalls& RecordedCalls() {
    // Built on first use, so the record exists before any call reaches it.
    static RecordedPlatformCalls calls;
    return calls;
}

void ResetRecordedPlatformCalls() {
    RecordedCalls() = RecordedPlatformCalls{};
}

// Always answers IDOK, as if the user pressed OK.
int MessageBox(HWND owner, const char* text, const char* caption, unsigned type) {
    RecordedCalls().MessageBoxes.push_back({owner, text, caption, type});
    return IDOK;
}

void MessageBeep(unsigned type) {
    RecordedCalls().Beeps.push_back(type);
}

void SetWindowText(HWND /*window*/, const char* text) {
    RecordedCalls().WindowTexts.push_back(text);
}
