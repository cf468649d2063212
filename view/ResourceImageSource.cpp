#include "view/ResourceImageSource.h"

#include <QImage>
#include <QString>

#include "resources/SharpPictures.h"

std::unique_ptr<platform::Surface> ResourceImageSource::LoadImage(int number, double ratio) {
    if (ratio != 1.0 && !RegisterSharpPictures(ratio))
        return nullptr;
    const QString suffix = ratio == 1.0 ? QString() : QStringLiteral("@%1x").arg(ratio);
    QImage image(QStringLiteral(":/cards/%1%2.png").arg(number).arg(suffix));
    if (image.isNull())
        return nullptr;
    image.setDevicePixelRatio(ratio);
    return std::make_unique<platform::Surface>(image);
}
