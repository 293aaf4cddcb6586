// The program's logo as the dialogs show it beside their texts: the SVG picture of the
// program's resources, drawn at the widget's size on every paint, so it is as sharp at a
// device pixel ratio of 2 or 3 as at 1.
#pragma once

#include <QSvgRenderer>
#include <QWidget>

// The logo in the program's resources.
inline constexpr const char* AppLogoResource = ":/tidewell/tidewell.svg";

class AppLogo : public QWidget {
    Q_OBJECT

  public:
    // A square logo of side logical pixels.
    explicit AppLogo(int side, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QSvgRenderer renderer_;
};
