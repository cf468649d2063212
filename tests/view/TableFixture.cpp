/*
 * Builds one game with its view for a test, fills the piles from short card names, plays the mouse
 * and paints the table afresh as the picture to compare with. Piles are filled first; Start then
 * shows the frame and runs the view's set-up on them. Positions, deck size and pixel ratio all
 * come from the one image set, so expected and shown tables are measured alike.
 */
#include "TableFixture.h"

#include <sstream>
#include <vector>

#include <QTest>

#include "support/TableNotation.h"
#include "view/TablePainter.h"

CardCode Card(const std::string& name) {
    return table_notation::Card(name);
}

ViewFixture::ViewFixture(int deckSize, int width, int height)
    : record(gameHost.record),
      images(source, [] { return 12; }),
      viewHost(record, images),
      doc(std::make_unique<CCorvaneDoc>(gameHost)),
      frame(std::make_unique<QWidget>()) {
    gameHost.currentTime = 1000;
    record.m_autoPlay = 0;
    record.m_sound = 1;
    images.LoadDeck(deckSize);
    frame->resize(width, height);
    view = new CCorvaneView(*doc, viewHost, frame.get());
    view->setGeometry(0, 0, width, height);
    view->SetHintDuration(HINT_DURATION);
}

ViewFixture::~ViewFixture() {
    frame.reset();  // the view goes before its document
}

void ViewFixture::Set(PileId pile, const std::string& cards) {
    std::vector<CardCode> codes;
    std::istringstream in(cards);
    for (std::string name; in >> name;)
        codes.push_back(Card(name));
    doc->RestorePile(pile, codes);
}

void ViewFixture::SetHome(PileId pile, int suit, int rank) {
    std::vector<CardCode> codes;
    // The Ace goes in first and so lies at the bottom: rank 3 gives Ace, 2, 3.
    for (int r = ACE; r <= rank; ++r)
        codes.push_back(MakeCard(suit, r));
    doc->RestorePile(pile, codes);
}

void ViewFixture::Start() {
    frame->show();
    view->OnInitialUpdate();
}

CardMetrics ViewFixture::Metrics() const {
    return {images.CardWidth(), images.CardHeight()};
}

QPoint ViewFixture::Position(PileId pile, int index) const {
    int x = 0;
    int y = 0;
    PilePosition(Metrics(), pile, index, x, y);
    return {x, y};
}

platform::Surface ViewFixture::FreshPaint() const {
    platform::Surface surface(view->width(), view->height(), images.DevicePixelRatio());
    DrawTable(surface, view->rect(), *doc, images);
    return surface;
}

void ViewFixture::Drag(QPoint from, QPoint to, int steps) {
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    // The last move lands exactly on the target: a 100-pixel drag in 4 steps moves to 25, 50, 75
    // and 100 before the release.
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(view, from + (to - from) * i / steps);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
}
