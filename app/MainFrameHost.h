#pragma once

// What the main window needs of the application.
class MainFrameHost {
  public:
    virtual ~MainFrameHost() = default;
    // Whether the player wants the active game's verdict beside the status pane.
    virtual bool ShowsVerdict() const = 0;
    // The main window is closing at exit: the application keeps its placement and closes
    // every game.
    virtual void OnMainWindowClose() = 0;
};
