#pragma once

#include "platform/core/WindowPlacement.h"

class CCorvaneDoc;

// The window's part in the end of a game: the question, where the window stood, the save at
// exit and the window's going. The application implements it; tests write its calls down.
class GameWindowShell {
  public:
    virtual ~GameWindowShell() = default;
    // "Abort this game?" with OK and Cancel; true for OK.
    virtual bool ConfirmAbort() = 0;
    // The placement of the window around the game; false when it has none (the record is
    // then left as given).
    virtual bool GetFramePlacement(const CCorvaneDoc& doc, platform::WindowPlacement& out) = 0;
    // Where the next new game window stands.
    virtual void WriteChildPlacement(const platform::WindowPlacement& placement) = 0;
    // Takes the next saved-game slot and writes the game there.
    virtual void SaveUnfinishedGame(const CCorvaneDoc& doc,
                                    const platform::WindowPlacement& placement) = 0;
    // Destroys the game's window, its view and the document, and counts the open games
    // down. The document must not be used afterwards.
    virtual void DestroyGame(CCorvaneDoc& doc) = 0;
};

enum class GameEnd {
    Abort,     // Abort This Game, and a won game closed by the won-game action
    CloseBox,  // the player closes the game's window
    Exit,      // the program ends: an unfinished game is saved, without a question
};

// Ends a game: asks first unless the game is won or the program ends; the player's Cancel
// keeps the game and gives false. Otherwise stores where the window stood for the next new
// one (Abort always, the close box for a game given up), counts the loss or saves the game,
// and destroys it through the shell: the document is gone then.
bool EndGame(CCorvaneDoc& doc, GameEnd how, GameWindowShell& shell);
