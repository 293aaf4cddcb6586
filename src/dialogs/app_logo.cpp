#include "dialogs/app_logo.h"

#include <QPainter>

// The resources are linked in from a static library, which registers them only when asked.
static bool LoadLogoResource() {
    Q_INIT_RESOURCE(tidewell);
    return true;
}

AppLogo::AppLogo(int side, QWidget* parent) : QWidget(parent) {
    static const bool loaded = LoadLogoResource();
    Q_UNUSED(loaded);
    renderer_.load(QString(AppLogoResource));
    setFixedSize(side, side);
    setAccessibleName(QStringLiteral("Tidewell"));
}

void AppLogo::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_.render(&painter, QRectF(rect()));
}
