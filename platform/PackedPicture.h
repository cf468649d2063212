#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// The built-in pictures are kept packed: a short header and the pixels as the program
// draws them, so that loading one decodes nothing. The build packs every PNG of the
// resources (tools/picturepack); the program asks for the PNG's name and gets the packed
// picture when there is one, or the PNG decoded.
//
// ":/cards/1000.png" -> the picture, null when it cannot be had. A packed picture stored
// without compression is not copied: the image reads the program's own memory.
QImage LoadPicture(const QString& pngName);

// The packed form of an image: 32-bit pixels (with alpha only when the image has it);
// empty for a null image.
QByteArray PackPicture(const QImage& image);
// The image a packed picture holds (a copy of its pixels); null when the bytes are no
// packed picture.
QImage UnpackPicture(const QByteArray& packed);
// "cards/1000.png" -> "cards/1000.pixels"
QString PackedName(const QString& pngName);

}  // namespace platform
