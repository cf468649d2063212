#pragma once

#include <functional>
#include <map>

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace platform {

// The state of one command's menu item, toolbar button and keys.
struct CommandState {
    bool m_enabled = true;
    bool m_checked = false;
};

// One command as the router keeps it: what its action shows, what runs it, what decides
// its state and which sources that state follows.
struct CommandSpec {
    QString m_text;    // "&" before the mnemonic; the menus show the first key beside it
    QString m_prompt;  // the status tip; an empty one empties the status pane
    QList<QKeySequence> m_keys;
    bool m_checkable = false;
    std::function<void()> m_run;
    std::function<CommandState()> m_state;
    // The owner's bits for the changes the state follows; see SourceChanged.
    unsigned m_sources = 0;
};

// One QAction per command number. The menus, the toolbar and the keys all hold that one
// action, so they show one state, and that state is pushed: the owner says which source
// changed, and only the commands that follow it are asked again.
class CommandRouter : public QObject {
    Q_OBJECT
  public:
    explicit CommandRouter(QObject* parent = nullptr);
    ~CommandRouter() override;

    // Makes the command's action, disabled until its state is first pushed. A number is
    // added once: a second call returns the first action and keeps the first spec.
    QAction* AddCommand(int id, CommandSpec spec);
    // The command's action; null for a number never added.
    QAction* Action(int id) const;
    // The command number of an action made here, or 0.
    int CommandId(const QAction* action) const;
    // Adds every action to the widget, so their keys work anywhere inside it.
    void AttachShortcuts(QWidget& window) const;

    // Runs a command as if its action had been triggered, when its state enables it; its
    // own state is pushed afterwards, since its action may have toggled itself. True when
    // it ran.
    bool Execute(int id);
    // Pushes the state of every command whose sources meet these.
    void SourceChanged(unsigned sources);
    // Pushes every state, those that follow no source included: once, when all are added.
    void RefreshAll();

  private:
    struct Command {
        QAction* m_action;
        CommandSpec m_spec;
    };
    void Push(const Command& command) const;

    std::map<int, Command> m_commands;
};

}  // namespace platform
