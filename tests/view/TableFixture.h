#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <QPoint>
#include <QWidget>

#include "TestHosts.h"
#include "game/CCorvaneDoc.h"
#include "platform/Surface.h"
#include "support/FakeGameHost.h"
#include "view/CCorvaneView.h"
#include "view/PilePosition.h"

// "5H", "10S", "KD" -> the card.
CardCode Card(const std::string& name);

// One game shown in one view inside a frame, over plain pictures. A table is set up
// pile by pile in a short notation: Set(10, "7H 6H") puts 7H at the bottom of column 10.
class ViewFixture {
  public:
    explicit ViewFixture(int deckSize = 0, int width = 640, int height = 480);
    ~ViewFixture();

    // Replaces one pile's cards; the view is repainted afterwards by Start().
    void Set(PileId pile, const std::string& cards);
    // Fills home pile with suit from the Ace up to rank.
    void SetHome(PileId pile, int suit, int rank);
    // Shows the frame and runs the view's first set-up.
    void Start();

    CardMetrics Metrics() const;
    QPoint Position(PileId pile, int index) const;
    // The table as a fresh full paint would show it now, at the view's size.
    platform::Surface FreshPaint() const;

    // The hint's highlight lasts this long in a fixture's view, not the player's second.
    static constexpr std::chrono::milliseconds HINT_DURATION{50};

    // A whole drag with the left button: press at from, move in steps to to, release.
    void Drag(QPoint from, QPoint to, int steps = 4);

    FakeGameHost gameHost;
    AppRecord& record;  // the game's settings, which the view reads too
    PlainCardSource source;
    CardImageSet images;
    TestViewHost viewHost;
    std::unique_ptr<CCorvaneDoc> doc;
    std::unique_ptr<QWidget> frame;
    CCorvaneView* view = nullptr;  // owned by the frame
};
