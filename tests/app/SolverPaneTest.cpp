// The solver as the player meets it: the verdict pane, Hint, Show Verdict and Deal Winnable
// Games Only, with a solver the test answers by hand.
#include <QLabel>
#include <QMdiArea>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "AppFixture.h"
#include "HandSolver.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "game/CCorvaneDoc.h"
#include "game/DealRandom.h"
#include "persistence/GameLogDatabase.h"
#include "support/RandomPlay.h"
#include "verdict/SolverService.h"
#include "view/CCorvaneView.h"

namespace {

constexpr int WAIT_MS = 5000;
const QString THINKING = QStringLiteral("Thinking\u2026");

class SolverPaneTest : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        solve = hand.Function();
    }
    void TearDown() override {
        hand.Close();
        AppFixture::TearDown();
    }
    void StartWithoutAutoPlay(const std::string& more = "") {
        WriteProfile("[GENERAL]\nAUTOPLAY=0\n" + more);
        ASSERT_TRUE(Start());
    }
    QLabel& Pane() const {
        return *app->MainFrame()->findChild<QLabel*>(QStringLiteral("verdictPane"));
    }
    bool PaneShows(const QString& text) const {
        return QTest::qWaitFor([&] { return !Pane().isHidden() && Pane().text() == text; },
                               WAIT_MS);
    }
    // The player's first legal move in the active game, as a drop makes it.
    void MoveOnce() {
        CCorvaneDoc& doc = ActiveGame()->Document();
        const UndoStep step = PlayerMoves(doc).at(0);
        doc.PlayMove(step);
    }

    HandSolver hand;
};

TEST_F(SolverPaneTest, ANewerTableCancelsTheOlderSearchWhoseAnswerNeverReachesThePane) {
    StartWithoutAutoPlay();
    Run(cmd::NewGame);
    ASSERT_TRUE(hand.WaitFor(1));
    EXPECT_TRUE(PaneShows(THINKING));
    CCorvaneDoc& doc = ActiveGame()->Document();
    const solver::Table deal = solver::TableOf(doc);
    EXPECT_EQ(hand.TableOf(0).piles, deal.piles);
    // A repaint of the same table leaves the search alone.
    doc.UpdateAllViews(nullptr);
    Settle();
    EXPECT_FALSE(hand.Cancelled(0));
    // A hint wanted before the verdict: what can be decided at once (here nothing) is.
    Run(cmd::Hint);
    EXPECT_EQ(app->MainFrame()->StatusText().toStdString(), "Still thinking\u2026");
    EXPECT_FALSE(hand.Cancelled(0));

    MoveOnce();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hand.Cancelled(0); }, WAIT_MS));
    // The deal's search ends with an answer about a table no longer shown.
    hand.Answer(0, solver::Verdict::Winnable);
    ASSERT_TRUE(hand.WaitFor(2));
    EXPECT_EQ(hand.TableOf(1).piles, solver::TableOf(doc).piles);
    Settle();
    EXPECT_EQ(Pane().text().toStdString(), THINKING.toStdString());

    // Lost now; whether the deal was winnable is asked anew, the stale answer was not kept.
    hand.Answer(1, solver::Verdict::NotWinnable);
    EXPECT_TRUE(PaneShows(QStringLiteral("Not winnable")));
    ASSERT_TRUE(hand.WaitFor(3));
    EXPECT_EQ(hand.TableOf(2).piles, deal.piles);
    hand.Answer(2, solver::Verdict::Winnable);
    EXPECT_TRUE(PaneShows(QStringLiteral("Lost at move 1")));

    Run(cmd::Hint);
    EXPECT_EQ(app->MainFrame()->StatusText(),
              "This game can no longer be won: it was lost at move 1.");

    // Back past the losing move and forward again: both tables are known, nothing is asked.
    Run(cmd::Undo);
    EXPECT_TRUE(PaneShows(QStringLiteral("Winnable")));
    Run(cmd::Redo);
    EXPECT_TRUE(PaneShows(QStringLiteral("Lost at move 1")));
    Settle();
    EXPECT_EQ(hand.Count(), 3u);
}

struct EarlyHintCase {
    const char* extras;  // the profile's "EXTRAS"
    solver::Verdict verdict;
    std::string status;  // once the worker has answered
};

