/*
 * Works a game view by keyboard and by hints, then compares what Qt's accessibility layer exposes
 * with the expected English sentences. A test lays out piles with Set and SetHome, calls Start,
 * and reads the view's accessible interface, whose children are the piles indexed by PileId.
 * Events travel from QAccessible through a free function into the fixture's list, so a test can
 * clear the list, act, and look for the events of that one action. The table's description carries
 * the latest message, such as a pick-up, a move, a refusal or a hint.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>

#include "TableFixture.h"
#include "verdict/SolverService.h"
#include "view/Hint.h"

namespace {

struct Heard {
    QAccessible::Event type;
    // The PileId of the child concerned, or -1 when the event is about the table itself.
    int child;
    bool operator==(const Heard&) const = default;
};

// The update handler is a plain function pointer with no room for a context, so the running
// fixture's list is reached through this global; null means nobody collects.
std::vector<Heard>* listening = nullptr;

void Listen(QAccessibleEvent* event) {
    if (listening != nullptr)
        listening->push_back({event->type(), event->child()});
}

// What a screen reader reads from a game view, and what it is told, through QAccessible.
class Accessibility : public ::testing::Test {
  protected:
    Accessibility() {
        listening = &heard;
        previous = QAccessible::installUpdateHandler(Listen);
    }
    ~Accessibility() override {
        // The handler goes first: heard is destroyed before f, so an event sent while f is torn
        // down would otherwise be written into a dead list.
        QAccessible::installUpdateHandler(previous);
        listening = nullptr;
    }

    QAccessibleInterface* Table() const { return QAccessible::queryAccessibleInterface(f.view); }
    QString Name(PileId pile) const { return Table()->child(pile)->text(QAccessible::Name); }
    bool HeardEvent(QAccessible::Event type, int child) const {
        return std::find(heard.begin(), heard.end(), Heard{type, child}) != heard.end();
    }
    void Key(Qt::Key key) {
        QTest::keyClick(f.view, key);
        // Lets events queued by the key press run before the test looks at the result.
        QCoreApplication::processEvents();
    }

    ViewFixture f;
    std::vector<Heard> heard;
    QAccessible::UpdateHandler previous = nullptr;
};

TEST_F(Accessibility, EveryPileIsAChildNamedAsItIsHeard) {
    f.Set(10, "KS 9C 6H 5H");
    f.Set(11, "7H");
    f.Set(5, "QD");
    f.SetHome(2, SPADES, 3);
    f.Start();
    QAccessibleInterface* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->childCount(), PILE_COUNT);
    // Piles 0 to 3 are homes, 4 to 7 workspaces and 8 to 17 columns, so column 3 is pile 8 + 2 =
    // 10. Its run is 2 because the 9 of Clubs does not continue into the 6 and 5 of Hearts.
    const struct {
        PileId pile;
        const char* name;
    } cases[] = {
        {10, "Column 3, 4 cards, top: 5 of Hearts, movable run of 2"},
        {11, "Column 4, 1 card, top: 7 of Hearts"},
        {8, "Column 1, empty"},
        {17, "Column 10, empty"},
        {4, "Workspace 1, empty"},
        {5, "Workspace 2, Queen of Diamonds"},
        {2, "Home 3, 3 cards, top: 3 of Spades"},
        {0, "Home 1, empty"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Name(c.pile).toStdString(), c.name);
        EXPECT_EQ(table->indexOfChild(table->child(c.pile)), c.pile);
        EXPECT_EQ(table->child(c.pile)->role(), QAccessible::ListItem);
    }
    // Each child covers its pile on the screen.
    const QRect column3 = table->child(10)->rect();
    // Position gives view coordinates, while accessible rectangles are in screen coordinates.
    EXPECT_EQ(column3.topLeft(), f.view->mapToGlobal(f.Position(10, 0)));
    EXPECT_EQ(table->childAt(column3.center().x(), column3.center().y()), table->child(10));
}

TEST_F(Accessibility, TheCursorsPileIsTheFocusedChild) {
    f.Set(10, "KS 9C 6H 5H");
    f.Start();
    // No pile has the focus until a key places the cursor.
    EXPECT_EQ(Table()->focusChild(), nullptr);
    Key(Qt::Key_3);
    EXPECT_EQ(Table()->focusChild(), Table()->child(10));
    EXPECT_TRUE(HeardEvent(QAccessible::Focus, 10));
    heard.clear();
    Key(Qt::Key_Up);
    EXPECT_EQ(Table()->focusChild(), Table()->child(4));
    EXPECT_TRUE(HeardEvent(QAccessible::Focus, 4));
}

TEST_F(Accessibility, MovesAndRefusalsAreTold) {
    f.Set(10, "KS 9C 6H 5H");
    f.Set(11, "7H");
    f.Set(12, "8D");
    f.Start();
    Key(Qt::Key_3);
    Key(Qt::Key_Return);
    EXPECT_EQ(Table()->text(QAccessible::Description).toStdString(),
              "Picked up 2 cards from 6 of Hearts");
    heard.clear();
    Key(Qt::Key_4);
    Key(Qt::Key_Return);
    EXPECT_TRUE(HeardEvent(QAccessible::NameChanged, 10));
    EXPECT_TRUE(HeardEvent(QAccessible::NameChanged, 11));
    // Pile 12 took no part in the move, so its name must not be announced.
    EXPECT_FALSE(HeardEvent(QAccessible::NameChanged, 12));
    EXPECT_TRUE(HeardEvent(QAccessible::DescriptionChanged, -1));
    EXPECT_EQ(Table()->text(QAccessible::Description).toStdString(),
              "2 cards from 6 of Hearts to Column 4");
    EXPECT_EQ(Name(11).toStdString(), "Column 4, 3 cards, top: 5 of Hearts, movable run of 3");

    // The cursor is still on column 4, so Return picks up its 7, 6 and 5 of Hearts. The 8 of
    // Diamonds in column 5 has the right rank for the 7 but the wrong suit, which gives the
    // refusal below.
    Key(Qt::Key_Return);
    Key(Qt::Key_5);
    heard.clear();
    Key(Qt::Key_Return);
    EXPECT_TRUE(HeardEvent(QAccessible::DescriptionChanged, -1));
    EXPECT_EQ(Table()->text(QAccessible::Description).toStdString(),
              "The destination card is not in the same suit.");
}

// The Hint command's sentence reaches the screen reader the way the status bar shows it.
TEST_F(Accessibility, AHintsSentenceIsToldAsItIsShown) {
    f.Set(8, "KC 9H 8H 7H");
    f.Set(9, "10H");
    f.Start();
    // The second case's step takes the cards from index 1 of pile 8, the 9 of Hearts, to index 1
    // of pile 9, right after the 10.
    const struct {
        solver::Verdict verdict;
        std::vector<UndoStep> line;
        std::string sentence;
    } cases[] = {
        {solver::Verdict::NotWinnable, {}, "This game cannot be won."},
        {solver::Verdict::Winnable,
         {UndoStep(8, 1, 9, 1)},
         "Hint: move the run from the 9 of Hearts onto the 10 of Hearts."},
    };
    for (const auto& c : cases) {
        // Declared before the service, so it outlives the search function that captures it by
        // reference.
        solver::Result result;
        result.verdict = c.verdict;
        result.moves = c.line;
        SolverService solver(*f.doc, [&result](const solver::Table&, const solver::Limits&,
                                               const std::atomic<bool>*) { return result; });
        QObject::connect(&solver, &SolverService::HintFound,
                         [this](const Hint& hint) { PresentHint(*f.view, hint); });
        heard.clear();
        solver.AskHint(true);
        // "Still thinking…" first, then the worker's answer.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return Table()->text(QAccessible::Description).toStdString() == c.sentence; },
            5000))
            << c.sentence;
        EXPECT_EQ(f.viewHost.status, c.sentence);
        EXPECT_TRUE(HeardEvent(QAccessible::DescriptionChanged, -1)) << c.sentence;
    }
}

}  // namespace
