/*
 * Paints five sample cards in a row for one theme. A theme without a file is drawn by the built-in
 * art; one with a file is checked first and then rendered from its SVG, element by element. Both
 * ways use the same logical coordinates on a strip already filled with the table colour.
 */
#include "view/ThemePreview.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

#include "CardArt.h"
#include "view/TablePainter.h"

namespace {

// The ace of spades, the king of hearts, the queen of clubs, the ten of diamonds, the back
// (DeckPictures order).
constexpr int SHOWN[] = {39, 12, 37, 22, 52};
constexpr int GAP = 6;

QImage Strip(double ratio) {
    const int count = static_cast<int>(std::size(SHOWN));
    const QSize size(count * PREVIEW_CARD_WIDTH + (count - 1) * GAP, PREVIEW_CARD_HEIGHT);
    // Five cards and four gaps make 274 by 68 logical units, which at ratio 1.5 is 411 by 102
    // pixels. With the ratio set on the image, painting stays in logical units.
    QImage strip(QSize(std::lround(size.width() * ratio), std::lround(size.height() * ratio)),
                 QImage::Format_RGB32);
    strip.setDevicePixelRatio(ratio);
    strip.fill(QColor::fromRgb(TABLE_COLOUR));
    return strip;
}

QRectF Place(int i) {
    return QRectF(i * (PREVIEW_CARD_WIDTH + GAP), 0, PREVIEW_CARD_WIDTH, PREVIEW_CARD_HEIGHT);
}

// Takes faces only, 0 to 51: 39 / 13 gives 3, spades. The back, 52, would index past the array, so
// the caller sorts it out first.
ArtSuit ArtSuitOf(int picture) {
    constexpr ArtSuit SUITS[] = {ArtSuit::Hearts, ArtSuit::Diamonds, ArtSuit::Clubs,
                                 ArtSuit::Spades};
    return SUITS[picture / 13];
}

}  // namespace

ThemePreview MakeThemePreview(const CardTheme& theme, double ratio) {
    ThemePreview preview{theme, {}, Strip(ratio)};
    QPainter painter(&preview.strip);
    painter.setRenderHint(QPainter::Antialiasing);
    if (theme.file.isEmpty()) {
        const QSize size(PREVIEW_CARD_WIDTH, PREVIEW_CARD_HEIGHT);
        for (int i = 0; i < static_cast<int>(std::size(SHOWN)); ++i) {
            const int picture = SHOWN[i];
            const QImage card = picture == 52 ? DrawBack(1, size, ratio)
                                              : DrawFace(ArtSuitOf(picture), picture % 13 + 1, size,
                                                         SuitInks::Classic, ratio);
            painter.drawImage(Place(i).topLeft(), card);
        }
        return preview;
    }
    preview.leftOut = CheckCardTheme(theme);
    // A theme left out keeps a strip of plain table colour beside its reason.
    if (!preview.leftOut.isEmpty())
        return preview;
    QSvgRenderer renderer(theme.file);
    for (int i = 0; i < static_cast<int>(std::size(SHOWN)); ++i)
        renderer.render(&painter, ElementId(theme.layout, SHOWN[i]), Place(i));
    return preview;
}
