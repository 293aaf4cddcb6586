// The drawing tests' QGuiApplication (the fonts need one): made before the first test, on
// the offscreen platform unless QT_QPA_PLATFORM names another, and ended after the last, so
// that what it holds is released before the process ends.
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

class GuiApplicationEnvironment : public testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        application_ = new QGuiApplication(argumentCount_, arguments_);
    }

    void TearDown() override {
        delete application_;
        application_ = nullptr;
    }

  private:
    int argumentCount_ = 1;
    char programName_[14] = "tests_drawing";
    char* arguments_[2] = {programName_, nullptr};
    QGuiApplication* application_ = nullptr;
};

[[maybe_unused]] testing::Environment* const Environment =
    testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);

} // namespace
