#include "platform/CommandRouter.h"

#include <QAction>
#include <QWidget>

namespace platform {

CommandRouter::CommandRouter(QObject* parent) : QObject(parent) {}

CommandRouter::~CommandRouter() = default;

QAction* CommandRouter::AddCommand(int id, CommandSpec spec) {
    auto* action = new QAction(spec.text, this);
    action->setStatusTip(spec.prompt);
    action->setCheckable(spec.checkable);
    action->setShortcuts(spec.keys);
    action->setEnabled(false);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
    m_commands.insert_or_assign(id, Command{action, std::move(spec)});
    return action;
}

QAction* CommandRouter::Action(int id) const {
    const auto found = m_commands.find(id);
    return found == m_commands.end() ? nullptr : found->second.action;
}

int CommandRouter::CommandId(const QAction* action) const {
    for (const auto& [id, command] : m_commands) {
        if (command.action == action)
            return id;
    }
    return 0;
}

void CommandRouter::AttachShortcuts(QWidget& window) const {
    for (const auto& [id, command] : m_commands)
        window.addAction(command.action);
}

bool CommandRouter::Execute(int id) {
    const auto found = m_commands.find(id);
    if (found == m_commands.end())
        return false;
    const Command& command = found->second;
    const bool enabled = !command.spec.state || command.spec.state().enabled;
    if (enabled && command.spec.run)
        command.spec.run();
    // The router outlives whatever the command closed; the command itself is still here.
    Push(command);
    return enabled && command.spec.run;
}

void CommandRouter::SourceChanged(unsigned sources) {
    for (const auto& [id, command] : m_commands) {
        if (command.spec.sources & sources)
            Push(command);
    }
}

void CommandRouter::RefreshAll() {
    for (const auto& [id, command] : m_commands)
        Push(command);
}

void CommandRouter::Push(const Command& command) const {
    const CommandState state = command.spec.state ? command.spec.state() : CommandState{};
    command.action->setEnabled(state.enabled);
    if (command.action->isCheckable())
        command.action->setChecked(state.checked);
}

}  // namespace platform
