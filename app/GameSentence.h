#pragma once

#include <QPointer>
#include <QString>

class CChildFrame;

// The status bar's last sentence about a game's verdict (a hint, or why there is none)
// against that game's life: it no longer holds once another game (or none) is active, nor once
// the game's verdict has changed; the main window then puts the idle text back. The texts a
// drag writes are not such sentences: they stay until something else replaces them.
class GameSentence {
  public:
    // The sentence was said about the game while its verdict was `verdict`.
    void Said(CChildFrame* game, const QString& text, const QString& verdict);
    // Whether the status bar, showing `shown`, shows that sentence although it no longer
    // holds, with `active` the active game and `verdict` its verdict now.
    bool Outlived(const QString& shown, const CChildFrame* active, const QString& verdict) const;

  private:
    QPointer<CChildFrame> m_game;
    QString m_text;
    QString m_verdict;
};
