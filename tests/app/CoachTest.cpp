// The solver as a coach in the whole program: Undo to Last Winnable Position and Show Me.
#include <QLabel>
#include <QTest>

#include "AppFixture.h"
#include "HandSolver.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "game/CCorvaneDoc.h"
#include "support/RandomPlay.h"
#include "verdict/SolverService.h"
#include "view/CCorvaneView.h"

namespace {

constexpr int WAIT_MS = 5000;

class CoachTest : public AppFixture {
  protected:
    void TearDown() override {
        hand.Close();
        AppFixture::TearDown();
    }
    QLabel& Pane() const {
        return *app->MainFrame()->findChild<QLabel*>(QStringLiteral("verdictPane"));
    }
    bool PaneShows(const QString& text) const {
        return QTest::qWaitFor([&] { return !Pane().isHidden() && Pane().text() == text; },
                               WAIT_MS);
    }
    std::string Status() const { return app->MainFrame()->StatusText().toStdString(); }
    // The player's moves in the active game's applied history.
    int PlayerMovesMade() const {
        const CCorvaneDoc& doc = ActiveGame()->Document();
        return static_cast<int>(
            std::count_if(doc.UndoList().begin(), doc.UndoList().begin() + doc.UndoIndex(),
                          [](const UndoStep& step) { return step.m_auto == 0; }));
    }

    HandSolver hand;
};

// Three moves, the second of them losing: the hand solver answers each table by where it
// lies in the history.
TEST_F(CoachTest, UndoToLastWinnablePositionGoesBackToJustBeforeTheLosingMove) {
    solve = hand.Function();
    WriteProfile("[GENERAL]\nAUTOPLAY=0\n");
    ASSERT_TRUE(Start());
    app->State().m_requestedGameNumber = 1;
    Run(cmd::NewGame);
    CCorvaneDoc& doc = ActiveGame()->Document();
    ASSERT_TRUE(hand.WaitFor(1));
    hand.Answer(0, solver::Verdict::Winnable);
    EXPECT_TRUE(PaneShows(QStringLiteral("Winnable")));
    EXPECT_FALSE(Enabled(cmd::UndoToWinnable));

    // Three moves, each to a table not seen before.
    std::vector<solver::Table> tables = {solver::TableOf(doc)};
    while (tables.size() < 4) {
        const size_t before = tables.size();
        for (const UndoStep& step : PlayerMoves(doc)) {
            doc.PlayMove(step);
            const solver::Table table = solver::TableOf(doc);
            if (std::none_of(tables.begin(), tables.end(),
                             [&](const solver::Table& t) { return t.piles == table.piles; })) {
                tables.push_back(table);
                break;
            }
            doc.UndoUnit();
        }
        ASSERT_GT(tables.size(), before);
    }
    // Every table after the second move is lost.
    for (size_t answered = 1; !PaneShows(QStringLiteral("Lost at move 2")); ++answered) {
        ASSERT_TRUE(hand.WaitFor(answered + 1)) << "search " << answered;
        const auto at = std::find_if(tables.begin(), tables.end(), [&](const solver::Table& t) {
            return t.piles == hand.TableOf(answered).piles;
        });
        ASSERT_NE(at, tables.end());
        hand.Answer(answered, at - tables.begin() < 2 ? solver::Verdict::Winnable
                                                      : solver::Verdict::NotWinnable);
    }
    EXPECT_TRUE(Enabled(cmd::UndoToWinnable));

    const size_t searches = hand.Count();
    ASSERT_TRUE(Run(cmd::UndoToWinnable));
    EXPECT_EQ(doc.UndoIndex(), 1);
    EXPECT_EQ(solver::TableOf(doc).piles, tables[1].piles);
    EXPECT_TRUE(PaneShows(QStringLiteral("Winnable")));
    EXPECT_FALSE(Enabled(cmd::UndoToWinnable));
    // Redo goes over the undone moves again, and nothing is asked anew.
    Run(cmd::Redo);
    Run(cmd::Redo);
    EXPECT_EQ(doc.UndoIndex(), 3);
    EXPECT_TRUE(PaneShows(QStringLiteral("Lost at move 2")));
    EXPECT_EQ(hand.Count(), searches);
}

// The real solver; a won game stays open.
class ShowMeTest : public CoachTest {
  protected:
    void StartGame(int32_t number) {
        showMeStep = std::chrono::milliseconds(20);
        WriteProfile("[GENERAL]\nAUTOPLAY=1\nAUTOPLAYANIM=0\nAUTOCLOSEACTION=3\n");
        ASSERT_TRUE(Start());
        app->State().m_requestedGameNumber = number;
        Run(cmd::NewGame);
    }
};

TEST_F(ShowMeTest, PlaysAWinningLineToTheWinEachMoveAnUndoableUnit) {
    StartGame(1);
    ASSERT_TRUE(PaneShows(QStringLiteral("Winnable")));
    CCorvaneDoc& doc = ActiveGame()->Document();
    const int winsBefore = app->Record().m_gamesWon;
    ASSERT_TRUE(Run(cmd::ShowMe));
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc.IsWon(); }, 20'000));
    EXPECT_EQ(app->Record().m_gamesWon, winsBefore + 1);
    EXPECT_GT(PlayerMovesMade(), 5);
}

// Stopped by a key, the moves it made are units of the history as any other.
TEST_F(ShowMeTest, AKeyStopsItAndUndoTakesItsMovesBack) {
    StartGame(1);
    ASSERT_TRUE(PaneShows(QStringLiteral("Winnable")));
    showMeStep = std::chrono::milliseconds(20);
    ASSERT_TRUE(Run(cmd::ShowMe));
    ASSERT_TRUE(QTest::qWaitFor([&] { return PlayerMovesMade() >= 2; }, WAIT_MS));
    QTest::keyClick(ActiveGame()->View(), Qt::Key_Shift);
    const int stoppedAt = PlayerMovesMade();
    QTest::qWait(200);  // ten steps' time
    EXPECT_EQ(PlayerMovesMade(), stoppedAt);
    EXPECT_FALSE(ActiveGame()->Document().IsWon());
    for (int i = stoppedAt; i > 0; --i) {
        ASSERT_TRUE(Run(cmd::Undo));
        EXPECT_EQ(PlayerMovesMade(), i - 1);
    }
}

TEST_F(ShowMeTest, AGameNotWinnableSaysSoAndPlaysNothing) {
    StartGame(12);
    ASSERT_TRUE(PaneShows(QStringLiteral("Not winnable")));
    Run(cmd::ShowMe);
    EXPECT_EQ(Status(), "This game cannot be won.");
    QTest::qWait(100);
    EXPECT_EQ(PlayerMovesMade(), 0);
}

}  // namespace
