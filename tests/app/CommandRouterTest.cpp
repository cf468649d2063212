/*
 * Checks how a command's state travels from its m_state function to its QAction. The tests change
 * the states map, which the router cannot notice by itself, then tell it through SourceChanged,
 * RefreshAll, Execute or a key, and look at the action and at the list of ids that ran. A state is
 * thus pulled when the router is told to look, and not when the map changes.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QWidget>

#include "platform/CommandRouter.h"

namespace {

constexpr unsigned FIRST = 1;
constexpr unsigned SECOND = 2;

// Commands whose state comes from a few fields; each writes down that it ran.
struct Commands {
    platform::CommandRouter router;
    std::vector<int> ran;
    std::map<int, platform::CommandState> states;

    QAction* Add(int id, unsigned sources, bool checkable = false) {
        platform::CommandSpec spec;
        spec.m_checkable = checkable;
        // Both lambdas hold this, so a Commands object has to stay where it was built for as long
        // as its router is used.
        spec.m_run = [this, id] { ran.push_back(id); };
        spec.m_state = [this, id] { return states[id]; };
        spec.m_sources = sources;
        return router.AddCommand(id, std::move(spec));
    }
};

TEST(CommandRouterTest, AStateIsPushedWhenItsSourceChangesAndOnlyThen) {
    Commands c;
    QAction* first = c.Add(1, FIRST);
    QAction* second = c.Add(2, SECOND);
    QAction* both = c.Add(3, FIRST | SECOND);
    QAction* fixed = c.Add(4, 0);
    EXPECT_FALSE(first->isEnabled());  // nothing pushed yet
    c.router.RefreshAll();
    EXPECT_TRUE(fixed->isEnabled());

    // The actions still show the enabled state from RefreshAll; the map alone has changed.
    for (int id : {1, 2, 3, 4})
        c.states[id].m_enabled = false;
    struct Case {
        unsigned changed;
        std::vector<bool> enabled;  // of 1, 2, 3 and 4 afterwards
    };
    // The rounds build on each other: FIRST reaches 1 and 3 and leaves 2 enabled on its old state,
    // then SECOND reaches 2. Command 4 has no source bits, so neither round touches it.
    const Case cases[] = {
        {FIRST, {false, true, false, true}},
        {SECOND, {false, false, false, true}},
    };
    for (const Case& change : cases) {
        c.router.SourceChanged(change.changed);
        const std::vector<bool> enabled{first->isEnabled(), second->isEnabled(), both->isEnabled(),
                                        fixed->isEnabled()};
        EXPECT_EQ(enabled, change.enabled) << change.changed;
    }
}

TEST(CommandRouterTest, ACommandRunsOnlyWhenItsStateEnablesItAndKeepsItsCheckMark) {
    Commands c;
    QAction* toggle = c.Add(5, FIRST, true);
    c.router.RefreshAll();
    toggle->trigger();
    EXPECT_EQ(c.ran, std::vector<int>{5});
    // The action's own toggle is overruled by the state, which did not change.
    EXPECT_FALSE(toggle->isChecked());

    c.states[5].m_checked = true;
    // Execute also pushes the state, so the new check mark shows without a SourceChanged call.
    EXPECT_TRUE(c.router.Execute(5));
    EXPECT_TRUE(toggle->isChecked());

    // The state is asked afresh: a command disabled since its last push does not run.
    c.states[5].m_enabled = false;
    EXPECT_FALSE(c.router.Execute(5));
    EXPECT_FALSE(toggle->isEnabled());
    EXPECT_EQ(c.ran, (std::vector<int>{5, 5}));
    EXPECT_FALSE(c.router.Execute(99));
}

TEST(CommandRouterTest, ShortcutOfADisabledCommandDoesNothing) {
    Commands c;
    platform::CommandSpec spec;
    spec.m_keys = {QKeySequence(Qt::CTRL | Qt::Key_K)};
    spec.m_run = [&c] { c.ran.push_back(7); };
    spec.m_state = [&c] { return c.states[7]; };
    spec.m_sources = FIRST;
    c.router.AddCommand(7, std::move(spec));
    QWidget window;
    c.router.AttachShortcuts(window);
    window.show();
    window.activateWindow();
    // Qt delivers a window shortcut only while its window is active, so without this wait the
    // second key press could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    c.states[7].m_enabled = false;
    c.router.SourceChanged(FIRST);
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(c.ran.empty());
    c.states[7].m_enabled = true;
    c.router.SourceChanged(FIRST);
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(c.ran, std::vector<int>{7});
}

}  // namespace
