// A step made in a view reaches the document by one call, however it was made (a drag, the
// keys, a double-click, the history commands): each view of the game is told of it once,
// with the cards still at the source, then of each auto-play step.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "support/StepWatcher.h"

namespace {

const QPoint GRAB(5, 5);

struct PlayCase {
    const char* name;
    bool autoPlay;
    std::function<void(ViewFixture&)> before;  // not watched
    std::function<void(ViewFixture&)> act;
    std::vector<std::string> told;  // what a second view of the game is told
    std::string announced;          // what the view's screen reader hears once it is over
};

void DragFiveOntoSix(ViewFixture& f) {
    f.Drag(f.Position(8, 1) + GRAB, f.Position(9, 1) + GRAB);
}

TEST(PlayPath, EveryStepMadeInAViewIsToldOnceBeforeItIsCarriedOut) {
    const std::vector<PlayCase> cases = {
        {"a drag",
         true,
         {},
         DragFiveOntoSix,
         {"update watcher 8 1 9 1 0 source 2", "update watcher 8 0 0 1 1 source 1"},
         "5 of Hearts to Column 2. 2 of Hearts to Home 1"},
        {"the keys",
         true,
         {},
         [](ViewFixture& f) {
             for (const Qt::Key key : {Qt::Key_1, Qt::Key_Return, Qt::Key_2, Qt::Key_Return})
                 QTest::keyClick(f.view, key);
         },
         {"update watcher 8 1 9 1 0 source 2", "update watcher 8 0 0 1 1 source 1"},
         "Picked up 5 of Hearts. 5 of Hearts to Column 2. 2 of Hearts to Home 1"},
        {"a double-click (auto-play off, or the Ace would have gone already)",
         false,
         {},
         [](ViewFixture& f) {
             QTest::mouseDClick(f.view, Qt::LeftButton, Qt::NoModifier, f.Position(10, 0) + GRAB);
         },
         {"update watcher 10 0 1 0 0 source 1"},
         "Ace of Spades to Home 2"},
        {"Undo",
         true,
         DragFiveOntoSix,
         [](ViewFixture& f) { f.view->OnEditUndo(); },
         {"update watcher 0 1 8 0 0 source 2", "update watcher 9 1 8 1 0 source 2"},
         "2 of Hearts to Column 1. 5 of Hearts to Column 1"},
        {"Redo",
         true,
         [](ViewFixture& f) {
             DragFiveOntoSix(f);
             f.view->OnEditUndo();
         },
         [](ViewFixture& f) { f.view->OnEditRedo(); },
         {"update watcher 8 1 9 1 0 source 2", "update watcher 8 0 0 1 1 source 1"},
         "5 of Hearts to Column 2. 2 of Hearts to Home 1"},
        {"Start Game Over",
         true,
         DragFiveOntoSix,
         [](ViewFixture& f) { f.view->OnStartOver(); },
         {"update watcher start over"},
         // What was said last, the opening auto-play's and the drag's moves, stays.
         "Ace of Spades to Home 2. 5 of Hearts to Column 2. 2 of Hearts to Home 1"},
    };
    for (const PlayCase& c : cases) {
        ViewFixture f;
        f.record.m_autoPlay = c.autoPlay ? 1 : 0;
        f.Set(0, "AH");
        f.Set(8, "2H 5H");
        f.Set(9, "6H");
        f.Set(10, "AS");
        f.Start();
        if (c.before)
            c.before(f);
        QCoreApplication::processEvents();
        std::vector<std::string> told;
        const SourceWatcher watcher("watcher", *f.doc, told);
        c.act(f);
        QCoreApplication::processEvents();
        EXPECT_EQ(told, c.told) << c.name;
        EXPECT_EQ(f.view->Announcer().LastAnnouncement(), c.announced) << c.name;
        EXPECT_EQ(f.view->WindowSurface(), f.FreshPaint()) << c.name;
    }
}

}  // namespace
