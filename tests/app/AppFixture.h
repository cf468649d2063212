#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>

#include "FakeImageSource.h"
#include "app/CCorvaneApp.h"
#include "platform/MessageBox.h"
#include "platform/SoundPlayer.h"

class CChildFrame;

// The pile keys of a saved game that holds one whole deck: the Ace of Hearts alone in the
// first column, the other 51 cards in the nine columns after it. Start-up reopens only
// saved tables of one deck.
std::string OneDeckPiles();
// Section "GAME%d" with n of such a table and game number n.
std::string OneDeckGame(int n);

// A WAVE image of 8-bit mono PCM: samples bytes at the given rate.
QByteArray MakeWave(int sampleRate, int samples);

// One application in a temporary XDG_CONFIG_HOME: its profile file is written by the test,
// its message boxes are answered and written down, its sounds go to a silent player and its
// pictures come from a fake source.
//
//   WriteProfile("[GENERAL]\nGAMES_IN_PROGRESS=3\n...");
//   Start();                       // constructs the application and runs InitInstance
//   EXPECT_EQ(app->State().m_openGameCount, 3);
//   Finish();                      // closes the main window and destroys the application
class AppFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    QString ProfilePath() const;
    void WriteProfile(const std::string& text);
    std::string ReadProfile() const;
    // The value of a key in the profile file as written, or "" when absent.
    std::string ProfileValue(const std::string& section, const std::string& key) const;

    // Constructs the application and runs start-up; the result of InitInstance.
    bool Start();
    // The normal end: closes the main window, runs ExitInstance and destroys the app.
    void Finish();
    // Destroys the application without closing the main window (a failed start-up).
    void Destroy();
    // Lets deferred deletions and queued calls run.
    static void Settle();

    std::vector<CChildFrame*> Games() const;
    CChildFrame* ActiveGame() const;
    // Routes a command as the menu would; true when it ran.
    bool Run(int id);
    bool Enabled(int id) const;
    bool Checked(int id) const;
    // Runs fn on the next modal dialog that opens (from inside its event loop). A watch
    // still waiting when the test ends is dropped.
    void OnNextDialog(std::function<void(QWidget&)> fn);
    // Makes the main window the active one, so its shortcuts work.
    void ActivateMainWindow();

    // Inputs the next application is made with.
    int screenWidth = 1024;
    std::set<int> missingSounds;
    std::set<int> failingImages;
    QStringList helpFolders;
    platform::ProfileFileSystem* profileFiles = nullptr;  // null: the real file system
    QString gameLogPath;                                  // none unless a test sets one
    QString journalPath;                                  // none unless a test sets one
    SolveFunction solve;                                  // the exact solver when empty
    ParFunction par;                                      // none when empty: no par is shown
    std::chrono::milliseconds showMeStep{600};            // Show Me's time per move

    QTemporaryDir dir;
    std::unique_ptr<CCorvaneApp> app;
    platform::SilentSoundPlayer* sounds = nullptr;
    FakeImageSource* images = nullptr;
    std::vector<std::string> messages;
    std::vector<platform::MessageBoxRequest> requests;  // the same boxes, buttons and icons
    std::vector<platform::MessageResult> answers;       // given in order; OK when none is left

  private:
    std::unique_ptr<QObject> m_dialogWatches;
};
