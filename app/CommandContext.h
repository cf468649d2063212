#pragma once

#include <cstdint>

#include "game/WonGameAction.h"

class CCorvaneView;
class SolverService;
struct AppRecord;
namespace persistence {
struct ExtraSettings;
}

// What the commands need of the application: its games, its dialogs, its settings and the
// arrangement of its windows. The application implements it; the command table reads and
// runs through nothing else.
class CommandContext {
  public:
    virtual ~CommandContext() = default;

    // The active game's view and its live verdict; null while no game window is active.
    virtual CCorvaneView* ActiveView() const = 0;
    virtual SolverService* ActiveSolver() const = 0;
    // The active game's view for a command that shows something on its table: the game is
    // brought back from its icon first, as choosing it from the Window menu does.
    virtual CCorvaneView* ShownActiveView() = 0;
    virtual bool AnyGameOpen() const = 0;

    virtual void NewGame() = 0;
    virtual void NewGameByNumber() = 0;
    virtual void AbortActiveGame() = 0;
    virtual void ShowHint() = 0;
    // Edit > Show Me in the active game.
    virtual void ShowMe() = 0;
    virtual void Exit() = 0;

    virtual void ShowScoreHistory() = 0;
    virtual void ClearScoreHistory() = 0;
    virtual void ShowStatistics() = 0;
    virtual void ShowAbout() = 0;
    enum class HelpPage { Contents, HowToPlay };
    // The help file at its contents or at How To Play; without it, a word and the dialog.
    virtual void ShowHelp(HelpPage page) = 0;

    enum class Arrangement { Cascade, Tile, Icons };
    virtual void ArrangeGameWindows(Arrangement arrangement) = 0;

    virtual const AppRecord& Record() const = 0;
    virtual const persistence::ExtraSettings& Extras() const = 0;
    // Each changes a setting and pushes the states that follow the settings.
    virtual void ToggleSetting(int32_t AppRecord::*flag) = 0;
    virtual void ToggleExtra(int32_t persistence::ExtraSettings::*flag) = 0;
    virtual void ChooseWonGameAction(WonGameAction action) = 0;
    virtual void ChooseDeckSize(int size) = 0;
    virtual void ChooseCardBack(int back) = 0;
    // Fit Cards to Window and Card Theme...: each redraws every game and pushes the states.
    virtual bool FitsCards() const = 0;
    virtual bool BuiltInCardTheme() const = 0;
    virtual void ToggleFitCards() = 0;
    virtual void ChooseCardTheme() = 0;
};
