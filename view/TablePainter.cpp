#include "view/TablePainter.h"

#include "game/CCorvaneDoc.h"
#include "view/CardImageSet.h"
#include "view/PilePosition.h"

namespace {

bool CardVisible(const CardMetrics& metrics, const QRect& clientRect, int x, int y) {
    return QRect(x, y, metrics.W, metrics.H).intersects(clientRect);
}

}  // namespace

void DrawTable(platform::Surface& surface, const QRect& clientRect, const CCorvaneDoc& doc,
               const CardImageSet& images) {
    const CardMetrics metrics{images.CardWidth(), images.CardHeight()};
    surface.FillRect(clientRect.x(), clientRect.y(), clientRect.width(), clientRect.height(),
                     TABLE_COLOUR);

    // A home shows its top card or, while empty, the back; a workspace its card or the
    // empty-workspace picture.
    for (PileId pile = FIRST_HOME; pile < FIRST_COLUMN; ++pile) {
        int x = 0;
        int y = 0;
        PilePosition(metrics, pile, 0, x, y);
        if (!CardVisible(metrics, clientRect, x, y))
            continue;
        const CardCode top = doc.TopCard(pile);
        const CardCode placeholder = IsHome(pile) ? BACK_IMAGE_CODE : EMPTY_WORKSPACE_CODE;
        images.DrawCard(surface, top != 0 ? top : placeholder, x, y);
    }
    // Each later card of a column lies over the earlier ones, so drawing bottom up gives
    // the fan. Once one card shows, every later one does too.
    for (PileId pile = FIRST_COLUMN; pile < PILE_COUNT; ++pile) {
        const int count = doc.PileCount(pile);
        bool visible = false;
        for (int index = 0; index < count; ++index) {
            int x = 0;
            int y = 0;
            PilePosition(metrics, pile, index, x, y);
            visible = visible || CardVisible(metrics, clientRect, x, y);
            if (!visible)
                continue;
            // Below its top two fan rows a covered card is hidden by the next one, whose
            // top corner pixels show the two rows under its edge.
            if (index + 1 < count)
                images.DrawCoveredCard(surface, doc.CardAt(pile, index), x, y,
                                       metrics.fanStep() + 2);
            else
                images.DrawCard(surface, doc.CardAt(pile, index), x, y);
        }
    }
}
