/*
 * Keeps one QAction per command number and routes each trigger of it, from a menu, a button or a
 * key, into Execute. Execute asks the command's state, runs it if enabled and pushes the state
 * back to the action. Commands are added first, then attached to a window and refreshed once;
 * later SourceChanged keeps them current.
 */
#include "platform/CommandRouter.h"

#include <QAction>
#include <QWidget>

namespace platform {

CommandRouter::CommandRouter(QObject* parent) : QObject(parent) {}

CommandRouter::~CommandRouter() = default;

QAction* CommandRouter::AddCommand(int id, CommandSpec spec) {
    if (QAction* existing = Action(id))
        return existing;
    // The router is the action's parent and deletes it, so m_commands can hold a plain pointer.
    auto* action = new QAction(spec.m_text, this);
    action->setStatusTip(spec.m_prompt);
    action->setCheckable(spec.m_checkable);
    action->setShortcuts(spec.m_keys);
    action->setEnabled(false);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
    m_commands.emplace(id, Command{action, std::move(spec)});
    return action;
}

QAction* CommandRouter::Action(int id) const {
    const auto found = m_commands.find(id);
    return found == m_commands.end() ? nullptr : found->second.m_action;
}

int CommandRouter::CommandId(const QAction* action) const {
    for (const auto& [id, command] : m_commands) {
        if (command.m_action == action)
            return id;
    }
    return 0;
}

// Covers the commands added so far; one added later needs another call.
void CommandRouter::AttachShortcuts(QWidget& window) const {
    for (const auto& [id, command] : m_commands)
        window.addAction(command.m_action);
}

bool CommandRouter::Execute(int id) {
    const auto found = m_commands.find(id);
    if (found == m_commands.end())
        return false;
    const Command& command = found->second;
    // Asked afresh, since the state last pushed may be out of date. A command without m_state
    // counts as enabled.
    const bool enabled = !command.m_spec.m_state || command.m_spec.m_state().m_enabled;
    if (enabled && command.m_spec.m_run)
        command.m_spec.m_run();
    // The router outlives whatever the command closed; the command itself is still here.
    Push(command);
    return enabled && command.m_spec.m_run;
}

void CommandRouter::SourceChanged(unsigned sources) {
    for (const auto& [id, command] : m_commands) {
        // The sources are bit masks: a command with 6 (bits 2 and 4) is pushed for 2 or 4, but not
        // for 1.
        if (command.m_spec.m_sources & sources)
            Push(command);
    }
}

void CommandRouter::RefreshAll() {
    for (const auto& [id, command] : m_commands)
        Push(command);
}

void CommandRouter::Push(const Command& command) const {
    const CommandState state = command.m_spec.m_state ? command.m_spec.m_state() : CommandState{};
    command.m_action->setEnabled(state.m_enabled);
    // setChecked emits toggled, not triggered, so pushing a state does not run the command again.
    if (command.m_action->isCheckable())
        command.m_action->setChecked(state.m_checked);
}

}  // namespace platform
