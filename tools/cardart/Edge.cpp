#include "CardArt.h"

namespace {
const QRgb EDGE = qRgb(34, 34, 38);
}

void DrawEdge(QImage& image) {
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (int x = 0; x <= right; ++x) {
        image.setPixel(x, 0, EDGE);
        image.setPixel(x, bottom, EDGE);
    }
    for (int y = 0; y <= bottom; ++y) {
        image.setPixel(0, y, EDGE);
        image.setPixel(right, y, EDGE);
    }
    image.setPixel(1, 1, EDGE);
    image.setPixel(right - 1, 1, EDGE);
    image.setPixel(1, bottom - 1, EDGE);
    image.setPixel(right - 1, bottom - 1, EDGE);
}

QImage DrawEmptyWorkspace(bool large) {
    QImage image(FaceSize(large), QImage::Format_RGB32);
    image.fill(Qt::white);
    DrawEdge(image);
    return image;
}
