// The window's thread while the solver coaches: the whole program (offscreen) runs a script of
// New Game with "Deal Winnable Games Only", Hint, and Show Me to the win, game after game,
// and a timer that asks to run every millisecond records the longest time the thread went
// without it. Show Me makes its moves at a short step here, so that the run is short; each of
// its moves glides as a key's drop does (Auto Play Animation as the profile sets it). The pane
// follows the par of each table on its worker; with WARN 1 each drop is also asked whether it
// would lose, and the moves of each table are decided ahead on another worker.
//
//   corvane_coach_bench [GAMES [ANIMATION [WARN]]]   (default 20 games, animation 0, warn 0)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchProfile.h"
#include "RunUntil.h"
#include "app/CChildFrame.h"
#include "app/CCorvaneApp.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "game/CCorvaneDoc.h"
#include "platform/MessageBox.h"
#include "platform/ProfileStore.h"
#include "verdict/SolverService.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 20;
    const std::string animation = argc > 2 ? argv[2] : "0";
    const std::string warn = argc > 3 ? argv[3] : "0";

    QTemporaryDir home;
    if (!UseBenchProfile(
            home, "[GENERAL]\nAUTOPLAY=1\nSOUND=0\nAUTOCLOSEACTION=3\nAUTOPLAYANIM=" + animation +
                      "\n[EXTRAS]\nWINNABLE_ONLY=1\nWARN_LOSING_MOVES=" + warn + "\n"))
        return 1;

    AppEnvironment environment = AppEnvironment::System();
    environment.showMeStep = std::chrono::milliseconds(20);
    auto app = std::make_unique<CCorvaneApp>(std::move(environment));
    if (!app->InitInstance())
        return 1;
    CMainFrame& frame = *app->MainFrame();

    QElapsedTimer since;
    qint64 longest = 0;
    QTimer beat;
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout,
                     [&] { longest = std::max(longest, since.restart()); });
    int won = 0;
    for (int g = 0; g < games; ++g) {
        since.start();
        beat.start();
        frame.Router().Execute(cmd::NewGame);
        CChildFrame& game = *frame.ActiveGameWindow();
        const CCorvaneDoc& doc = game.Document();
        if (!RunUntil(
                [&] { return game.Solver()->Current().state != VerdictTracker::State::Thinking; },
                5000))
            std::printf("game %d: no verdict within 5 s\n", g + 1);
        frame.Router().Execute(cmd::Hint);
        frame.Router().Execute(cmd::ShowMe);
        won += RunUntil([&] { return doc.IsWon(); }, 20'000) ? 1 : 0;
        beat.stop();
        app->AbortActiveGame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf(
        "%d winnable-only games, Hint and Show Me to the win (%d won), Auto Play Animation %s, "
        "Warn Before Losing Moves %s: longest stall of the window's thread %lld ms\n",
        games, won, animation.c_str(), warn.c_str(), static_cast<long long>(longest));
    frame.close();
    app->ExitInstance();
    return 0;
}