// A hint asked while the table is being decided waits for the worker, with the pane shown or
// not, and comes with its answer: the window never waits for the solver.
TEST_F(SolverPaneTest, AHintAskedBeforeTheVerdictComesWithTheWorkersAnswer) {
    const std::vector<EarlyHintCase> cases = {
        {"", solver::Verdict::Winnable, "Hint: move "},
        {"SHOW_VERDICT=0\n", solver::Verdict::NotWinnable, "This game cannot be won."},
    };
    for (const EarlyHintCase& c : cases) {
        StartWithoutAutoPlay(std::string("[EXTRAS]\n") + c.extras);
        app->State().m_requestedGameNumber = 1;
        Run(cmd::NewGame);
        CCorvaneView& view = *ActiveGame()->View();
        const QImage before = view.grab().toImage();
        Run(cmd::Hint);
        EXPECT_EQ(app->MainFrame()->StatusText().toStdString(), "Still thinking\u2026");
        ASSERT_TRUE(hand.WaitFor(1)) << c.status;
        solver::Result result;
        result.verdict = c.verdict;
        if (c.verdict == solver::Verdict::Winnable)
            result.moves = solver::Solve(solver::TableOf(ActiveGame()->Document()), {}).moves;
        hand.Answer(0, result);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return app->MainFrame()->StatusText().toStdString().starts_with(c.status); },
            WAIT_MS))
            << c.status;
        EXPECT_EQ(view.grab().toImage() != before, c.verdict == solver::Verdict::Winnable);
        Finish();
        hand.Close();
        hand.Reopen();
    }
}

// Once a line is known, making its next move keeps the game on it: the pane says "Winnable"
// and Hint names the line's following move, with no new search.
TEST_F(SolverPaneTest, TheHintsFollowOneLineWithoutSearchingAgain) {
    StartWithoutAutoPlay();
    app->State().m_requestedGameNumber = 1;
    Run(cmd::NewGame);
    CCorvaneDoc& doc = ActiveGame()->Document();
    ASSERT_TRUE(hand.WaitFor(1));
    const solver::Result result = solver::Solve(solver::TableOf(doc), {});
    ASSERT_GE(result.moves.size(), 3u);
    hand.Answer(0, result);
    EXPECT_TRUE(PaneShows(QStringLiteral("Winnable")));
    for (size_t i = 0; i < 2; ++i) {
        const UndoStep step = result.moves[i];
        doc.PlayMove(step);
        Settle();
        EXPECT_EQ(Pane().text().toStdString(), "Winnable") << "after move " << i + 1;
        // With the game's auto-play off the hint may first send a card home.
        Run(cmd::Hint);
        EXPECT_EQ(app->MainFrame()->StatusText().left(11).toStdString(), "Hint: move ");
    }
    EXPECT_EQ(hand.Count(), 1u);
}

TEST_F(SolverPaneTest, ThePaneShowsTheActiveGamesVerdictAndTheFirstProofIsAnnouncedOnce) {
    StartWithoutAutoPlay();
    Run(cmd::NewGame);
    CChildFrame* first = ActiveGame();
    int proofs = 0;
    QObject::connect(first->Solver(), &SolverService::ProvenWinnable, [&proofs] { ++proofs; });
    ASSERT_TRUE(hand.WaitFor(1));
    hand.Answer(0, solver::Verdict::Winnable);
    EXPECT_TRUE(PaneShows(QStringLiteral("Winnable")));

    app->State().m_requestedGameNumber = 5;
    Run(cmd::NewGame);
    ASSERT_TRUE(hand.WaitFor(2));
    hand.Answer(1, solver::Verdict::NotWinnable);
    // The deal itself is unwinnable: nothing was lost by a move.
    EXPECT_TRUE(PaneShows(QStringLiteral("Not winnable")));

    app->MainFrame()->MdiArea().setActiveSubWindow(first);
    EXPECT_TRUE(PaneShows(QStringLiteral("Winnable")));
    MoveOnce();
    ASSERT_TRUE(hand.WaitFor(3));
    hand.Answer(2, solver::Verdict::Winnable);
    EXPECT_TRUE(PaneShows(QStringLiteral("Winnable")));
    EXPECT_EQ(proofs, 1);
}

TEST_F(SolverPaneTest, ReopenedGamesThinkUntilTheWindowHasPaintedThenAreSearched) {
    StartWithoutAutoPlay("GAMES_IN_PROGRESS=2\n" + OneDeckGame(1) + OneDeckGame(2));
    EXPECT_EQ(Pane().text().toStdString(), THINKING.toStdString());
    ASSERT_TRUE(hand.WaitFor(2));
    hand.Answer(0, solver::Verdict::Winnable);
    hand.Answer(1, solver::Verdict::Winnable);
    EXPECT_TRUE(PaneShows(QStringLiteral("Winnable")));
}

