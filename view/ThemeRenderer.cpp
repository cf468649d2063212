/*
 * Renders a theme file into a whole deck by splitting the picture numbers among pool threads and
 * waiting for them. Each share loads the file itself and fills its own pictures; the atomic flag
 * carries a failure back to the caller.
 */
#include "view/ThemeRenderer.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtConcurrent/QtConcurrentMap>

#include <atomic>
#include <cmath>
#include <numeric>
#include <vector>

#include "CardArt.h"
#include "view/TablePainter.h"

std::shared_ptr<DeckPictures> DrawThemeDeck(const DeckKey& key, int threads) {
    auto deck = std::make_shared<DeckPictures>();
    deck->key = key;
    const QSize pixels(static_cast<int>(std::lround(key.size.width() * key.ratio)),
                       static_cast<int>(std::lround(key.size.height() * key.ratio)));
    // At least one share, so a thread count of 0 still draws and the loop's stride cannot be 0.
    std::vector<int> shares(std::max(1, threads));
    std::iota(shares.begin(), shares.end(), 0);
    std::atomic<bool> unreadable = false;
    QtConcurrent::blockingMap(shares, [&](int share) {
        QSvgRenderer renderer(key.theme.file);
        if (!renderer.isValid()) {
            unreadable = true;
            return;
        }
        // With 4 shares, share 1 draws pictures 1, 5, 9 and so on.
        for (int i = share; i < THEME_PICTURES; i += static_cast<int>(shares.size())) {
            QImage image(pixels, QImage::Format_RGB32);
            image.fill(QColor::fromRgb(TABLE_COLOUR));
            image.setDevicePixelRatio(key.ratio);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, ElementId(key.theme.layout, i),
                            QRectF(QPointF(0, 0), QSizeF(key.size)));
            // The painter must let go of the image before it is moved into the deck.
            painter.end();
            PictureAt(*deck, i) = std::move(image);
        }
    });
    // One failed share leaves gaps, so the whole deck is dropped.
    if (unreadable)
        return nullptr;
    deck->emptyWorkspace =
        DrawEmptyWorkspace(key.size, key.ratio).convertToFormat(QImage::Format_RGB32);
    return deck;
}
