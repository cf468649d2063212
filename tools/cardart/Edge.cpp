/*
 * Creates blank pictures and draws the card outline straight into their pixels, without a painter.
 * Coordinates are in pixels of ratio 1, and DevicePixel turns them into blocks of device pixels.
 */
#include <cmath>

#include "CardArt.h"

namespace {

const QRgb EDGE = qRgb(34, 34, 38);

// Where pixel v of ratio 1 starts in device pixels; the table maps positions the same way.
int DevicePixel(int v, double ratio) {
    return static_cast<int>(std::lround(v * ratio));
}

void FillPixel(QImage& image, int x, int y) {
    const double ratio = image.devicePixelRatio();
    // A block ends where the next one starts, so blocks never overlap or leave gaps. At ratio 1.5
    // pixel 0 covers device pixels 0 and 1, and pixel 1 only device pixel 2.
    for (int dy = DevicePixel(y, ratio); dy < DevicePixel(y + 1, ratio); ++dy)
        for (int dx = DevicePixel(x, ratio); dx < DevicePixel(x + 1, ratio); ++dx)
            image.setPixel(dx, dy, EDGE);
}

}  // namespace

QImage NewPicture(QSize size, double ratio) {
    QImage image(DevicePixel(size.width(), ratio), DevicePixel(size.height(), ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

void DrawEdge(QImage& image) {
    // Rounding recovers the size given to NewPicture: 47 at ratio 1.5 is stored as 71 pixels, and
    // 71 / 1.5 = 47.3 gives 47.
    const QSize size = image.deviceIndependentSize().toSize();
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    for (int x = 0; x <= right; ++x) {
        FillPixel(image, x, 0);
        FillPixel(image, x, bottom);
    }
    for (int y = 0; y <= bottom; ++y) {
        FillPixel(image, 0, y);
        FillPixel(image, right, y);
    }
    FillPixel(image, 1, 1);
    FillPixel(image, right - 1, 1);
    FillPixel(image, 1, bottom - 1);
    FillPixel(image, right - 1, bottom - 1);
}

QImage DrawEmptyWorkspace(QSize size, double ratio) {
    QImage image = NewPicture(size, ratio);
    DrawEdge(image);
    return image;
}
