#include "platform/Surface.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
constexpr QImage::Format FORMAT = QImage::Format_RGB32;
constexpr Rgb OPAQUE = 0xFF000000u;
}  // namespace

Surface::Surface(int width, int height) : m_image(width, height, FORMAT) {
    m_image.fill(Qt::black);
}

Surface::Surface(const QImage& image) : m_image(image.convertToFormat(FORMAT)) {}

Rgb Surface::GetPixel(int x, int y) const {
    if (!Contains(x, y))
        return 0;
    return reinterpret_cast<const QRgb*>(m_image.constScanLine(y))[x] & 0xFFFFFFu;
}

void Surface::SetPixel(int x, int y, Rgb colour) {
    if (!Contains(x, y))
        return;
    reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = OPAQUE | colour;
}

void Surface::FillRect(int x, int y, int width, int height, Rgb colour) {
    const QRect area = QRect(x, y, width, height).intersected(m_image.rect());
    for (int row = area.top(); row <= area.bottom(); ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(m_image.scanLine(row));
        std::fill(line + area.left(), line + area.left() + area.width(), OPAQUE | colour);
    }
}

void Surface::BitBlt(int x, int y, int width, int height, const Surface& source, int srcX,
                     int srcY) {
    if (IsNull() || source.IsNull() || width <= 0 || height <= 0)
        return;
    // Clip against the source, then against the target, moving both corners together.
    int left = std::max({0, -srcX, -x});
    int top = std::max({0, -srcY, -y});
    int right = std::min({width, source.Width() - srcX, Width() - x});
    int bottom = std::min({height, source.Height() - srcY, Height() - y});
    if (left >= right || top >= bottom)
        return;
    const size_t bytes = static_cast<size_t>(right - left) * sizeof(QRgb);
    for (int row = top; row < bottom; ++row) {
        const QRgb* from =
            reinterpret_cast<const QRgb*>(source.m_image.constScanLine(srcY + row)) + srcX + left;
        QRgb* to = reinterpret_cast<QRgb*>(m_image.scanLine(y + row)) + x + left;
        std::memmove(to, from, bytes);
    }
}

}  // namespace platform
