#pragma once

#include <QImage>

// What breaks a card picture's outline, in a picture of ratio 1: outline pixels (the edge
// and the pixel inside each corner) that are not dark, and pixels of the line just inside
// it that are not white.
struct OutlineFaults {
    int openings = 0;
    int touches = 0;
};

inline OutlineFaults CheckOutline(const QImage& image) {
    OutlineFaults faults;
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (int y = 0; y <= bottom; ++y) {
        for (int x = 0; x <= right; ++x) {
            const bool edge = x == 0 || y == 0 || x == right || y == bottom;
            const bool inside = !edge && (x == 1 || y == 1 || x == right - 1 || y == bottom - 1);
            const bool corner = (x == 1 || x == right - 1) && (y == 1 || y == bottom - 1);
            const QRgb p = image.pixel(x, y);
            if ((edge || corner) && qRed(p) + qGreen(p) + qBlue(p) > 150)
                ++faults.openings;
            else if (inside && !corner && (p & 0xFFFFFF) != 0xFFFFFF)
                ++faults.touches;
        }
    }
    return faults;
}
