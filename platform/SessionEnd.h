#pragma once

#include <functional>

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace platform {

// Ends the program through its main window's normal close when the desktop session ends, as
// Windows does at a log-off: on SIGTERM, SIGHUP or SIGINT, and on the session manager's
// request to commit its data. (When the session manager then tells the program to die, Qt
// quits the event loop, which closes every window first: the same normal close.)
//
// A signal handler may do almost nothing, so it only writes the signal into a pipe; the
// event loop reads it and does the rest. Menus, modal dialogs and message boxes still open
// are closed first, and the main window only once their event loops have unwound, so no code
// below them on the stack finds its game gone. One watcher at a time.
class SessionEndWatcher : public QObject {
  public:
    // mainWindow gives the window to close, or null when there is none (any more).
    explicit SessionEndWatcher(std::function<QWidget*()> mainWindow);
    ~SessionEndWatcher() override;
    SessionEndWatcher(const SessionEndWatcher&) = delete;
    SessionEndWatcher& operator=(const SessionEndWatcher&) = delete;

  private:
    void EndSession();

    std::function<QWidget*()> m_mainWindow;
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace platform
