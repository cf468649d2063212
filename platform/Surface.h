#pragma once

#include <cstdint>

#include <QImage>
#include <QRect>

namespace platform {

// 0xRRGGBB
using Rgb = uint32_t;

constexpr Rgb MakeRgb(int red, int green, int blue) {
    return (static_cast<Rgb>(red) << 16) | (static_cast<Rgb>(green) << 8) | static_cast<Rgb>(blue);
}

// A pixel-exact drawing target: a copy is an exact copy, a pixel read returns what was
// written, and whatever falls outside the surface is clipped without error.
class Surface {
  public:
    Surface() = default;
    Surface(int width, int height);  // filled with black
    explicit Surface(const QImage& image);

    bool IsNull() const { return m_image.isNull(); }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }

    // 0 outside the surface.
    Rgb GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgb colour);
    void FillRect(int x, int y, int width, int height, Rgb colour);
    // Copies the width x height block at (srcX, srcY) of source to (x, y), clipped to
    // both surfaces. Source and target may be the same surface only if the blocks do not
    // overlap.
    void BitBlt(int x, int y, int width, int height, const Surface& source, int srcX = 0,
                int srcY = 0);

    const QImage& Image() const { return m_image; }
    bool operator==(const Surface& other) const { return m_image == other.m_image; }

  private:
    QImage m_image;  // always Format_RGB32
};

}  // namespace platform
