// Writes the application icon as PNG pictures for the desktop: OUTPUT-FOLDER/tidewell-N.png
// for every size N given after the folder (whole multiples of 32), each pixel of the icon
// enlarged to a square without smoothing. Run by the build; exits with 1 on a failure.
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "platform/qt/app_icon_image.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER SIZE...\n", argv[0]);
        return 1;
    }
    const QImage icon = AppIconImage();
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < AppIconSize || size % AppIconSize != 0) {
            std::fprintf(stderr, "%s: %s is not a whole multiple of %d\n", argv[0], argv[i],
                         AppIconSize);
            return 1;
        }
        const QString path =
            QString("%1/tidewell-%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                 .save(path, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
            return 1;
        }
    }
    return 0;
}
