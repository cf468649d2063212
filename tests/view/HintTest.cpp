#include "verdict/Hint.h"

#include <gtest/gtest.h>

#include <QTest>

#include "TableFixture.h"
#include "view/HintSentence.h"

namespace {

using State = VerdictTracker::State;

constexpr int HINT_WAIT_MS = 3000;  // at most: the fixture's highlight is short
// Long enough for the fixture's highlight to have run out.
constexpr int HINT_OVER_MS = 3 * ViewFixture::HINT_DURATION.count();

// A column run 9H 8H 7H on the King of Clubs that may go onto the 10 of Hearts.
void SetRunTable(ViewFixture& f) {
    f.Set(8, "KC 9H 8H 7H");
    f.Set(9, "10H");
    f.Set(5, "2S");
}

bool Inverted(const platform::Surface& now, const platform::Surface& before, QPoint p) {
    return now.GetPixel(p.x(), p.y()) == (before.GetPixel(p.x(), p.y()) ^ 0xFFFFFF);
}

TEST(HintHighlight, MarksTheCardsAndTheirDestinationThenPutsBackEveryPixel) {
    ViewFixture f;
    SetRunTable(f);
    f.Start();
    const platform::Surface before = f.view->WindowSurface();
    const QImage shownBefore = f.view->grab().toImage();
    const CardMetrics m = f.Metrics();

    ASSERT_TRUE(f.view->ShowHint(UndoStep(8, 1, 9, 1)));
    const platform::Surface& during = f.view->WindowSurface();
    const QPoint inside(m.W / 2, 5);
    for (const QPoint& p : {f.Position(8, 1) + inside, f.Position(8, 3) + QPoint(m.W / 2, m.H - 1),
                            f.Position(9, 0) + inside, f.Position(9, 0) + QPoint(m.W - 1, m.H - 1)})
        EXPECT_TRUE(Inverted(during, before, p)) << p.x() << "," << p.y();
    // The King under the run, the workspace's card and the table around stay as they were.
    for (const QPoint& p : {f.Position(8, 0) + inside, f.Position(5, 0) + inside,
                            f.Position(9, 0) + QPoint(m.W / 2, m.H), f.Position(10, 0) + inside})
        EXPECT_EQ(during.GetPixel(p.x(), p.y()), before.GetPixel(p.x(), p.y()))
            << p.x() << "," << p.y();
    EXPECT_NE(f.view->grab().toImage(), shownBefore);

    EXPECT_TRUE(QTest::qWaitFor([&] { return f.view->WindowSurface() == before; }, HINT_WAIT_MS));
    EXPECT_EQ(f.view->grab().toImage(), shownBefore);
}

TEST(HintHighlight, ADragDuringTheHighlightTakesTheTableAsItIs) {
    ViewFixture f;
    SetRunTable(f);
    f.Start();
    ASSERT_TRUE(f.view->ShowHint(UndoStep(8, 1, 9, 1)));
    // Picking up the highlighted run and letting it go where it was.
    const QPoint run = f.Position(8, 1) + QPoint(10, 5);
    QTest::mousePress(f.view, Qt::LeftButton, Qt::NoModifier, run);
    EXPECT_FALSE(f.view->ShowHint(UndoStep(5, 0, 4, 0)));  // refused while dragging
    QTest::mouseMove(f.view, run + QPoint(3, 3));
    QTest::mouseRelease(f.view, Qt::LeftButton, Qt::NoModifier, run);
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
    QTest::qWait(HINT_OVER_MS);  // the highlight's time runs out with nothing left to put back
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
}

TEST(HintHighlight, ATableDrawnAnewDuringTheHighlightIsNotPaintedOver) {
    ViewFixture f;
    SetRunTable(f);
    f.Start();
    ASSERT_TRUE(f.view->ShowHint(UndoStep(8, 1, 9, 1)));
    f.Set(9, "10H 9S");
    f.doc->UpdateAllViews(nullptr);
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
    QTest::qWait(HINT_OVER_MS);
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
}

struct HintCase {
    const char* name;
    State state;
    std::vector<UndoStep> line;
    bool autoPlayOn;
    std::optional<UndoStep> move;
    std::string sentence;  // as the view words it in English
};

TEST(FindHint, TheNextMoveOrWhyThereIsNone) {
    ViewFixture f;
    f.SetHome(0, HEARTS, 4);
    f.Set(8, "9C 5H");
    f.Set(9, "10C");
    f.Set(12, "KS 9D");
    f.Set(13, "10D");
    const UndoStep toWorkspace(9, 0, 4, 0);
    const UndoStep ontoCard(12, 1, 13, 1);
    const UndoStep home(8, 1, 0, 4);
    const std::vector<HintCase> cases = {
        {"the line's move",
         State::Winnable,
         {toWorkspace},
         true,
         toWorkspace,
         "Hint: move the 10 of Clubs to a free workspace."},
        {"onto a card",
         State::Winnable,
         {ontoCard},
         true,
         ontoCard,
         "Hint: move the 9 of Diamonds onto the 10 of Diamonds."},
        {"auto-play off: home first",
         State::Winnable,
         {toWorkspace},
         false,
         home,
         "Hint: move the 5 of Hearts home."},
        {"a line that takes auto-play for granted",
         State::Winnable,
         {UndoStep(8, 0, 9, 1)},
         true,
         home,
         "Hint: move the 5 of Hearts home."},
        {"thinking", State::Thinking, {}, true, std::nullopt, "Still thinking\u2026"},
        {"lost",
         State::Lost,
         {},
         true,
         std::nullopt,
         "This game can no longer be won: it was lost at move 5."},
        {"never winnable", State::NotWinnable, {}, true, std::nullopt, "This game cannot be won."},
        {"undecided",
         State::Unknown,
         {},
         true,
         std::nullopt,
         "The solver could not decide this game."},
    };
    // Lost at history position 7: after five moves of the player's and two of auto-play's.
    // (What the steps were plays no part here.)
    std::vector<UndoStep> history(7, UndoStep(9, 0, 4, 0));
    history[2].m_auto = history[3].m_auto = 1;
    f.doc->RestoreHistory(history, 7);
    for (const HintCase& c : cases) {
        VerdictTracker::Assessment known;
        known.state = c.state;
        known.line = c.line;
        known.lostAtMove = 7;
        const Hint hint = FindHint(*f.doc, known, c.autoPlayOn);
        EXPECT_EQ(hint.move, c.move) << c.name;
        EXPECT_EQ(HintSentence(hint).toStdString(), c.sentence) << c.name;
    }
}

}  // namespace
