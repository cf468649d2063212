#include <gtest/gtest.h>

#include <QTest>

#include "TableFixture.h"

namespace {

constexpr platform::Rgb CURSOR_YELLOW = platform::MakeRgb(255, 224, 0);

// Types moves as a player without a mouse would: digits for the columns, Up from the first
// column and Right along the top row for homes and workspaces, Enter to pick up and to drop.
class KeyboardPlay : public ::testing::Test {
  protected:
    void Key(Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(f.view, key);
    }
    const KeyboardCursor& Cursor() const { return f.view->Cursor(); }

    void GoTo(PileId pile) {
        if (IsColumn(pile)) {
            Key(ColumnKey(pile));
            return;
        }
        // Up from a column the pick is not on: over a pick Up would lengthen the run.
        const PileId start = Cursor().PickPile() == FIRST_COLUMN ? FIRST_COLUMN + 1 : FIRST_COLUMN;
        Key(ColumnKey(start));
        Key(Qt::Key_Up);
        for (int i = 0; i < FIRST_COLUMN && Cursor().Pile() != pile; ++i)
            Key(Qt::Key_Right);
        ASSERT_EQ(Cursor().Pile(), pile);
    }

    // The move of the cards from fromIndex up: picked up with the longest run, shortened
    // with Down, dropped with Enter.
    void Move(PileId from, int fromIndex, PileId to) {
        GoTo(from);
        Key(Qt::Key_Return);
        ASSERT_TRUE(Cursor().HasPick()) << from;
        const int wanted = IsColumn(from) ? f.doc->PileCount(from) - fromIndex : 1;
        Key(Qt::Key_Down, Cursor().PickRun() - wanted);
        ASSERT_EQ(Cursor().PickRun(), wanted) << from;
        GoTo(to);
        Key(Qt::Key_Return);
    }

    static Qt::Key ColumnKey(PileId column) {
        const int n = column - FIRST_COLUMN + 1;
        return n == 10 ? Qt::Key_0 : static_cast<Qt::Key>(Qt::Key_0 + n);
    }

    bool ShowsCursorAround(PileId pile, int index) {
        const QImage shown = f.view->grab().toImage();
        const QPoint corner = f.Position(pile, index) - QPoint(2, 2);
        return shown.pixel(corner) == (0xFF000000 | CURSOR_YELLOW);
    }

