#include "platform/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {
constexpr QImage::Format FORMAT = QImage::Format_RGB32;
constexpr Rgb OPAQUE = 0xFF000000u;
constexpr int NARROW = 8;  // pixels

int Scaled(int v, double ratio) {
    return ratio == 1.0 ? v : static_cast<int>(std::lround(v * ratio));
}
}  // namespace

Surface::Surface(int width, int height, double ratio)
    : m_image(Scaled(width, ratio), Scaled(height, ratio), FORMAT),
      m_width(width),
      m_height(height),
      m_ratio(ratio) {
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::black);
}

Surface::Surface(const QImage& image)
    : m_image(image.convertToFormat(FORMAT)), m_ratio(image.devicePixelRatio()) {
    m_width = static_cast<int>(std::lround(m_image.width() / m_ratio));
    m_height = static_cast<int>(std::lround(m_image.height() / m_ratio));
    // Set only where it differs: a change detaches an image that reads memory in place.
    if (m_image.devicePixelRatio() != m_ratio)
        m_image.setDevicePixelRatio(m_ratio);
}

int Surface::DevicePosition(int v) const {
    return Scaled(v, m_ratio);
}

QRect Surface::DeviceRect(const QRect& logical) const {
    const int left = DevicePosition(logical.x());
    const int top = DevicePosition(logical.y());
    return {left, top, DevicePosition(logical.x() + logical.width()) - left,
            DevicePosition(logical.y() + logical.height()) - top};
}

Rgb Surface::GetPixel(int x, int y) const {
    if (!Contains(x, y))
        return 0;
    return reinterpret_cast<const QRgb*>(
               m_image.constScanLine(DevicePosition(y)))[DevicePosition(x)] &
           0xFFFFFFu;
}

void Surface::SetPixel(int x, int y, Rgb colour) {
    if (!Contains(x, y))
        return;
    if (m_ratio != 1.0) {
        FillRect(x, y, 1, 1, colour);
        return;
    }
    reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = OPAQUE | colour;
}

void Surface::FillRect(int x, int y, int width, int height, Rgb colour) {
    const QRect area = DeviceRect(QRect(x, y, width, height)).intersected(m_image.rect());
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

void Surface::InvertRect(int x, int y, int width, int height) {
    const QRect area = DeviceRect(QRect(x, y, width, height)).intersected(m_image.rect());
    for (int row = area.top(); row <= area.bottom(); ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(m_image.scanLine(row));
        for (int column = area.left(); column <= area.right(); ++column)
            line[column] ^= 0xFFFFFFu;
    }
}

void Surface::BitBlt(int x, int y, int width, int height, const Surface& source, int srcX,
                     int srcY) {
    if (IsNull() || source.IsNull() || width <= 0 || height <= 0)
        return;
    // From here on every figure is in device pixels.
    const QRect block = DeviceRect(QRect(x, y, width, height));
    x = block.x();
    y = block.y();
    width = block.width();
    height = block.height();
    srcX = source.DevicePosition(srcX);
    srcY = source.DevicePosition(srcY);
    // Clip against the source, then against the target, moving both corners together.
    int left = std::max({0, -srcX, -x});
    int top = std::max({0, -srcY, -y});
    int right = std::min({width, source.m_image.width() - srcX, m_image.width() - x});
    int bottom = std::min({height, source.m_image.height() - srcY, m_image.height() - y});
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
