// The verdict pane as the player meets it: the whole program (offscreen), games dealt from
// random numbers and played with random legal moves, each move made as a drop makes it
// (recorded, told to the views, carried out, auto-play after it). Measured is the wall time
// from the end of the move to the pane's showing a verdict ("Winnable", "Not winnable",
// "Lost at move N" or "Unknown", not "Thinking…"), through the worker thread and the queued
// call back; a lost table includes the searches that name the losing move.
//
// With "deal", the New Game of "Deal Winnable Games Only" instead: the search for a proven
// winnable number from COUNT clock seeds one after another, as New Game's worker runs it.
//
// With "hint", Hint as a player follows it: deals 1..COUNT, in each the Hint command run and
// its move made (as a drop makes it) until the game is won. Measured is the command on the
// window's thread, once the verdict is known: a lookup in the line followed.
//
//   corvane_pane_bench [GAMES [MOVES]]   (default 100 games of at most 200 moves)
//   corvane_pane_bench deal [COUNT]      (default 1000 seeds)
//   corvane_pane_bench hint [COUNT]      (default 200 deals)
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "BenchProfile.h"
#include "app/CChildFrame.h"
#include "app/CCorvaneApp.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "game/CCorvaneDoc.h"
#include "platform/MessageBox.h"
#include "platform/ProfileStore.h"
#include "support/RandomPlay.h"
#include "verdict/SolverService.h"
#include "verdict/WinnableDeal.h"
#include "view/CCorvaneView.h"

