#pragma once

#include <chrono>

#include <QObject>
#include <QTimer>

struct AppRecord;
class CCorvaneView;
class SolverService;
namespace persistence {
class GameLogRecorder;
}

// Edit > "Show Me": plays the rest of a winning line in one game, one player's move every
// `step` (about 0.6 s), each as a key's drop makes it (glide, sound, auto-play), so each is an
// ordinary unit of the history that Undo takes back. Any key or mouse press anywhere in the
// program (a menu opened too) stops it, as do the end of the line, a lost verdict and the
// game window's end; so does Show Me asked again. A game not winnable says so and plays
// nothing. A game whose winning move it makes is marked "shown" in the log.
//
// The object lives as a child of the view and deletes itself when it stops.
class ShowMe : public QObject {
    Q_OBJECT
  public:
    // Starts showing the game, or stops the showing under way; returns the object, or null
    // when it stopped one or said why it cannot show.
    static ShowMe* Start(CCorvaneView& view, SolverService& solver, const AppRecord& record,
                         std::chrono::milliseconds step, persistence::GameLogRecorder* log);
    ~ShowMe() override;

    void Stop();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ShowMe(CCorvaneView& view, SolverService& solver, const AppRecord& record,
           std::chrono::milliseconds step, persistence::GameLogRecorder* log);
    // Plays the line's next move, waits while the table is being decided, or stops. False
    // when it stopped.
    bool Step();

    CCorvaneView& m_view;
    SolverService& m_solver;
    const AppRecord& m_record;
    persistence::GameLogRecorder* m_log;  // null without a log
    QTimer m_timer;
    bool m_stopped = false;
};
