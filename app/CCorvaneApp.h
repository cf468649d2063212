#pragma once

#include <array>
#include <memory>

#include <QByteArray>
#include <QIcon>

#include "app/AppEnvironment.h"
#include "app/CardDecks.h"
#include "app/CommandContext.h"
#include "app/GameEnding.h"
#include "app/MainFrameHost.h"
#include "game/AppRecord.h"
#include "game/GameHost.h"
#include "persistence/ExtraSettings.h"
#include "persistence/SavedGames.h"
#include "platform/HelpViewer.h"
#include "platform/ProfileStore.h"
#include "platform/Surface.h"
#include "view/CardImageSet.h"
#include "view/ViewHost.h"

class CChildFrame;
class CMainFrame;
class JournalKeeper;
class QWidget;

namespace persistence {
class GameLog;
class GameLogRecorder;
}  // namespace persistence

// The one application object: owns the settings and counters, the six sounds, the card image
// set, the profile and the main window with its commands. Games reach it as their GameHost,
// views as their ViewHost, the commands as their CommandContext, the main window as its
// MainFrameHost, the end of a game as its GameWindowShell.
//
// Construction reads the settings; destruction closes what is left and writes them back.
// Its work is split by concern: start-up and exit (CCorvaneApp.cpp), the game windows and
// their end (AppGames.cpp), the commands (AppCommands.cpp), and what games and views ask
// beyond their windows (AppHosts.cpp).
class CCorvaneApp : public GameHost,
                    public ViewHost,
                    public CommandContext,
                    public MainFrameHost,
                    public GameWindowShell {
  public:
    explicit CCorvaneApp(AppEnvironment env);
    ~CCorvaneApp() override;
    CCorvaneApp(const CCorvaneApp&) = delete;
    CCorvaneApp& operator=(const CCorvaneApp&) = delete;

    // Start-up: sounds, deck, card back, colours, main window, saved games. False ends the
    // program; at most one message has been shown then.
    bool InitInstance();
    // After the event loop: stops the sound and empties the sound table.
    void ExitInstance();

    // New Game by Number without its dialog, as the Statistics window's "Open the deal".
    void OpenDeal(int32_t gameNumber);

    // --- state ------------------------------------------------------------------------
    AppRecord& State() { return m_record; }
    persistence::ExtraSettings& Extras() { return m_extras; }
    CardImageSet& ImageSet() { return m_images; }
    CardDecks& DeckChoices() { return m_decks; }
    platform::ProfileStore& Profile() { return m_profile; }
    CMainFrame* MainFrame() const { return m_frame.get(); }
    int ScreenWidth() const;
    // Repaints every open game, as after a change of deck or back.
    void RepaintAllGames();
    // The help window, once opened; for tests.
    const platform::HelpViewer& Help() const { return m_help; }
    // The log of games; null when this run keeps none.
    persistence::GameLog* GameLog() const { return m_gameLog.get(); }
    // Where the solver first proves a game winnable: the log marks the game.
    void MarkProvenWinnable(const CCorvaneDoc& doc);
    // How tables are decided: the environment's function, or the exact solver.
    SolveFunction Solve() const;
    // How pars are found: the environment's function, or the shipped pars and the par search.
    ParFunction Par() const;
    std::chrono::milliseconds ShowMeStep() const { return m_env.showMeStep; }

    // --- CommandContext ---------------------------------------------------------------
    CCorvaneView* ActiveView() const override;
    SolverService* ActiveSolver() const override;
    CCorvaneView* ShownActiveView() override;
    bool AnyGameOpen() const override;
    void NewGame() override;
    void NewGameByNumber() override;
    void AbortActiveGame() override;
    void ShowHint() override;
    void ShowMe() override;
    void Exit() override;
    void ShowScoreHistory() override;
    void ClearScoreHistory() override;
    void ShowStatistics() override;
    void ShowAbout() override;
    void ShowHelp(HelpPage page) override;
    void ArrangeGameWindows(Arrangement arrangement) override;
    const persistence::ExtraSettings& Extras() const override { return m_extras; }
    void ToggleSetting(int32_t AppRecord::*flag) override;
    void ToggleExtra(int32_t persistence::ExtraSettings::*flag) override;
    void ChooseWonGameAction(WonGameAction action) override;
    void ChooseDeckSize(int size) override;
    void ChooseCardBack(int back) override;
    bool FitsCards() const override { return m_decks.FitOn(); }
    bool BuiltInCardTheme() const override { return m_decks.BuiltInTheme(); }
    void ToggleFitCards() override { m_decks.ToggleFit(); }
    void ChooseCardTheme() override;

    // --- MainFrameHost ----------------------------------------------------------------
    bool ShowsVerdict() const override { return m_extras.m_showVerdict != 0; }
    void OnMainWindowClose() override;

    // --- GameHost ---------------------------------------------------------------------
    int32_t RequestedGameNumber() const override { return m_record.m_requestedGameNumber; }
    bool SoundOn() const override { return m_record.m_sound != 0; }
    bool AutoPlayOn() const override { return m_record.m_autoPlay != 0; }
    uint32_t CurrentTime() const override;
    void PlayGameSound(SoundId sound, bool async) override;
    void RecordWin() override { m_record.RecordWin(); }
    void RecordLoss() override { m_record.RecordLoss(); }
    void OnGameMoment(const CCorvaneDoc& doc, GameMoment moment) override;
    // Undo and Redo follow every change of a game's history.
    void HistoryChanged(const CCorvaneDoc& doc) override;

    // --- GameWindowShell --------------------------------------------------------------
    bool ConfirmAbort() override;
    bool GetFramePlacement(const CCorvaneDoc& doc, platform::WindowPlacement& out) override;
    void WriteChildPlacement(const platform::WindowPlacement& placement) override;
    void SaveUnfinishedGame(const CCorvaneDoc& doc,
                            const platform::WindowPlacement& placement) override;
    void DestroyGame(CCorvaneDoc& doc) override;

    // --- ViewHost ---------------------------------------------------------------------
    const AppRecord& Record() const override { return m_record; }
    const CardImageSet& Images() const override { return m_images; }
    void UseDevicePixelRatio(double ratio) override { m_images.SetDevicePixelRatio(ratio); }
    CardLook CardsLook() const override { return m_decks.Choice(); }
    DeckCache* Decks() override { return m_decks.Cache(); }
    void SetStatusText(const std::string& text) override;
    void PlayGameSound(SoundId sound) override { PlayGameSound(sound, true); }
    platform::Surface& PaintSpare() override { return m_paintSpare; }
    // Runs the won-game action (AUTOCLOSEACTION) once the view's event is over.
    void GameWon(CCorvaneDoc& doc) override;
    void DragStateChanged() override;
    std::string RefuseLosingMove(const CCorvaneDoc& doc, const UndoStep& step) override;

  private:
    // A sentence of the application's own, shown and heard as the games' sentences are.
    void SaySentence(const std::string& text);
    // Start-up's reopening of the saved or journalled games (CCorvaneAppReopen.cpp).
    void ReopenGames();
    static constexpr int SOUND_COUNT = 6;

    bool LoadSounds();
    // With ten games open, says so and returns true: no new game, no dialog.
    bool RefuseWhenFull() const;
    // Makes a game window with its view around a document; the window stays hidden.
    CChildFrame* CreateGameWindow(std::unique_ptr<CCorvaneDoc> doc);
    CChildFrame* FrameOf(const CCorvaneDoc& doc) const;
    // Show Verdict: every game's solver follows the option, and so does the pane.
    void ApplyShowVerdict();
    // Whether the games' solvers search: with Show Verdict on, unless start-up holds them.
    bool SearchesWanted() const;
    // The placement stored for new game windows (the CHILD_ keys of the profile), sized
    // for the whole table at a first start.
    platform::WindowPlacement ReadChildPlacement();
    // After a setting changed: the commands that show it follow.
    void SettingsChanged();
    // After a change of fit or theme: every game drawn again, the commands that show them,
    // and the Four-Colour Deck's prompt, which says why it is greyed while a theme is chosen.
    void FollowCardLook();
    // A first start: game windows large enough for the whole table at the deck's size,
    // and the main window large enough for one of them.
    QSize FirstGameWindowSize() const;
    void SizeMainWindowForFirstGame();

    AppEnvironment m_env;
    platform::ProfileStore m_profile;
    bool m_firstStart = false;    // the profile held no window placement at start-up
    bool m_searchesHeld = false;  // until the first paint after reopening the saved games
    bool m_seekingDeal = false;   // New Game waits for a winnable deal
    AppRecord m_record;
    persistence::ExtraSettings m_extras;
    CardImageSet m_images;
    CardDecks m_decks{m_extras, [this](const std::string& text) { SaySentence(text); },
                      [this] { FollowCardLook(); }};
    platform::Surface m_paintSpare;  // shared by every game view
    QIcon m_gameIcon;                // shared by every game window, read as the first one is made
    std::array<QByteArray, SOUND_COUNT> m_sounds;
    persistence::SavedGamesGuard m_savedGames;
    std::unique_ptr<CMainFrame> m_frame;
    platform::HelpViewer m_help;
    // The games still open close in the destructor's body, so their last moments reach it.
    std::unique_ptr<persistence::GameLog> m_gameLog;
    std::unique_ptr<persistence::GameLogRecorder> m_gameLogRecorder;
    std::unique_ptr<JournalKeeper> m_journal;
};
