// The command states after one step of a game, in the whole program with one game open:
// what a step now pushes (the commands that follow the history), against asking every
// command for its state, as each step did before (then also through a chain of targets
// built anew for each command, which this leaves out).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include "app/CCorvaneApp.h"
#include "app/CMainFrame.h"
#include "app/CommandTable.h"
#include "platform/MessageBox.h"
#include "platform/ProfileStore.h"

namespace {

// The program started over its own profile, with one game open.
struct Program {
    Program() {
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        QDir().mkpath(home.path() + QStringLiteral("/Corvane"));
        QFile profile(platform::ProfileStore::DefaultPath());
        if (profile.open(QIODevice::WriteOnly))
            profile.write("[GENERAL]\nAUTOPLAY=0\nSOUND=0\n");
        profile.close();
        platform::SetMessageBoxAnswerer(
            [](const platform::MessageBoxRequest&) { return platform::MessageResult::Ok; });
        app = std::make_unique<CCorvaneApp>(AppEnvironment::System());
        ok = app->InitInstance();
        if (ok)
            app->NewGame();
    }
    ~Program() {
        if (app && app->MainFrame())
            app->MainFrame()->close();
        app.reset();
        platform::SetMessageBoxAnswerer({});
    }

    QTemporaryDir home;
    std::unique_ptr<CCorvaneApp> app;
    bool ok = false;
};

void BM_PushAfterAStep(benchmark::State& state) {
    Program program;
    if (!program.ok)
        state.SkipWithError("the program did not start");
    for (auto _ : state)
        program.app->MainFrame()->Router().SourceChanged(HISTORY);
}
BENCHMARK(BM_PushAfterAStep);

void BM_AskEveryCommand(benchmark::State& state) {
    Program program;
    if (!program.ok)
        state.SkipWithError("the program did not start");
    for (auto _ : state)
        program.app->MainFrame()->Router().RefreshAll();
}
BENCHMARK(BM_AskEveryCommand);

}  // namespace
