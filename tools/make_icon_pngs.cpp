// Draws the application icon, an SVG picture, as the PNG pictures the desktop's icon theme
// holds beside it: OUTPUT-FOLDER/NxN/apps/NAME.png for every size N given, NAME being the SVG
// file's name without its extension (the hicolor theme's layout, installed as it stands).
// Run by the build; says what failed and exits with 1 on a failure.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int SmallestSize = 8;
constexpr int LargestSize = 1024;

bool WritePicture(QSvgRenderer& renderer, const QString& folder, const QString& name, int size) {
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    const QString sizeFolder = QString("%1/%2x%2/apps").arg(folder).arg(size);
    if (!QDir().mkpath(sizeFolder)) {
        std::fprintf(stderr, "make_icon_pngs: cannot make the folder %s\n", qPrintable(sizeFolder));
        return false;
    }
    const QString path = sizeFolder + "/" + name + ".png";
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "make_icon_pngs: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icon_pngs ICON.svg OUTPUT-FOLDER SIZE...\n");
        return 1;
    }
    const QString svgPath = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "make_icon_pngs: %s is not a readable SVG picture\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString name = QFileInfo(svgPath).completeBaseName();
    for (int i = 3; i < argc; ++i) {
        bool isNumber = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
        if (!isNumber || size < SmallestSize || size > LargestSize) {
            std::fprintf(stderr, "make_icon_pngs: %s is not a size from %d to %d pixels\n", argv[i],
                         SmallestSize, LargestSize);
            return 1;
        }
        if (!WritePicture(renderer, folder, name, size)) {
            return 1;
        }
    }
    return 0;
}
