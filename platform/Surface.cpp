#include "platform/Surface.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
constexpr QImage::Format FORMAT = QImage::Format_RGB32;
constexpr Rgb OPAQUE = 0xFF000000u;
constexpr int NARROW = 8;  // pixels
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
    if (area.isEmpty())
        return;
    // One detach check for the whole block, not one per row.
    const qsizetype stride = m_image.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* line = reinterpret_cast<QRgb*>(m_image.bits()) + area.top() * stride + area.left();
    // Fill one row, then copy it: the copy runs at memory speed, a plain fill loop does not.
    std::fill(line, line + area.width(), OPAQUE | colour);
    const size_t bytes = static_cast<size_t>(area.width()) * sizeof(QRgb);
    for (int row = 1; row < area.height(); ++row)
        std::memcpy(line + row * stride, line, bytes);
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
    const qsizetype fromStride = source.m_image.bytesPerLine() / qsizetype(sizeof(QRgb));
    const qsizetype toStride = m_image.bytesPerLine() / qsizetype(sizeof(QRgb));
    // Detach the target before taking the source's bits: they may be the same image.
    QRgb* to = reinterpret_cast<QRgb*>(m_image.bits()) + (y + top) * toStride + x + left;
    const QRgb* from = reinterpret_cast<const QRgb*>(source.m_image.constBits()) +
                       (srcY + top) * fromStride + srcX + left;
    const int pixels = right - left;
    if (pixels <= NARROW) {
        // The strips of a drag step are a few pixels wide: a call per row would cost
        // more than the copy.
        for (int row = top; row < bottom; ++row, from += fromStride, to += toStride) {
            for (int i = 0; i < pixels; ++i)
                to[i] = from[i];
        }
        return;
    }
    for (int row = top; row < bottom; ++row, from += fromStride, to += toStride)
        std::memmove(to, from, bytes);
}

}  // namespace platform
