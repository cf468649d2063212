#include "platform/SessionEnd.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cerrno>
#include <csignal>

namespace platform {

namespace {

constexpr std::array<int, 3> SESSION_END_SIGNALS{SIGTERM, SIGHUP, SIGINT};
// How soon a session end looks again whether the dialogs it closed have unwound.
constexpr int UNWIND_RETRY_MS = 10;

int g_pipe[2] = {-1, -1};
std::array<struct sigaction, SESSION_END_SIGNALS.size()> g_previous{};

void OnSignal(int number) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t ignored = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

SessionEndWatcher::SessionEndWatcher(std::function<QWidget*()> mainWindow)
    : m_mainWindow(std::move(mainWindow)) {
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            char bytes[16];
            while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
            }
            EndSession();
        });
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (size_t i = 0; i < SESSION_END_SIGNALS.size(); ++i)
            ::sigaction(SESSION_END_SIGNALS[i], &action, &g_previous[i]);
    }
    // The session manager waits for the data to be written, so this runs at once.
    connect(
        qApp, &QGuiApplication::commitDataRequest, this, [this] { EndSession(); },
        Qt::DirectConnection);
}

SessionEndWatcher::~SessionEndWatcher() {
    if (!m_notifier)
        return;
    for (size_t i = 0; i < SESSION_END_SIGNALS.size(); ++i)
        ::sigaction(SESSION_END_SIGNALS[i], &g_previous[i], nullptr);
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void SessionEndWatcher::EndSession() {
    // Inside a dialog's or a menu's event loop: close it, and look again once its loop is gone.
    // Before the main window exists (a signal during start-up), look again once the program's
    // event loop runs.
    QWidget* open = QApplication::activePopupWidget();
    if (!open)
        open = QApplication::activeModalWidget();
    QWidget* window = m_mainWindow();
    if (open || !window || QThread::currentThread()->loopLevel() > 1) {
        if (open)
            open->close();
        QTimer::singleShot(UNWIND_RETRY_MS, this, [this] { EndSession(); });
        return;
    }
    window->close();
}

}  // namespace platform