    ViewFixture f;
};

// A winning line of deal 1 with auto-play on: (from, from index, to), each typed as keys.
TEST_F(KeyboardPlay, WinsDealOneWithKeysAlone) {
    const UndoStep line[] = {
        {6, 0, 9, 0},   {8, 4, 10, 0},  {14, 3, 9, 0},  {8, 3, 14, 0},  {13, 4, 8, 0},
        {13, 3, 10, 0}, {15, 4, 17, 0}, {8, 2, 15, 0},  {9, 4, 8, 0},   {14, 2, 9, 0},
        {11, 2, 9, 0},  {15, 3, 8, 0},  {12, 4, 15, 0}, {12, 2, 8, 0},  {16, 4, 17, 0},
        {15, 2, 8, 0},  {15, 1, 14, 0}, {10, 4, 15, 0}, {15, 0, 16, 0}, {8, 2, 4, 0},
        {8, 1, 5, 0},   {8, 0, 6, 0},   {9, 2, 7, 0},   {7, 0, 8, 0},   {9, 1, 8, 0},
        {6, 0, 9, 0},   {5, 0, 9, 0},   {4, 0, 9, 0},   {9, 0, 14, 0},  {8, 1, 4, 0},
        {8, 0, 5, 0},   {11, 1, 6, 0},  {14, 5, 6, 0},  {14, 4, 7, 0},  {5, 0, 8, 0},
        {4, 0, 8, 0},   {7, 0, 14, 0},  {6, 0, 14, 0},  {8, 1, 4, 0},   {14, 5, 5, 0},
        {17, 5, 6, 0},  {4, 0, 8, 0},   {5, 0, 14, 0},  {8, 1, 4, 0},   {8, 0, 5, 0},
        {17, 4, 7, 0},  {5, 0, 8, 0},   {4, 0, 8, 0},   {14, 5, 4, 0},  {8, 1, 5, 0},
        {17, 3, 9, 0},
    };
    f.record.m_autoPlay = 1;
    f.record.m_autoPlayAnim = 0;
    f.doc->Deal(1);
    f.Start();
    Key(Qt::Key_Right);  // the first key shows the cursor
    std::vector<UndoStep> typed;
    for (const UndoStep& step : line) {
        const int count = f.doc->PileCount(step.m_toPile);
        typed.push_back({step.m_fromPile, step.m_fromIndex, step.m_toPile,
                         IsWorkspace(step.m_toPile) ? 0 : count});
        Move(step.m_fromPile, step.m_fromIndex, step.m_toPile);
        ASSERT_FALSE(Cursor().HasPick());
        ASSERT_NE(f.viewHost.status, "No destination for cards was found.");
        if (!f.doc->IsWon()) {
            ASSERT_EQ(f.viewHost.status, "Ready") << typed.size();
        }
    }
    EXPECT_TRUE(f.doc->IsWon());
    EXPECT_EQ(f.viewHost.status, "We have a winner!");
    EXPECT_EQ(f.record.m_gamesWon, 1);
    std::vector<UndoStep> played;
    for (const UndoStep& step : f.doc->UndoList())
        if (step.m_auto == 0)
            played.push_back(step);
    EXPECT_EQ(played, typed);
}

// The rows run as the table shows them, round at the ends; Up goes to the pile above, or
// to the workspace where a column lies between a home and a workspace.
TEST_F(KeyboardPlay, TheCursorWalksTheRowsAsTheyAreShown) {
    f.Start();
    Key(Qt::Key_Right);
    const struct {
        Qt::Key key;
        PileId pile;
    } walk[] = {
        {Qt::Key_Left, 17}, {Qt::Key_Right, 8}, {Qt::Key_3, 10},   {Qt::Key_Up, 4},
        {Qt::Key_Left, 1},  {Qt::Key_Left, 0},  {Qt::Key_Left, 3}, {Qt::Key_Left, 2},
        {Qt::Key_Left, 7},  {Qt::Key_Down, 14}, {Qt::Key_8, 15},   {Qt::Key_Up, 7},
        {Qt::Key_Right, 2}, {Qt::Key_Down, 16}, {Qt::Key_0, 17},   {Qt::Key_Up, 3},
        {Qt::Key_Right, 0}, {Qt::Key_Up, 0},    {Qt::Key_Down, 8}, {Qt::Key_Down, 8},
    };
    int step = 0;
    for (const auto& w : walk) {
        Key(w.key);
        EXPECT_EQ(Cursor().Pile(), w.pile) << "step " << step;
        ++step;
    }
}

TEST_F(KeyboardPlay, RefusedDropsTellWhyAndLeaveTheTable) {
    f.Set(8, "KC 5H");
    f.Set(9, "9H");
    f.Set(10, "6S");
    f.Set(11, "KS QS JS");
    f.Set(4, "2C");
    f.Start();
    const std::string before = f.doc->GetTitle();
    const struct {
        PileId from;
        int fromIndex;
        PileId to;
        const char* sentence;
    } cases[] = {
        {8, 1, 12, "Can only move a King into an empty play area."},
        {8, 1, 9, "The destination card must be the 6 of Hearts."},
        {8, 1, 10, "The destination card is not in the same suit."},
        {8, 1, 4, "A card is already there."},
        {8, 1, 0, "Can only put an ace there."},
        {11, 1, 5, "Only one card will fit there."},
        {11, 1, 1, "Can only put one card there at a time."},
        {8, 1, 8, "Ready"},
    };
    Key(Qt::Key_Right);
    for (const auto& c : cases) {
        f.viewHost.status.clear();
        f.viewHost.sounds.clear();
        Move(c.from, c.fromIndex, c.to);
        EXPECT_EQ(f.viewHost.status, c.sentence);
        EXPECT_EQ(f.viewHost.sounds, std::vector<SoundId>{SoundId::PickUp}) << c.sentence;
        EXPECT_FALSE(Cursor().HasPick());
    }
    EXPECT_EQ(f.doc->UndoCount(), 0);
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
}

TEST_F(KeyboardPlay, EscapePutsThePickBackAndTheNextEnterPicksAgain) {
    f.Set(8, "KC 5H");
    f.Set(9, "6H");
    f.Start();
    Key(Qt::Key_1);
    Key(Qt::Key_Return);
    ASSERT_TRUE(Cursor().HasPick());
    Key(Qt::Key_2);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Cursor().HasPick());
    EXPECT_EQ(Cursor().Pile(), 9);
    EXPECT_EQ(f.doc->UndoCount(), 0);
    // Enter over column 2 now picks its 6 of Hearts rather than dropping the 5 there.
    Key(Qt::Key_Return);
    EXPECT_EQ(Cursor().PickPile(), 9);
    EXPECT_EQ(f.doc->UndoCount(), 0);
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
}

TEST_F(KeyboardPlay, ThePickedRunStaysBetweenOneCardAndTheLongestAllowed) {
    f.Set(8, "KC 9H 8H 7H 6H");
    f.Set(4, "2C");
    f.Set(5, "3C");
    f.Start();
    Key(Qt::Key_1);
    Key(Qt::Key_Return);
    // Four in suit, but two empty workspaces let three move.
    EXPECT_EQ(Cursor().PickRun(), 3);
    Key(Qt::Key_Up);
    EXPECT_EQ(Cursor().PickRun(), 3);
    Key(Qt::Key_Down, 5);
    EXPECT_EQ(Cursor().PickRun(), 1);
    Key(Qt::Key_Up);
    EXPECT_EQ(Cursor().PickRun(), 2);
    // The run dropped is the one the frame shows: two cards will not fit a workspace, one will.
    GoTo(6);
    Key(Qt::Key_Return);
    EXPECT_EQ(f.viewHost.status, "Only one card will fit there.");
    Key(Qt::Key_1);
    Key(Qt::Key_Return);
    Key(Qt::Key_Down, 2);
    GoTo(6);
    Key(Qt::Key_Return);
    EXPECT_EQ(f.doc->TopCard(6), Card("6H"));
    EXPECT_EQ(f.doc->PileCount(8), 4);

    // A broken run offers only its top; a workspace's card and a home's offer one or none.
    f.Set(9, "9S 8H 7H");
    Key(Qt::Key_2);
    Key(Qt::Key_Return);
    EXPECT_EQ(Cursor().PickRun(), 2);
    Key(Qt::Key_Escape);
    GoTo(4);
    Key(Qt::Key_Return);
    EXPECT_EQ(Cursor().PickRun(), 1);
    Key(Qt::Key_Escape);
    f.SetHome(0, HEARTS, 1);
    GoTo(0);
    Key(Qt::Key_Return);
    EXPECT_FALSE(Cursor().HasPick());
}

