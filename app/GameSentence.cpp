/*
 * Tells whether a remembered sentence still on display has lost its game or verdict.
 */
#include "app/GameSentence.h"

#include "app/CChildFrame.h"

void GameSentence::Said(CChildFrame* game, const QString& text, const QString& verdict) {
    m_game = game;
    m_text = text;
    m_verdict = verdict;
}

bool GameSentence::Outlived(const QString& shown, const CChildFrame* active,
                            const QString& verdict) const {
    if (m_text.isEmpty() || shown != m_text)
        return false;
    // The QPointer is null once the game's window is destroyed.
    return m_game.isNull() || m_game.data() != active || m_verdict != verdict;
}
