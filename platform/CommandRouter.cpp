#include "platform/CommandRouter.h"

#include <QAction>
#include <QWidget>

namespace platform {

CommandRouter::CommandRouter(QObject* parent) : QObject(parent) {}

CommandRouter::~CommandRouter() = default;

void CommandRouter::SetTargetChain(TargetChain chain) {
    m_chain = std::move(chain);
}

QAction* CommandRouter::AddCommand(int id, const QString& prompt, bool checkable) {
    if (QAction* existing = Action(id))
        return existing;
    auto* action = new QAction(this);
    action->setStatusTip(prompt);
    action->setCheckable(checkable);
    action->setEnabled(false);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
    m_actions.emplace(id, action);
    return action;
}

QAction* CommandRouter::Action(int id) const {
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

int CommandRouter::CommandId(const QAction* action) const {
    for (const auto& [id, candidate] : m_actions) {
        if (candidate == action)
            return id;
    }
    return 0;
}

void CommandRouter::SetShortcuts(int id, const QList<QKeySequence>& keys) {
    if (QAction* action = Action(id))
        action->setShortcuts(keys);
}

void CommandRouter::AttachShortcuts(QWidget& window) const {
    for (const auto& [id, action] : m_actions)
        window.addAction(action);
}

CommandTarget* CommandRouter::FindHandler(int id) const {
    if (!m_chain)
        return nullptr;
    for (CommandTarget* target : m_chain()) {
        if (target && target->HandlesCommand(id))
            return target;
    }
    return nullptr;
}

bool CommandRouter::Execute(int id) {
    CommandTarget* handler = FindHandler(id);
    if (!handler) {
        UpdateAll();
        return false;
    }
    CommandState state;
    handler->UpdateCommand(id, state);
    if (!state.enabled) {
        UpdateAll();
        return false;
    }
    // The handler may close the very window it belongs to: nothing of it is used after.
    handler->OnCommand(id);
    UpdateAll();
    emit CommandExecuted(id);
    return true;
}

CommandState CommandRouter::QueryState(int id) const {
    CommandState state;
    if (CommandTarget* handler = FindHandler(id))
        handler->UpdateCommand(id, state);
    else
        state.enabled = false;
    return state;
}

void CommandRouter::UpdateCommand(int id) {
    QAction* action = Action(id);
    if (!action)
        return;
    const CommandState state = QueryState(id);
    action->setEnabled(state.enabled);
    if (action->isCheckable())
        action->setChecked(state.checked);
}

void CommandRouter::UpdateAll() {
    // An update rule that opens a window could bring us back here; one pass is enough.
    if (m_updating)
        return;
    m_updating = true;
    for (const auto& [id, action] : m_actions)
        UpdateCommand(id);
    m_updating = false;
}

}  // namespace platform
