// Test doubles for the platform calls the logic makes: every call is recorded so that a
// test can check what the user would have seen or heard.
#pragma once

#include <string>
#include <vector>

#include "platform/handles.h"

struct RecordedMessageBox {
    HWND Owner;
    std::string Text;
    std::string Caption;
    unsigned Type;
};

struct RecordedPlatformCalls {
    std::vector<RecordedMessageBox> MessageBoxes;
    std::vector<unsigned> Beeps;
    std::vector<std::string> WindowTexts;
};

// The calls recorded since the last ResetRecordedPlatformCalls.
RecordedPlatformCalls& RecordedCalls();
void ResetRecordedPlatformCalls();
