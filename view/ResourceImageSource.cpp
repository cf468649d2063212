/*
 * Turns a picture number into its resource path, 7 into ":/cards/7.png", and gives null when the
 * picture cannot be loaded.
 */
#include "view/ResourceImageSource.h"

#include <QImage>
#include <QString>

#include "platform/PackedPicture.h"

std::unique_ptr<platform::Surface> ResourceImageSource::LoadImage(int number) {
    const QImage image = platform::LoadPicture(QStringLiteral(":/cards/%1.png").arg(number));
    if (image.isNull())
        return nullptr;
    return std::make_unique<platform::Surface>(image);
}
