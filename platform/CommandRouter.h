#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace platform {

// What an update handler sets for one command: the state of its menu item, toolbar button
// and shortcut. A command that no target handles is disabled.
struct CommandState {
    bool enabled = true;
    bool checked = false;
};

// Anything on the routing path: the active view, its document, the child window, the main
// window, the application. A target answers only for the commands it handles.
class CommandTarget {
  public:
    virtual ~CommandTarget() = default;
    virtual bool HandlesCommand(int id) const = 0;
    // Runs the command; called only for a command HandlesCommand accepts.
    virtual void OnCommand(int id) = 0;
    // Enable or check rule; state arrives enabled and unchecked.
    virtual void UpdateCommand(int id, CommandState& state) { (void)id, (void)state; }
};

// One QAction per command number, and the one place that decides who runs a command and
// whether it is enabled or checked.
//
// Every triggered action is offered to the targets in routing order (the first that
// handles it runs it); afterwards every state is refreshed, so menus, toolbar buttons and
// shortcuts follow. The owner refreshes too when a menu is about to show and when the
// active game window changes.
class CommandRouter : public QObject {
    Q_OBJECT
  public:
    // The targets in routing order, asked anew at every routing.
    using TargetChain = std::function<std::vector<CommandTarget*>()>;

    explicit CommandRouter(QObject* parent = nullptr);
    ~CommandRouter() override;

    void SetTargetChain(TargetChain chain);

    // Creates the command's action (once; a second call returns the same action). The
    // prompt is the status tip shown while its menu item is highlighted; an empty prompt
    // empties the status pane.
    QAction* AddCommand(int id, const QString& prompt = QString(), bool checkable = false);
    // The command's action; null for a number never added.
    QAction* Action(int id) const;
    // The command number of an action made here, or 0.
    int CommandId(const QAction* action) const;
    void SetShortcuts(int id, const QList<QKeySequence>& keys);
    // Adds every action to the widget, so their shortcuts work anywhere inside it.
    void AttachShortcuts(QWidget& window) const;

    // Routes a command as if its action had been triggered: runs it when a target handles
    // it and its update rule enables it, then refreshes every state. True when it ran.
    bool Execute(int id);
    // Asks the targets for the state of one command, or of every command.
    CommandState QueryState(int id) const;
    void UpdateCommand(int id);
    void UpdateAll();

  signals:
    // After a command has run and the states have been refreshed.
    void CommandExecuted(int id);

  private:
    CommandTarget* FindHandler(int id) const;

    TargetChain m_chain;
    std::map<int, QAction*> m_actions;
    bool m_updating = false;
};

}  // namespace platform
