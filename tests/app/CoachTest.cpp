// The solver as a coach in the whole program: Undo to Last Winnable Position and Show Me.
#include <QLabel>
#include <QTest>

#include "AppFixture.h"
#include "HandSolver.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "game/CCorvaneDoc.h"
#include "persistence/GameLogDatabase.h"
#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"
#include "verdict/SolverLimits.h"
#include "verdict/SolverService.h"
#include "verdict/WinningLines.h"
#include "view/CCorvaneView.h"
#include "view/PilePosition.h"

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
    const QString lost = QStringLiteral("Lost at move 2");
    for (size_t answered = 1;; ++answered) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return hand.Count() > answered || Pane().text() == lost; }, WAIT_MS))
            << "search " << answered;
        if (Pane().text() == lost)
            break;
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

// The log marks the game Show Me won as shown, beside the deal's par.
TEST_F(ShowMeTest, AGameShowMeWonIsMarkedShownInTheLogBesideItsPar) {
    gameLogPath = dir.filePath(QStringLiteral("data/Corvane/games.sqlite"));
    par = ShippedOrSearchedPar(SolverLimits::LIVE_PAR);
    StartGame(1);
    ASSERT_TRUE(PaneShows(QStringLiteral("Winnable, par 12")));
    ASSERT_TRUE(Run(cmd::ShowMe));
    CCorvaneDoc& doc = ActiveGame()->Document();
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc.IsWon(); }, 20'000));
    const int moves = PlayerMovesMade();
    Finish();
    persistence::GameLogDatabase db(gameLogPath);
    ASSERT_EQ(db.Open(), persistence::GameLogOpen::Ok);
    const std::vector<persistence::GameLogRow> rows = db.ReadAll();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].outcome, persistence::GameOutcome::Won);
    EXPECT_TRUE(rows[0].shown);
    EXPECT_EQ(rows[0].par, 12);
    EXPECT_EQ(rows[0].moves, moves);
}

// Asked again while it plays, it stops.
TEST_F(ShowMeTest, ShowMeAgainStopsIt) {
    StartGame(1);
    ASSERT_TRUE(PaneShows(QStringLiteral("Winnable")));
    ASSERT_TRUE(Run(cmd::ShowMe));
    ASSERT_TRUE(QTest::qWaitFor([&] { return PlayerMovesMade() >= 1; }, WAIT_MS));
    ASSERT_TRUE(Run(cmd::ShowMe));
    const int stoppedAt = PlayerMovesMade();
    QTest::qWait(200);  // ten steps' time
    EXPECT_EQ(PlayerMovesMade(), stoppedAt);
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

// A drop as the mouse makes it: the step's cards picked up and let go over its destination.
void Drag(CCorvaneView& view, const UndoStep& step) {
    const CardMetrics metrics = view.Metrics();
    const auto at = [&](PileId pile, int index) {
        int x = 0;
        int y = 0;
        PilePosition(metrics, pile, index, x, y);
        return QPoint(x + metrics.W / 2, y + 5);
    };
    const CCorvaneDoc& doc = view.GetDocument();
    const QPoint from = at(step.m_fromPile, step.m_fromIndex);
    const QPoint to = at(
        step.m_toPile, IsColumn(step.m_toPile) ? std::max(0, doc.PileCount(step.m_toPile) - 1) : 0);
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&view, from + QPoint(3, 3));
    QTest::mouseMove(&view, to);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, to);
}

// The first move of the deal, among those a drag could make, that loses a winnable game.
std::optional<UndoStep> LosingMove(int32_t number) {
    FakeGameHost host;
    host.record.m_autoPlay = 1;
    host.record.m_requestedGameNumber = number;
    CCorvaneDoc doc(host);
    doc.OnNewDocument();
    doc.AutoPlay();
    if (solver::Solve(solver::TableOf(doc), {}).verdict != solver::Verdict::Winnable)
        return std::nullopt;
    for (const UndoStep& step : PlayerMoves(doc)) {
        const std::optional<solver::Table> after = TableAfter(solver::TableOf(doc), step);
        if (after && solver::Solve(*after, {}).verdict == solver::Verdict::NotWinnable)
            return step;
    }
    return std::nullopt;
}

