#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QWidget>

#include "platform/CommandRouter.h"

namespace {

// Handles the listed commands; writes down what it ran.
class Target : public platform::CommandTarget {
  public:
    Target(std::string name, std::set<int> ids, std::vector<std::string>& log)
        : m_name(std::move(name)), m_ids(std::move(ids)), m_log(log) {}
    bool HandlesCommand(int id) const override { return m_ids.count(id) > 0; }
    void OnCommand(int id) override { m_log.push_back(m_name + " " + std::to_string(id)); }
    void UpdateCommand(int id, platform::CommandState& state) override {
        state.enabled = !disabled.count(id);
        state.checked = checked.count(id) > 0;
    }
    std::set<int> disabled;
    std::set<int> checked;

  private:
    std::string m_name;
    std::set<int> m_ids;
    std::vector<std::string>& m_log;
};

TEST(CommandRouterTest, FirstHandlerOnThePathRunsAndStatesFollow) {
    std::vector<std::string> log;
    Target view("view", {1, 2}, log);
    Target app("app", {2, 3, 4}, log);
    bool withView = true;
    platform::CommandRouter router;
    router.SetTargetChain([&]() -> std::vector<platform::CommandTarget*> {
        if (withView)
            return {&view, &app};
        return {&app};
    });
    for (int id : {1, 2, 3, 4, 5})
        router.AddCommand(id, QString(), id == 4);
    router.UpdateAll();

    router.Action(2)->trigger();
    router.Action(3)->trigger();
    EXPECT_EQ(log, (std::vector<std::string>{"view 2", "app 3"}));
    EXPECT_FALSE(router.Action(5)->isEnabled());  // nobody handles it
    EXPECT_FALSE(router.Execute(5));

    app.checked = {4};
    router.Action(4)->trigger();
    EXPECT_TRUE(router.Action(4)->isChecked());
    app.checked.clear();
    router.Action(4)->trigger();  // the action's own toggle is overruled by the rule
    EXPECT_FALSE(router.Action(4)->isChecked());

    withView = false;
    router.UpdateAll();
    EXPECT_FALSE(router.Action(1)->isEnabled());
    log.clear();
    router.Action(2)->trigger();
    EXPECT_EQ(log, std::vector<std::string>{"app 2"});

    app.disabled = {3};
    EXPECT_FALSE(router.Execute(3));
    EXPECT_FALSE(router.Action(3)->isEnabled());
}

TEST(CommandRouterTest, ShortcutOfADisabledCommandDoesNothing) {
    std::vector<std::string> log;
    Target app("app", {7}, log);
    platform::CommandRouter router;
    router.SetTargetChain([&]() -> std::vector<platform::CommandTarget*> { return {&app}; });
    router.AddCommand(7);
    router.SetShortcuts(7, {QKeySequence(Qt::CTRL | Qt::Key_K)});
    QWidget window;
    router.AttachShortcuts(window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    app.disabled = {7};
    router.UpdateAll();
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(log.empty());
    app.disabled.clear();
    router.UpdateAll();
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(log, std::vector<std::string>{"app 7"});
}

}  // namespace
