// The status bar's sentences about one game against that game's life: its verdict, the move
// numbers the player reads, and the window they are about.
#include <QLabel>
#include <QMdiSubWindow>
#include <QTest>

#include "AppFixture.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "game/CCorvaneDoc.h"
#include "game/CardCode.h"
#include "persistence/GameLogDatabase.h"

namespace {

constexpr int WAIT_MS = 10000;

// With the exact solver, and the log of games in the test's folder.
class StatusSentenceTest : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        gameLogPath = dir.filePath(QStringLiteral("data/Corvane/games.sqlite"));
    }
    QLabel& Pane() const {
        return *app->MainFrame()->findChild<QLabel*>(QStringLiteral("verdictPane"));
    }
    bool PaneShows(const QString& text) const {
        return QTest::qWaitFor([&] { return Pane().text() == text; }, WAIT_MS);
    }
    bool PaneStartsWith(const QString& text) const {
        return QTest::qWaitFor([&] { return Pane().text().startsWith(text); }, WAIT_MS);
    }
    QString Status() const { return app->MainFrame()->StatusText(); }

    // Moves the card, which lies on top of its pile, as a drop does: onto the pile whose top
    // card is `onto`, or into the first empty workspace; auto-play follows.
    void Move(CardCode card, CardCode onto = 0) {
        CCorvaneDoc& doc = ActiveGame()->Document();
        std::optional<PileId> from;
        std::optional<PileId> to;
        for (PileId pile = FIRST_WORKSPACE; pile < PILE_COUNT; ++pile) {
            const int count = doc.PileCount(pile);
            if (count > 0 && doc.TopCard(pile) == card)
                from = pile;
            if (onto != 0 ? count > 0 && doc.TopCard(pile) == onto
                          : IsWorkspace(pile) && count == 0 && !to)
                to = pile;
        }
        ASSERT_TRUE(from && to) << card;
        const UndoStep step(*from, doc.PileCount(*from) - 1, *to,
                            IsWorkspace(*to) ? 0 : doc.PileCount(*to));
        ASSERT_TRUE(doc.IsValidMove(step)) << card;
        doc.PlayMove(step);
        doc.AutoPlay();
    }
    // Game 3 as the player met it: four moves, the last of them loses the game, and auto-play
    // sends cards home in between.
    void LoseGameThreeAtTheFourthMove() {
        WriteProfile("[GENERAL]\nAUTOPLAY=1\nAUTOPLAY_ANIM=0\nSOUND=0\n");
        ASSERT_TRUE(Start());
        app->OpenDeal(3);
        ASSERT_TRUE(PaneShows(QStringLiteral("Winnable")));
        Move(MakeCard(HEARTS, 6));
        Move(MakeCard(DIAMONDS, 3));
        Move(MakeCard(CLUBS, 11), MakeCard(CLUBS, 12));
        Move(MakeCard(DIAMONDS, 12), MakeCard(DIAMONDS, 13));
        ASSERT_TRUE(PaneStartsWith(QStringLiteral("Lost at move ")));
    }
};

TEST_F(StatusSentenceTest, LostAtMoveCountsThePlayersMovesInThePaneTheSentenceAndTheLog) {
    LoseGameThreeAtTheFourthMove();
    CCorvaneDoc& doc = ActiveGame()->Document();
    // Auto-play took steps of its own in between.
    ASSERT_GT(doc.UndoIndex(), 4);
    EXPECT_EQ(Pane().text().toStdString(), "Lost at move 4");
    Run(cmd::Hint);
    EXPECT_EQ(Status().toStdString(), "This game can no longer be won: it was lost at move 4.");
    Run(cmd::AbortGame);
    Settle();
    Finish();
    persistence::GameLogDatabase db(gameLogPath);
    ASSERT_EQ(db.Open(), persistence::GameLogOpen::Ok);
    const std::vector<persistence::GameLogRow> rows = db.ReadAll();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].moves, 4);
}

TEST_F(StatusSentenceTest, ASentenceAboutTheVerdictGoesWhenTheVerdictChanges) {
    LoseGameThreeAtTheFourthMove();
    Run(cmd::Hint);
    ASSERT_TRUE(Status().startsWith("This game can no longer be won"));
    Run(cmd::Undo);
    ASSERT_TRUE(PaneShows(QStringLiteral("Winnable")));
    Settle();
    EXPECT_EQ(Status().toStdString(), "Ready");
}

TEST_F(StatusSentenceTest, AGamesSentenceDoesNotOutliveItsWindowsActivation) {
    WriteProfile("[GENERAL]\nAUTOPLAY=1\nSOUND=0\n");
    ASSERT_TRUE(Start());
    app->OpenDeal(1);
    ASSERT_TRUE(PaneShows(QStringLiteral("Winnable")));
    Run(cmd::Hint);
    ASSERT_TRUE(Status().startsWith("Hint: move "));
    app->OpenDeal(2);
    Settle();
    EXPECT_EQ(Status().toStdString(), "Ready");
}

TEST_F(StatusSentenceTest, ACommandThatShowsSomethingRestoresTheMinimisedGameFirst) {
    WriteProfile("[GENERAL]\nAUTOPLAY=1\nSOUND=0\n");
    ASSERT_TRUE(Start());
    app->OpenDeal(1);
    ASSERT_TRUE(PaneShows(QStringLiteral("Winnable")));
    for (const int id : {cmd::Hint, cmd::Undo}) {
        if (id == cmd::Undo)
            Move(ActiveGame()->Document().TopCard(FIRST_COLUMN));
        CChildFrame* game = ActiveGame();
        game->showMinimized();
        Settle();
        ASSERT_EQ(ActiveGame(), game);
        ASSERT_TRUE(Run(id));
        Settle();
        EXPECT_FALSE(game->isMinimized()) << id;
    }
}

}  // namespace
