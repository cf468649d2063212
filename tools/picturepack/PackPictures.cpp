// Turns PNG pictures into the packed form the program maps without decoding (see
// platform/Picture.h): pack_pictures <from folder> <to folder> <name.png>...
// writes <to folder>/<name>.pixels for each name, keeping sub-folders.
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "platform/PackedPicture.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pack_pictures <from folder> <to folder> <name.png>...\n");
        return 2;
    }
    const QDir from(QString::fromLocal8Bit(argv[1]));
    const QDir to(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const QImage image(from.filePath(name));
        const QByteArray packed = platform::PackPicture(image);
        if (packed.isEmpty()) {
            std::fprintf(stderr, "pack_pictures: cannot read %s\n", argv[i]);
            return 1;
        }
        const QString target = to.filePath(platform::PackedName(name));
        QDir().mkpath(QFileInfo(target).path());
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly) || out.write(packed) != packed.size() || !out.flush()) {
            std::fprintf(stderr, "pack_pictures: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