namespace {

using Clock = std::chrono::steady_clock;

double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// Runs the event loop until the pane shows a verdict, and on until nothing is left to search
// (the losing move named); the milliseconds since start to each.
std::pair<double, double> WaitForVerdict(SolverService& solver, Clock::time_point start) {
    const auto since = [start] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    double shown = -1;
    QEventLoop loop;
    const auto look = [&] {
        if (solver.Current().state == VerdictTracker::State::Thinking)
            return;
        if (shown < 0)
            shown = since();
        if (!solver.Current().need)
            loop.quit();
    };
    // Connected after the main window's own slot: the pane shows this state when it runs.
    const QMetaObject::Connection done =
        QObject::connect(&solver, &SolverService::Changed, &loop, look);
    QTimer::singleShot(0, &loop, look);
    loop.exec();
    QObject::disconnect(done);
    return {shown, since()};
}

int WinnableDeals(int count) {
    std::vector<double> times;
    int unproven = 0;
    for (int seed = 1; seed <= count; ++seed) {
        const auto start = Clock::now();
        const int32_t number = FindWinnableGameNumber(static_cast<uint32_t>(seed), &solver::Solve);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        unproven += solver::Solve(solver::DealtTable(number), solver::Limits{}).verdict ==
                            solver::Verdict::Winnable
                        ? 0
                        : 1;
    }
    std::printf(
        "winnable-only New Game, %d seeds: median %.3f ms, p99 %.2f ms, max %.1f ms; "
        "%d dealt that are not winnable\n",
        count, Quantile(times, 0.5), Quantile(times, 0.99), Quantile(times, 1.0), unproven);
    return 0;
}

// Plays one drop's move in the game, auto-play after it, as the view does.
void Play(CChildFrame& game, const UndoStep& step) {
    CCorvaneDoc& doc = game.Document();
    doc.PlayMove(step);
    doc.AutoPlay();
}

int FollowHints(CCorvaneApp& app, int count) {
    CMainFrame& frame = *app.MainFrame();
    std::vector<double> times;
    int won = 0;
    for (int32_t number = 1; number <= count; ++number) {
        app.State().m_requestedGameNumber = number;
        app.NewGame();
        CChildFrame& game = *frame.ActiveGameWindow();
        std::optional<UndoStep> hinted;
        const QMetaObject::Connection found =
            QObject::connect(game.Solver(), &SolverService::HintFound,
                             [&hinted](const Hint& hint) { hinted = hint.move; });
        for (int move = 0; move < 200 && !game.Document().IsWon(); ++move) {
            WaitForVerdict(*game.Solver(), Clock::now());
            if (game.Solver()->Current().state != VerdictTracker::State::Winnable)
                break;
            hinted.reset();
            const auto start = Clock::now();
            frame.Router().Execute(cmd::Hint);
            times.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (!hinted)
                break;
            Play(game, *hinted);
        }
        QObject::disconnect(found);
        won += game.Document().IsWon() ? 1 : 0;
        app.AbortActiveGame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf(
        "Hint on the window's thread, %zu hints in deals 1..%d (%d won by following them): "
        "median %.3f ms, p99 %.3f ms, max %.2f ms\n",
        times.size(), count, won, Quantile(times, 0.5), Quantile(times, 0.99),
        Quantile(times, 1.0));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "deal")
        return WinnableDeals(argc > 2 ? std::atoi(argv[2]) : 1000);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bool hints = argc > 1 && std::string(argv[1]) == "hint";
    const int games = argc > 1 && !hints ? std::atoi(argv[1]) : 100;
    const int mostMoves = argc > 2 ? std::atoi(argv[2]) : 200;

    QTemporaryDir home;
    // A won game stays open until the benchmark closes it.
    if (!UseBenchProfile(home, std::string("[GENERAL]\nAUTOPLAY=1\nAUTOPLAYANIM=0\nSOUND=0\n") +
                                   (hints ? "AUTOCLOSEACTION=0\n" : "")))
        return 1;

    auto app = std::make_unique<CCorvaneApp>(AppEnvironment::System());
    if (!app->InitInstance())
        return 1;
    CMainFrame& frame = *app->MainFrame();
    if (argc > 1 && std::string(argv[1]) == "hint") {
        const int result = FollowHints(*app, argc > 2 ? std::atoi(argv[2]) : 200);
        app->MainFrame()->close();
        app->ExitInstance();
        return result;
    }
    std::mt19937 random(20261222);
    std::vector<double> times;
    std::vector<double> settled;
    std::vector<double> engine;
    const auto measure = [&](CChildFrame& game, Clock::time_point start) {
        const auto [shown, done] = WaitForVerdict(*game.Solver(), start);
        times.push_back(shown);
        settled.push_back(done);
        // The same table decided once more by the engine alone, for comparison.
        const solver::Table table = solver::TableOf(game.Document());
        const auto alone = Clock::now();
        solver::Solve(table, solver::Limits{});
        engine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - alone).count());
    };
    for (int g = 0; g < games; ++g) {
        app->State().m_requestedGameNumber = static_cast<int32_t>(random() % 32767 + 1);
        app->NewGame();
        CChildFrame& game = *frame.ActiveGameWindow();
        CCorvaneDoc& doc = game.Document();
        measure(game, Clock::now());
        for (int move = 0; move < mostMoves && !doc.IsWon(); ++move) {
            const std::vector<UndoStep> moves = PlayerMoves(doc);
            if (moves.empty())
                break;
            Play(game, moves[random() % moves.size()]);
            measure(game, Clock::now());
        }
        app->AbortActiveGame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const auto over = [&times](double ms) {
        return std::count_if(times.begin(), times.end(), [ms](double t) { return t > ms; });
    };
    std::printf("pane: %zu positions of %d random games (deals and moves)\n", times.size(), games);
    std::printf(
        "move to verdict shown: median %.3f ms, p90 %.3f ms, p99 %.2f ms, max %.1f ms; "
        "%td over 10 ms, %td over 250 ms\n",
        Quantile(times, 0.5), Quantile(times, 0.9), Quantile(times, 0.99), Quantile(times, 1.0),
        over(10), over(250));
    std::printf(
        "move to final text (losing move named): median %.3f ms, p99 %.2f ms, max %.1f ms\n",
        Quantile(settled, 0.5), Quantile(settled, 0.99), Quantile(settled, 1.0));
    std::printf("the engine alone on the same tables: median %.3f ms, p99 %.2f ms, max %.1f ms\n",
                Quantile(engine, 0.5), Quantile(engine, 0.99), Quantile(engine, 1.0));
    app->MainFrame()->close();
    app->ExitInstance();
    return 0;
}