TEST_F(SolverPaneTest, ShowVerdictOffHidesThePaneAndSolvesNothing) {
    StartWithoutAutoPlay("[EXTRAS]\nSHOW_VERDICT=0\n");
    EXPECT_FALSE(Checked(cmd::ShowVerdict));
    Run(cmd::NewGame);
    MoveOnce();
    Settle();
    EXPECT_TRUE(Pane().isHidden());
    EXPECT_EQ(hand.Count(), 0u);

    Run(cmd::ShowVerdict);
    EXPECT_TRUE(Checked(cmd::ShowVerdict));
    EXPECT_TRUE(PaneShows(THINKING));
    ASSERT_TRUE(hand.WaitFor(1));
    EXPECT_EQ(hand.TableOf(0).piles, solver::TableOf(ActiveGame()->Document()).piles);

    Run(cmd::ShowVerdict);
    EXPECT_TRUE(Pane().isHidden());
    EXPECT_TRUE(QTest::qWaitFor([&] { return hand.Cancelled(0); }, WAIT_MS));
    hand.Answer(0, solver::Verdict::Winnable);  // too late: not taken

    Run(cmd::ShowVerdict);
    ASSERT_TRUE(hand.WaitFor(2));
    hand.Answer(1, solver::Verdict::Winnable);
    EXPECT_TRUE(PaneShows(QStringLiteral("Winnable")));
    // Off, a move, on again: the pane does not show the old table's verdict for the new one.
    Run(cmd::ShowVerdict);
    MoveOnce();
    Settle();
    EXPECT_EQ(hand.Count(), 2u);
    Run(cmd::ShowVerdict);
    EXPECT_EQ(Pane().text().toStdString(), THINKING.toStdString());
    EXPECT_TRUE(hand.WaitFor(3));
}

TEST_F(SolverPaneTest, TheLogMarksTheGamesTheSolverHasProvenWinnable) {
    gameLogPath = dir.filePath(QStringLiteral("data/Corvane/games.sqlite"));
    StartWithoutAutoPlay();
    const struct {
        int32_t number;
        solver::Verdict verdict;
        QString pane;
    } games[] = {{11, solver::Verdict::Winnable, QStringLiteral("Winnable")},
                 {12, solver::Verdict::NotWinnable, QStringLiteral("Not winnable")}};
    for (size_t i = 0; i < 2; ++i) {
        app->State().m_requestedGameNumber = games[i].number;
        Run(cmd::NewGame);
        ASSERT_TRUE(hand.WaitFor(i + 1));
        hand.Answer(i, games[i].verdict);
        // Each answer comes back from its own worker: the next game opens only once this
        // one's has arrived, or a late one could meet the application closed.
        EXPECT_TRUE(PaneShows(games[i].pane)) << games[i].number;
    }
    Finish();
    persistence::GameLogDatabase db(gameLogPath);
    ASSERT_EQ(db.Open(), persistence::GameLogOpen::Ok);
    const std::vector<persistence::GameLogRow> rows = db.ReadAll();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].gameNumber, 11);
    EXPECT_TRUE(rows[0].provenWinnable);
    EXPECT_FALSE(rows[1].provenWinnable);
}

// The numbers a random New Game would deal at the fixture's clock, one after another.
std::vector<int32_t> RandomNumbers(int count) {
    DealRandom random;
    random.Seed(1234567u);
    std::vector<int32_t> numbers;
    while (static_cast<int>(numbers.size()) < count) {
        if (const int32_t n = random.Next())
            numbers.push_back(n);
    }
    return numbers;
}

TEST_F(SolverPaneTest, DealWinnableOnlyDealsTheFirstProvenNumberAndLeavesChosenNumbersAlone) {
    const std::vector<int32_t> numbers = RandomNumbers(4);
    std::vector<std::vector<CardCode>> asked;
    hand.atOnce = [&](const solver::Table& table) {
        asked.push_back(table.piles[FIRST_COLUMN]);
        solver::Result result;
        result.verdict =
            asked.size() < 4 ? solver::Verdict::NotWinnable : solver::Verdict::Winnable;
        return result;
    };
    StartWithoutAutoPlay();
    // Off: the first random number, nothing asked.
    Run(cmd::NewGame);
    EXPECT_EQ(ActiveGame()->Document().GameNumber(), numbers[0]);
    EXPECT_TRUE(asked.empty());

    Run(cmd::WinnableOnly);
    EXPECT_TRUE(Checked(cmd::WinnableOnly));
    Run(cmd::NewGame);
    EXPECT_EQ(ActiveGame()->Document().GameNumber(), numbers[3]);
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[3], solver::DealtTable(numbers[3]).piles[FIRST_COLUMN]);

    // A chosen number is dealt as it is, proven or not.
    app->State().m_requestedGameNumber = 77;
    Run(cmd::NewGame);
    EXPECT_EQ(ActiveGame()->Document().GameNumber(), 77);
    EXPECT_EQ(asked.size(), 4u);
}

