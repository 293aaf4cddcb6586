// The fixture for tests that run the real platform layer on the desktop's offscreen
// platform (QT_QPA_PLATFORM=offscreen, set when nothing else is chosen). It creates the
// desktop application once, answers message boxes with OK unless the test says otherwise
// (a shown box would wait for a user), and puts the layer back to its starting state after
// each test. CreateTestWindow gives a window whose procedure records every message it
// receives and then lets Respond (by default DefWindowProc) handle it. After the last test
// the application is ended, so that the desktop's libraries release what they hold.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/message_box.h"
#include "platform/platform_testing.h"
#include "platform/window.h"

// One message a test window received.
struct ReceivedMessage {
    HWND Window;
    unsigned Message;
    WPARAM WParam;
    LPARAM LParam;
};

class PlatformEnvironment : public ::testing::Environment {
  public:
    void TearDown() override { EndPlatformApplication(); }
};

inline ::testing::Environment* const kPlatformEnvironment =
    ::testing::AddGlobalTestEnvironment(new PlatformEnvironment);

class PlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsurePlatformApplication();
        AnswerMessageBoxesWith(IDOK);
        Current() = this;
    }

    void TearDown() override {
        ResetPlatformForTest();
        Current() = nullptr;
    }

    // A window of the test class, restored at (x, y) with the size given unless the style
    // has WS_MINIMIZE; not yet shown unless the style has WS_VISIBLE.
    HWND CreateTestWindow(unsigned long style = WS_SYSMENU | WS_MINIMIZEBOX, int x = 10, int y = 20,
                          int width = 300, int height = 200) {
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = &PlatformTest::Procedure;
        windowClass.lpszClassName = kClassName;
        RegisterClass(&windowClass);
        return CreateWindow(kClassName, "Test window", style, x, y, width, height, nullptr, nullptr,
                            nullptr, nullptr);
    }

    // The messages of one kind received so far, oldest first.
    std::vector<ReceivedMessage> ReceivedOf(unsigned message) const {
        std::vector<ReceivedMessage> found;
        std::copy_if(Received.begin(), Received.end(), std::back_inserter(found),
                     [message](const ReceivedMessage& m) { return m.Message == message; });
        return found;
    }

    int CountOf(unsigned message) const { return static_cast<int>(ReceivedOf(message).size()); }

    // Every message the test windows received, oldest first.
    std::vector<ReceivedMessage> Received;
    // Handles the messages after they are recorded; DefWindowProc when empty.
    std::function<LRESULT(HWND, unsigned, WPARAM, LPARAM)> Respond;

  private:
    static constexpr const char* kClassName = "PlatformTestWindow";

    static PlatformTest*& Current() {
        static PlatformTest* current = nullptr;
        return current;
    }

    static LRESULT Procedure(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
        PlatformTest* test = Current();
        test->Received.push_back({window, message, wParam, lParam});
        return test->Respond ? test->Respond(window, message, wParam, lParam)
                             : DefWindowProc(window, message, wParam, lParam);
    }
};
