// The desktop application the widget tests run in: made once, before the first test, on the
// platform the test environment chose (offscreen), and ended after the last.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

class DesktopApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "tidewell-tests";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QApplication>(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override { application_.reset(); }

  private:
    std::unique_ptr<QApplication> application_;
};

inline ::testing::Environment* const kDesktopApplication =
    ::testing::AddGlobalTestEnvironment(new DesktopApplicationEnvironment);