// The worker looks for the winnable deal while the window runs on: its pane says "Thinking…"
// meanwhile. A solver that proves nothing in time has New Game deal the first number.
TEST_F(SolverPaneTest, NewGameWaitsForTheWinnableDealWithTheWindowRunning) {
    hand.atOnce = [](const solver::Table&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return solver::Result{};
    };
    StartWithoutAutoPlay("[EXTRAS]\nWINNABLE_ONLY=1\n");
    QString during;
    size_t gamesDuring = 99;
    QTimer::singleShot(0, [&] {
        during = Pane().isHidden() ? QString() : Pane().text();
        gamesDuring = Games().size();
    });
    Run(cmd::NewGame);
    EXPECT_EQ(during.toStdString(), THINKING.toStdString());
    EXPECT_EQ(gamesDuring, 0u);
    EXPECT_EQ(ActiveGame()->Document().GameNumber(), RandomNumbers(1)[0]);
}

struct ExtrasCase {
    std::vector<int> commands;
    std::string showVerdict;  // the values in "EXTRAS", "" for no such key
    std::string winnableOnly;
};

TEST_F(SolverPaneTest, TheOptionsAreWrittenToTheirOwnSectionOnlyOnceChanged) {
    const std::vector<ExtrasCase> cases = {
        {{}, "", ""},
        {{cmd::ShowVerdict, cmd::ShowVerdict}, "", ""},
        {{cmd::ShowVerdict}, "0", "0"},
        {{cmd::WinnableOnly}, "1", "1"},
    };
    for (const ExtrasCase& c : cases) {
        WriteProfile("[GENERAL]\nAUTOPLAY=0\n");
        ASSERT_TRUE(Start());
        for (int id : c.commands)
            Run(id);
        Finish();
        EXPECT_EQ(ProfileValue("EXTRAS", "SHOW_VERDICT"), c.showVerdict) << c.commands.size();
        EXPECT_EQ(ProfileValue("EXTRAS", "WINNABLE_ONLY"), c.winnableOnly) << c.commands.size();
        EXPECT_EQ(ReadProfile().find("[EXTRAS]") != std::string::npos, !c.showVerdict.empty());
    }
}

// The real solver behind the same commands.
class RealSolverTest : public AppFixture {};

TEST_F(RealSolverTest, AWinnableOnlyDealIsProvenWinnableAndThePaneSaysSo) {
    WriteProfile("[GENERAL]\nAUTOPLAY=1\n[EXTRAS]\nWINNABLE_ONLY=1\n");
    ASSERT_TRUE(Start());
    Run(cmd::NewGame);
    const int32_t number = ActiveGame()->Document().GameNumber();
    EXPECT_EQ(solver::Solve(solver::DealtTable(number), solver::Limits{}).verdict,
              solver::Verdict::Winnable);
    QLabel& pane = *app->MainFrame()->findChild<QLabel*>(QStringLiteral("verdictPane"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane.text() == "Winnable"; }, WAIT_MS));
}

TEST_F(RealSolverTest, HintHighlightsTheNextMoveOfAWinningLine) {
    WriteProfile("[GENERAL]\nAUTOPLAY=1\n");
    ASSERT_TRUE(Start());
    app->State().m_requestedGameNumber = 1;
    Run(cmd::NewGame);
    QLabel& pane = *app->MainFrame()->findChild<QLabel*>(QStringLiteral("verdictPane"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane.text() == "Winnable"; }, WAIT_MS));
    CCorvaneView& view = *ActiveGame()->View();
    view.SetHintDuration(std::chrono::milliseconds(50));
    const QImage before = view.grab().toImage();

    ASSERT_TRUE(Run(cmd::Hint));
    EXPECT_EQ(app->MainFrame()->StatusText().left(11), "Hint: move ");
    EXPECT_NE(view.grab().toImage(), before);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.grab().toImage() == before; }, WAIT_MS));
}

}  // namespace