TEST_F(KeyboardPlay, DoubleClickAndHomeSendTheTopCardHomeOrToTheFirstEmptyWorkspace) {
    f.Set(8, "5C AH");
    f.Set(9, "KD 2H");
    f.Set(4, "AD");
    f.Set(5, "9S");
    f.Start();
    const auto doubleClick = [&](PileId pile, int index) {
        const QPoint at = f.Position(pile, index) + QPoint(5, 5);
        QTest::mouseDClick(f.view, Qt::LeftButton, Qt::NoModifier, at);
    };
    const struct {
        const char* what;
        std::function<void()> act;
        UndoStep expected;
    } cases[] = {
        {"double-click a column's ace", [&] { doubleClick(8, 1); }, {8, 1, 0, 0}},
        {"double-click a workspace's ace", [&] { doubleClick(4, 0); }, {4, 0, 1, 0}},
        {"Home over a column's two", [&] { Key(Qt::Key_2), Key(Qt::Key_Home); }, {9, 1, 0, 1}},
        {"double-click a card no home takes", [&] { doubleClick(8, 0); }, {8, 0, 4, 0}},
        {"Home over a King", [&] { Key(Qt::Key_Home); }, {9, 0, 6, 0}},
    };
    for (const auto& c : cases) {
        f.viewHost.sounds.clear();
        c.act();
        ASSERT_FALSE(f.doc->UndoList().empty()) << c.what;
        EXPECT_EQ(f.doc->UndoList().back(), c.expected) << c.what;
        EXPECT_EQ(f.viewHost.status, "Ready") << c.what;
        EXPECT_EQ(f.viewHost.sounds.back(), SoundId::Drop) << c.what;
        EXPECT_FALSE(f.view->IsDragging()) << c.what;
    }
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());

    // With nowhere to go nothing happens: a card in a workspace stays there.
    const int steps = f.doc->UndoCount();
    doubleClick(5, 0);
    GoTo(5);
    Key(Qt::Key_Home);
    EXPECT_EQ(f.doc->UndoCount(), steps);
}

// A hint marks the surface itself; a move by keys or by double-click takes it away first,
// as a drag does, so no trace of it stays behind the cards.
TEST_F(KeyboardPlay, MovesDuringAHintLeaveNoTraceOfIt) {
    f.Set(8, "KC 5H");
    f.Set(9, "6H");
    f.Set(10, "QD JD");
    f.Start();
    ASSERT_TRUE(f.view->ShowHint({8, 1, 9, 1}));
    Key(Qt::Key_1);
    Key(Qt::Key_Return);
    Key(Qt::Key_2);
    Key(Qt::Key_Return);
    EXPECT_EQ(f.doc->TopCard(9), Card("5H"));
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());

    ASSERT_TRUE(f.view->ShowHint({10, 1, 4, 0}));
    QTest::mouseDClick(f.view, Qt::LeftButton, Qt::NoModifier, f.Position(10, 1) + QPoint(5, 5));
    EXPECT_EQ(f.doc->TopCard(4), Card("JD"));
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
}

TEST_F(KeyboardPlay, TheFrameShowsAfterTheFirstKeyAndTheMouseHidesIt) {
    f.Set(8, "KC 5H");
    f.Set(9, "6H");
    f.Start();
    EXPECT_FALSE(ShowsCursorAround(8, 1));
    // Keys with Ctrl or Alt belong to the menus.
    QTest::keyClick(f.view, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_FALSE(Cursor().IsShown());
    Key(Qt::Key_Right);
    EXPECT_TRUE(ShowsCursorAround(8, 1));
    Key(Qt::Key_Right);
    EXPECT_TRUE(ShowsCursorAround(9, 0));
    EXPECT_FALSE(ShowsCursorAround(8, 1));
    Key(Qt::Key_Up);
    EXPECT_EQ(Cursor().Pile(), 1);  // column 2 lies under the second home
    // The frame is laid over the table, never into what the window holds.
    EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint());
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    QTest::mousePress(f.view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 5));
    QTest::mouseRelease(f.view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 5));
    EXPECT_FALSE(Cursor().IsShown());
    EXPECT_FALSE(Cursor().HasPick());
    EXPECT_EQ(f.view->grab().toImage(), f.view->WindowSurface().Image());
}

}  // namespace
