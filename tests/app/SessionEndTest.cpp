// How a run ends other than through File, Exit: a termination signal, or an exit whose profile
// write fails.

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <csignal>

#include "AppFixture.h"
#include "TestFileSystems.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "platform/SessionEnd.h"

namespace {

// The real file system until the disk is full.
class DiskThatFills : public ObservedFileSystem {
  public:
    // The observer does nothing, so until the disk is full each call goes through to the real file
    // system.
    DiskThatFills() : ObservedFileSystem(platform::SystemFileSystem(), [](const char*) {}) {}
    bool full = false;

    // A full disk takes no bytes and reports the failure as an error number in the return value.
    int Write(int handle, const char* data, size_t size, size_t& written) override {
        if (!full)
            return ObservedFileSystem::Write(handle, data, size, written);
        written = 0;
        return ENOSPC;
    }
};

class SessionEndTest : public AppFixture {
  protected:
    void StartWithTwoGames() {
        WriteProfile("[GENERAL]\nAUTOPLAY=0\n");
        ASSERT_TRUE(Start());
        Run(cmd::NewGame);
        Run(cmd::NewGame);
    }
    // The games are counted from 1 in the profile, so a GAME2 section with a game number shows
    // that the second game was written as well.
    void ExpectTwoGamesSaved() {
        EXPECT_EQ(ProfileValue("GENERAL", "GAMES_IN_PROGRESS"), "2");
        EXPECT_EQ(ProfileValue("GENERAL", "AUTOPLAY"), "0");
        EXPECT_NE(ProfileValue("GAME2", "GAME_NUMBER"), "");
    }
};

TEST_F(SessionEndTest, AFailedExitWriteKeepsTheOldProfileAndSaysSoOnce) {
    WriteProfile("[GENERAL]\r\nAUTOPLAY=0\r\nGAMES_WON=4\r\n");
    // Read before the start, so the later comparison covers whatever the run might have written.
    const std::string old = ReadProfile();
    DiskThatFills disk;
    profileFiles = &disk;
    ASSERT_TRUE(Start());
    for (int i = 0; i < 3; ++i)
        Run(cmd::NewGame);
    // Set only after the games have begun, so that the write at exit is the one that fails.
    disk.full = true;
    Finish();
    // Three games are open, yet one message is expected for the whole exit.
    EXPECT_EQ(messages,
              std::vector<std::string>{"Corvane could not save your games: " +
                                       ProfilePath().toStdString() + ": No space left on device"});
    EXPECT_EQ(ReadProfile(), old);
    // The folder holds only the profile and its lock file, so the failed write left no partial
    // file behind.
    EXPECT_EQ(QDir(QFileInfo(ProfilePath()).path()).entryList(QDir::Files),
              QStringList({"Corvane.ini", "Corvane.ini.lock"}));
}

TEST_F(SessionEndTest, ATerminationSignalClosesTheMainWindowAsFileExitWould) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        StartWithTwoGames();
        // The watcher has to exist before the signal is raised, since the default action of these
        // signals would end the test process.
        const platform::SessionEndWatcher watcher([this] { return app->MainFrame(); });
        raise(signal);
        // The window closes while events run, so the test has to wait for it.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !app->MainFrame()->isVisible(); }));
        Finish();
        ExpectTwoGamesSaved();
    }
}

TEST_F(SessionEndTest, ASignalDuringADialogClosesTheDialogFirst) {
    StartWithTwoGames();
    const platform::SessionEndWatcher watcher([this] { return app->MainFrame(); });
    // The signal arrives while the dialog is open. Run returns once the dialog is gone, and there
    // are still two games because no number was accepted.
    OnNextDialog([](QWidget&) { raise(SIGTERM); });
    Run(cmd::NewGameByNumber);
    EXPECT_EQ(Games().size(), 2u) << "the dialog was answered Cancel";
    EXPECT_TRUE(QTest::qWaitFor([this] { return !app->MainFrame()->isVisible(); }));
    Finish();
    ExpectTwoGamesSaved();
}

TEST_F(SessionEndTest, ASignalDuringStartUpEndsTheRunOnceTheMainWindowIsThere) {
    // There is no application yet, so the function has to return null at first. The signal is
    // handled once without a window, and the request must be kept until there is one to close.
    const platform::SessionEndWatcher watcher(
        [this]() -> QWidget* { return app ? app->MainFrame() : nullptr; });
    raise(SIGTERM);
    QCoreApplication::processEvents();
    StartWithTwoGames();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !app->MainFrame()->isVisible(); }));
    Finish();
    ExpectTwoGamesSaved();
}

// As when the session manager tells the program to die.
TEST_F(SessionEndTest, AnEventLoopToldToQuitClosesTheMainWindowFirst) {
    StartWithTwoGames();
    // The timer fires only inside exec(), because quit() has no effect before the event loop runs.
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QApplication::exec();
    EXPECT_FALSE(app->MainFrame()->isVisible());
    Finish();
    ExpectTwoGamesSaved();
}

}  // namespace
