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
//
// Positions and sizes are in logical pixels. A surface of device pixel ratio r holds
// round(r * v) device pixels where v logical ones lie, and logical position v starts at
// device pixel round(r * v), so rectangles of one ratio tile without gaps; at ratio 1 the
// two are the same. Copies move device pixels, so a picture of the surface's own ratio
// keeps its detail.
class Surface {
  public:
    Surface() = default;
    Surface(int width, int height, double ratio = 1.0);  // filled with black
    // The image's device pixel ratio becomes the surface's.
    explicit Surface(const QImage& image);

    bool IsNull() const { return m_image.isNull(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    double Ratio() const { return m_ratio; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }

    // The first device pixel of logical pixel (x, y); 0 outside the surface.
    Rgb GetPixel(int x, int y) const;
    // Every device pixel of logical pixel (x, y).
    void SetPixel(int x, int y, Rgb colour);
    void FillRect(int x, int y, int width, int height, Rgb colour);
    // Turns every device pixel of the block into its complement colour.
    void InvertRect(int x, int y, int width, int height);
    // Copies the width x height block at (srcX, srcY) of source to (x, y), clipped to
    // both surfaces: the device pixels of the target block, read from the source's device
    // pixels from its corner on. Source and target may be the same surface only if the
    // blocks do not overlap.
    void BitBlt(int x, int y, int width, int height, const Surface& source, int srcX = 0,
                int srcY = 0);

    // The device pixels, with the surface's ratio as the image's device pixel ratio.
    const QImage& Image() const { return m_image; }
    // The device pixel where logical position v starts, and the device pixels of a
    // logical rectangle.
    int DevicePosition(int v) const;
    QRect DeviceRect(const QRect& logical) const;
    bool operator==(const Surface& other) const {
        return m_ratio == other.m_ratio && m_image == other.m_image;
    }

  private:
    QImage m_image;  // always Format_RGB32
    int m_width = 0;
    int m_height = 0;
    double m_ratio = 1.0;
};

}  // namespace platform