// With the option on, a drop that would lose is refused once with a word, made the second
// time; a move that keeps the game winnable goes at once.
TEST_F(ShowMeTest, WarnBeforeLosingMovesRefusesOnceAndAllowsTheSecondDrop) {
    int32_t number = 1;
    std::optional<UndoStep> losing;
    for (; !losing && number < 50; ++number)
        losing = LosingMove(number);
    ASSERT_TRUE(losing);
    WriteProfile("[GENERAL]\nAUTOPLAY=1\nAUTOPLAYANIM=0\n[EXTRAS]\nWARN_LOSING_MOVES=1\n");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Checked(cmd::WarnLosingMoves));
    app->State().m_requestedGameNumber = number - 1;
    Run(cmd::NewGame);
    ASSERT_TRUE(PaneShows(QStringLiteral("Winnable")));
    // The moves are decided ahead on a worker; a drop before that is let through.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ActiveGame()->Solver()->MovesDecided(); }, WAIT_MS));
    CCorvaneView& view = *ActiveGame()->View();
    const CCorvaneDoc& doc = view.GetDocument();
    const solver::Table before = solver::TableOf(doc);

    Drag(view, *losing);
    EXPECT_EQ(Status(), "That move would lose the game: drop it again to make it anyway.");
    EXPECT_EQ(solver::TableOf(doc).piles, before.piles);
    Drag(view, *losing);
    EXPECT_EQ(doc.UndoList().at(static_cast<size_t>(doc.UndoIndex() - 1)).m_auto, 0);
    EXPECT_NE(solver::TableOf(doc).piles, before.piles);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Pane().text().startsWith("Lost at move "); }, WAIT_MS));

    // Back, and the hint's move: it keeps the game winnable and is made at once.
    Run(cmd::Undo);
    ASSERT_TRUE(PaneShows(QStringLiteral("Winnable")));
    const UndoStep good = ActiveGame()->Solver()->Current().line.at(0);
    const auto made = static_cast<size_t>(doc.UndoIndex());
    Drag(view, good);
    ASSERT_GT(static_cast<size_t>(doc.UndoIndex()), made);
    EXPECT_EQ(doc.UndoList().at(made), good);
}

// Deciding the moves ahead leaves the hints alone: each hint's move is dropped and made, none
// refused, to the win, along the same line with the option on as with it off (the two looping
// games of old among them).
TEST_F(ShowMeTest, WarnBeforeLosingMovesRefusesNoHintAndLeavesTheirLineAsItIs) {
    for (const int32_t number : {3, 29239}) {
        SCOPED_TRACE(number);
        std::vector<std::vector<UndoStep>> followed;
        for (const char* warn : {"0", "1"}) {
            SCOPED_TRACE(warn);
            WriteProfile(std::string("[GENERAL]\nAUTOPLAY=1\nAUTOPLAYANIM=0\nAUTOCLOSEACTION=3\n["
                                     "EXTRAS]\nWARN_LOSING_MOVES=") +
                         warn + "\n");
            ASSERT_TRUE(Start());
            app->State().m_requestedGameNumber = number;
            Run(cmd::NewGame);
            CCorvaneView& view = *ActiveGame()->View();
            SolverService& solver = *ActiveGame()->Solver();
            const CCorvaneDoc& doc = view.GetDocument();
            std::vector<UndoStep>& line = followed.emplace_back();
            for (int move = 0; move < 200 && !doc.IsWon(); ++move) {
                ASSERT_TRUE(PaneShows(QStringLiteral("Winnable")));
                if (*warn == '1') {
                    ASSERT_TRUE(QTest::qWaitFor([&] { return solver.MovesDecided(); }, WAIT_MS));
                }
                line.push_back(solver.Current().line.at(0));
                view.PlayShownMove(line.back());  // a drop, asked whether it would lose
                ASSERT_TRUE(
                    QTest::qWaitFor([&] { return PlayerMovesMade() == move + 1; }, WAIT_MS));
                Settle();  // the verdict reads the new table
            }
            EXPECT_TRUE(doc.IsWon());
            Destroy();
        }
        EXPECT_EQ(followed[0], followed[1]);
    }
}

struct WarnKeyCase {
    std::string extras;  // "EXTRAS" of the profile at start
    std::vector<int> commands;
    std::string written;  // WARN_LOSING_MOVES at exit, "" for absent
};

// Files that hold "EXTRAS" keep their content while the option is unused.
TEST_F(CoachTest, WarnBeforeLosingMovesIsWrittenOnlyOnceSet) {
    const std::vector<WarnKeyCase> cases = {
        {"", {cmd::ShowVerdict}, ""},
        {"FOUR_COLOUR=1\n", {}, ""},
        {"", {cmd::WarnLosingMoves}, "1"},
        {"", {cmd::WarnLosingMoves, cmd::WarnLosingMoves}, ""},
        {"WARN_LOSING_MOVES=1\n", {cmd::WarnLosingMoves}, "0"},
    };
    for (const WarnKeyCase& c : cases) {
        WriteProfile("[GENERAL]\nAUTOPLAY=0\n[EXTRAS]\nSHOW_VERDICT=1\n" + c.extras);
        ASSERT_TRUE(Start());
        for (int id : c.commands)
            Run(id);
        Finish();
        EXPECT_EQ(ProfileValue("EXTRAS", "WARN_LOSING_MOVES"), c.written) << c.extras;
    }
}

}  // namespace
