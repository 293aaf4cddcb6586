// How the dialogs look, apart from what they store: titles that name them, the tab order of
// their controls, text that reads well in a dark desktop theme, and the logo drawn sharp at
// a device pixel ratio of 2. With TIDEWELL_DIALOG_PICTURES naming a folder, the tests also
// save each dialog's picture there, as the user sees it, for the documentation.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/app_logo.h"
#include "dialogs/clock_options_dialog.h"
#include "dialogs/general_options_dialog.h"
#include "dialogs/greeting_dialog.h"
#include "dialogs/location_dialog.h"
#include "dialogs/notifications_dialog.h"
#include "qt_support/dialog_actions.h"
#include "qt_support/platform_test.h"
#include "settings/settings_file.h"

namespace {

Options DefaultOptions() {
    Settings settings{};
    ObserverLocation location{};
    LoadSettings(settings, location, "/nonexistent/TIDEWELL.INI");
    return DecodeOptions(settings);
}

DesktopOptions DefaultDesktopOptions() {
    DesktopOptions options{};
    LoadDesktopOptions(options, "/nonexistent/TIDEWELL.INI");
    return options;
}

struct DialogCase {
    const char* Name; // also the picture's file name
    std::function<std::unique_ptr<QDialog>()> Make;
    const char* Title;
    std::vector<std::string> TabOrder; // from the first control round to it again
};

void PrintTo(const DialogCase& row, std::ostream* out) {
    *out << row.Name;
}

const DialogCase kDialogs[] = {
    {"general-options",
     [] { return std::make_unique<GeneralOptionsDialog>(DefaultOptions()); },
     "About Tidewell and General Options",
     {"iconTitle", "halfHour", "timeZone", "summerTime", "bigMoon", "lightWhite", "lightLightGray",
      "darkBlack", "darkDarkGray", "darkGray", "background", "textColor", "hatch", "alwaysOnTop",
      "saveIconPos", "ok", "cancel", "iconTitle"}},
    {"clock-options",
     [] {
         Options options = DefaultOptions(); // with markers, whose colours then take input
         options.Clock.Marks = HourMarks::EveryThirdHour;
         return std::make_unique<ClockOptionsDialog>(options);
     },
     "Clock Options",
     {"noClock",
      "onlyClock",
      "topClock",
      "minuteHandColor",
      "hourHandColor",
      "filledHands",
      "largeFace",
      "hourWidth",
      "hourLength",
      "hourBack",
      "minuteWidth",
      "minuteLength",
      "minuteBack",
      "noMark",
      "threeHourMark",
      "allMark",
      "threeHourMarkColor",
      "otherMarkColor",
      "faceColor",
      "ok",
      "cancel",
      "noClock"}},
    {"location",
     [] { return std::make_unique<LocationDialog>(DefaultOptions()); },
     "Your Location",
     {"city",
      "longitudeDegrees",
      "longitudeMinutes",
      "longitudeHemisphere",
      "latitudeDegrees",
      "latitudeMinutes",
      "latitudeHemisphere",
      "altitude",
      "meters",
      "feet",
      "eastObstruction",
      "westObstruction",
      "refraction",
      "civil",
      "nautical",
      "astronomical",
      "twentyFourHour",
      "noEffect",
      "twilightEffect",
      "inSkyEffect",
      "ok",
      "cancel",
      "city"}},
    {"notifications",
     [] { return std::make_unique<NotificationsDialog>(DefaultDesktopOptions(), false); },
     "Notifications and View",
     // The minutes of events not announced are skipped.
     {"automaticView", "northernView", "southernView", "phases", "moonrise", "sunset",
      "twilightEnd", "eclipses", "supermoons", "startWithDesktop", "ok", "cancel",
      "automaticView"}},
    {"welcome",
     [] {
         return std::make_unique<GreetingDialog>(
             QStringLiteral("Welcome to Tidewell!"),
             QStringLiteral("Tidewell will be using:\n\n/home/user/.config/tidewell/"
                            "TIDEWELL.INI\n\nto save your personal settings."));
     },
     "Welcome to Tidewell!",
     {"ok", "ok"}},
};

// The dialog drawn at a device pixel ratio, as a screen of that scale shows it.
QImage Picture(QWidget& dialog, double ratio) {
    QImage picture((QSizeF(dialog.size()) * ratio).toSize(), QImage::Format_ARGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    dialog.render(&picture);
    return picture;
}

void SavePictureWhenAsked(const QImage& picture, const std::string& file) {
    if (const char* folder = std::getenv("TIDEWELL_DIALOG_PICTURES")) {
        EXPECT_TRUE(picture.save(QString::fromStdString(std::string(folder) + "/" + file))) << file;
    }
}

// The relative luminance of an sRGB colour, as the WCAG contrast rules define it.
double Luminance(QRgb pixel) {
    const auto channel = [](int value) {
        const double level = value / 255.0;
        return level <= 0.03928 ? level / 12.92 : std::pow((level + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

double ContrastRatio(QRgb a, QRgb b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The contrast of a text against its background in the picture's box: the background is the
// box's most common pixel, the text the pixel that differs from it most.
double TextContrast(const QImage& picture, const QRect& box) {
    std::map<QRgb, int> counts;
    const QRect inside = box.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[picture.pixel(x, y)];
        }
    }
    if (counts.empty()) {
        return 0.0;
    }
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    double best = 1.0;
    for (const auto& [pixel, count] : counts) {
        best = std::max(best, ContrastRatio(pixel, background));
    }
    return best;
}

// A dark desktop theme: light text on dark backgrounds.
QPalette DarkPalette() {
    QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    return dark;
}

class DialogLookTest : public PlatformTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogLookTest, ItsTitleNamesIt) {
    const std::unique_ptr<QDialog> dialog = GetParam().Make();
    dialog->show();
    EXPECT_EQ(dialog->windowTitle().toStdString(), GetParam().Title);
    SavePictureWhenAsked(Picture(*dialog, 1), std::string("dialog-") + GetParam().Name + ".png");
}

TEST_P(DialogLookTest, TabGoesThroughTheControlsInTheirOrder) {
    const std::unique_ptr<QDialog> dialog = GetParam().Make();
    dialog->show();
    const std::vector<std::string>& expected = GetParam().TabOrder;
    Find(*dialog, expected[0].c_str())->setFocus();
    std::vector<std::string> order{Focused(*dialog)};
    while (order.size() < expected.size()) {
        Press(*dialog, Qt::Key_Tab);
        order.push_back(Focused(*dialog));
    }
    EXPECT_EQ(order, expected);
}

TEST_P(DialogLookTest, TextReadsWellInADarkTheme) {
    const QPalette light = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    const std::unique_ptr<QDialog> dialog = GetParam().Make();
    dialog->show();
    const QImage picture = Picture(*dialog, 1);
    QApplication::setPalette(light);
    SavePictureWhenAsked(picture, std::string("dialog-") + GetParam().Name + "-dark.png");

    // The dialog's ground is the theme's.
    EXPECT_LT(Luminance(picture.pixel(2, 2)), 0.1);
    int texts = 0;
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        const bool text = qobject_cast<QLabel*>(control) != nullptr ||
                          qobject_cast<QCheckBox*>(control) != nullptr ||
                          qobject_cast<QRadioButton*>(control) != nullptr;
        if (!text || !control->isVisible()) {
            continue;
        }
        ++texts;
        const QRect box(control->mapTo(dialog.get(), QPoint(0, 0)), control->size());
        EXPECT_GE(TextContrast(picture, box), 4.5) << control->objectName().toStdString();
    }
    EXPECT_GT(texts, 0);
}

// At a device pixel ratio of 2 the logo is the SVG drawn at twice the size, not the picture
// of ratio 1 enlarged: as sharp as the screen allows.
TEST_P(DialogLookTest, TheLogoIsDrawnSharpAtScaleTwo) {
    const std::unique_ptr<QDialog> dialog = GetParam().Make();
    dialog->show();
    const QImage picture = Picture(*dialog, 2);
    SavePictureWhenAsked(picture, std::string("dialog-") + GetParam().Name + "-scale-2.png");

    auto* logo = dialog->findChild<AppLogo*>();
    if (logo == nullptr) {
        GTEST_SKIP() << "the dialog shows no logo";
    }
    const QRect place(logo->mapTo(dialog.get(), QPoint(0, 0)) * 2, logo->size() * 2);
    QImage drawn(place.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(QString(AppLogoResource)).render(&painter, QRectF(drawn.rect()));
    painter.end();

    int differing = 0;
    int doubledDiffering = 0;
    for (int y = 0; y < place.height(); ++y) {
        for (int x = 0; x < place.width(); ++x) {
            const QRgb shown = picture.pixel(place.topLeft() + QPoint(x, y));
            differing += std::abs(qGray(shown) - qGray(drawn.pixel(x, y))) > 64 ? 1 : 0;
            // A picture enlarged from ratio 1 repeats each pixel in a 2 x 2 block.
            const QRgb block = picture.pixel(place.topLeft() + QPoint(x & ~1, y & ~1));
            doubledDiffering += shown != block ? 1 : 0;
        }
    }
    const int pixels = place.width() * place.height();
    EXPECT_LT(differing, pixels / 100);
    EXPECT_GT(doubledDiffering, pixels / 50);
}

INSTANTIATE_TEST_SUITE_P(Dialog, DialogLookTest, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<DialogCase>& info) {
                             std::string name = info.param.Name;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
