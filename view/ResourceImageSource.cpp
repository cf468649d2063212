#include "view/ResourceImageSource.h"

#include <QImage>
#include <QString>

#include "platform/PackedPicture.h"
#include "resources/SharpPictures.h"

std::unique_ptr<platform::Surface> ResourceImageSource::LoadImage(int number, double ratio) {
    if (ratio != 1.0 && !RegisterSharpPictures(ratio))
        return nullptr;
    const QString suffix = ratio == 1.0 ? QString() : QStringLiteral("@%1x").arg(ratio);
    QImage image =
        platform::LoadPicture(QStringLiteral(":/cards/%1%2.png").arg(number).arg(suffix));
    if (image.isNull())
        return nullptr;
    // Only the sharper pictures, decoded: a packed one reads the program's memory in place,
    // which a change of its ratio would copy.
    if (ratio != 1.0)
        image.setDevicePixelRatio(ratio);
    return std::make_unique<platform::Surface>(image);
}
