// The par in the verdict pane and in the log, with the real solver deciding the tables.
#include <QLabel>
#include <QTest>

#include <condition_variable>
#include <mutex>

#include "AppFixture.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/Translations.h"
#include "game/CCorvaneDoc.h"
#include "persistence/GameLogDatabase.h"
#include "verdict/LineCleaning.h"
#include "verdict/SolverLimits.h"
#include "verdict/SolverService.h"

namespace {

constexpr int WAIT_MS = 20'000;

class ParPaneTest : public AppFixture {
  protected:
    void TearDown() override {
        Open();
        AppFixture::TearDown();
    }
    QLabel& Pane() const {
        return *app->MainFrame()->findChild<QLabel*>(QStringLiteral("verdictPane"));
    }
    bool PaneShows(const QString& text) const {
        return QTest::qWaitFor([&] { return !Pane().isHidden() && Pane().text() == text; },
                               WAIT_MS);
    }
    void StartGame(int32_t number) {
        WriteProfile("[GENERAL]\nAUTOPLAY=1\nAUTOPLAYANIM=0\n");
        ASSERT_TRUE(Start());
        app->State().m_requestedGameNumber = number;
        Run(cmd::NewGame);
    }
    CCorvaneDoc& Doc() const { return ActiveGame()->Document(); }
    std::vector<persistence::GameLogRow> LogRows() {
        Finish();
        persistence::GameLogDatabase db(gameLogPath);
        EXPECT_EQ(db.Open(), persistence::GameLogOpen::Ok);
        return db.ReadAll();
    }

    // A par function that answers `answer`, but only once the test opens the gate.
    ParFunction Held(ParAnswer answer) {
        return Gated([answer](const ParQuestion&, const std::atomic<bool>*) { return answer; });
    }
    // The par function, asked once the test opens the gate; a question cancelled before that
    // has no answer.
    ParFunction Gated(ParFunction find) {
        m_open = false;
        m_asked = 0;
        m_answered = 0;
        m_found = 0;
        return [this, find](const ParQuestion& question, const std::atomic<bool>* cancel) {
            std::unique_lock lock(m_mutex);
            ++m_asked;
            m_wake.notify_all();
            while (!m_open && !cancel->load())
                m_wake.wait_for(lock, std::chrono::milliseconds(5));
            ++m_answered;
            const bool wanted = m_open;
            lock.unlock();
            const ParAnswer answer = wanted ? find(question, cancel) : ParAnswer{};
            lock.lock();
            ++m_found;
            return answer;
        };
    }
    // Lets events run until n questions have had their answers.
    bool Found(int n) {
        return QTest::qWaitFor(
            [this, n] {
                std::lock_guard lock(m_mutex);
                return m_found >= n;
            },
            WAIT_MS);
    }
    bool Asked() {
        return QTest::qWaitFor(
            [this] {
                std::lock_guard lock(m_mutex);
                return m_asked > 0;
            },
            WAIT_MS);
    }
    void Open() {
        std::lock_guard lock(m_mutex);
        m_open = true;
    }
    bool Answered() {
        return QTest::qWaitFor(
            [this] {
                std::lock_guard lock(m_mutex);
                return m_answered > 0;
            },
            WAIT_MS);
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_open = false;
    int m_asked = 0;
    int m_answered = 0;
    int m_found = 0;
};

struct WordingCase {
    ParAnswer answer;
    const char* text;
};

// The pane never waits for the par: it says the verdict at once, and the par once the worker
// has it; only a proven par is called the par, and away from the deal's own table it is the
// par from here.
TEST_F(ParPaneTest, TheVerdictComesAtOnceAndOnlyAProvenParIsCalledThePar) {
    using solver::ParKind;
    const std::vector<WordingCase> cases = {
        {{ParKind::Proven, 12, true, 12}, "Winnable, par 12"},
        {{ParKind::AtMost, 31, true, {}}, "Winnable, par at most 31"},
        {{ParKind::Proven, 14, false, {}}, "Winnable, par 14 from here"},
        {{ParKind::AtMost, 9, false, {}}, "Winnable, par at most 9 from here"},
        {{ParKind::Unknown, 0, true, {}}, "Winnable"},
    };
    for (const WordingCase& c : cases) {
        SCOPED_TRACE(c.text);
        par = Held(c.answer);
        StartGame(1);
        ASSERT_TRUE(Asked());
        EXPECT_TRUE(PaneShows(QStringLiteral("Winnable")));
        Open();
        ASSERT_TRUE(Answered());
        EXPECT_TRUE(PaneShows(QString::fromUtf8(c.text)));
        Settle();
        EXPECT_EQ(Pane().text().toStdString(), c.text);
        Destroy();
    }
}

struct LanguageCase {
    const char* language;
    const char* verdict;
    const char* withPar;
};

// The pane's sentences, the par's among them, are in the desktop's language.
TEST_F(ParPaneTest, ThePanesSentencesAreInTheDesktopsLanguage) {
    const std::vector<LanguageCase> cases = {
        {"de", "Gewinnbar", "Gewinnbar, Par 12"},
        {"fr", "Gagnable", "Gagnable, par : 12"},
        {"en", "Winnable", "Winnable, par 12"},
    };
    AppTranslations translations;
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.language);
        translations.Install({QString::fromLatin1(c.language)});
        par = Held({solver::ParKind::Proven, 12, true, 12});
        StartGame(1);
        EXPECT_TRUE(PaneShows(QString::fromUtf8(c.verdict)));
        Open();
        EXPECT_TRUE(PaneShows(QString::fromUtf8(c.withPar)));
        Destroy();
    }
}

// At the start of a deal 0..32767 the par is the shipped one: a search this small proves
// nothing. After a move it is searched, and its limits run out: "at most" the line's length.
// The log keeps the deal's par.
TEST_F(ParPaneTest, ADealsStartTakesTheShippedParAndTheLogKeepsIt) {
    gameLogPath = dir.filePath(QStringLiteral("data/Corvane/games.sqlite"));
    par = ShippedOrSearchedPar({1, 64});
    StartGame(3);
    EXPECT_TRUE(PaneShows(QStringLiteral("Winnable, par 22")));
    const UndoStep next = ActiveGame()->Solver()->Current().line.at(0);
    Doc().PlayMove(next);
    Doc().AutoPlay();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Pane().text().startsWith(QStringLiteral("Winnable, par at most ")); },
        WAIT_MS));
    const size_t left = ActiveGame()->Solver()->Current().line.size();
    EXPECT_EQ(Pane().text(), QStringLiteral("Winnable, par at most %1 from here").arg(left));
    const std::vector<persistence::GameLogRow> rows = LogRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].par, 22);
    EXPECT_FALSE(rows[0].shown);
}

// The first deal past the shipped table whose winning line (as the hints follow it) is longer
// than its par, so that a bound shown as the par would be caught.
int32_t DealWithALongerLine() {
    for (int32_t number = 40'000;; ++number) {
        const solver::Table table = solver::DealtTable(number);
        const solver::ParResult found = solver::Par(table, SolverLimits::LIVE_PAR);
        const solver::Result line =
            CleaningLines(&solver::Solve)(table, SolverLimits::LIVE, nullptr);
        if (found.kind == solver::ParKind::Proven && found.par > 0 &&
            line.moves.size() > static_cast<size_t>(found.par) + 2)
            return number;
    }
}

struct LiveCase {
    solver::ParLimits limits;
    bool proven;  // else "at most"
};

// Another number's par is searched live: proven within the live limits, shown and logged;
// with limits too small, the line's length as a bound, and nothing logged.
TEST_F(ParPaneTest, OtherNumbersAreSearchedLiveAndABoundIsNeverCalledThePar) {
    const int32_t number = DealWithALongerLine();
    const int expected = solver::Par(solver::DealtTable(number), SolverLimits::LIVE_PAR).par;
    const std::vector<LiveCase> cases = {{SolverLimits::LIVE_PAR, true}, {{1, 64}, false}};
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.proven ? "proven" : "at most");
        gameLogPath = dir.filePath(QStringLiteral("games-%1.sqlite").arg(c.proven));
        par = ShippedOrSearchedPar(c.limits);
        StartGame(number);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Pane().text().startsWith(QStringLiteral("Winnable, par ")); }, WAIT_MS));
        const size_t line = ActiveGame()->Solver()->Current().line.size();
        EXPECT_EQ(Pane().text(), c.proven ? QStringLiteral("Winnable, par %1").arg(expected)
                                          : QStringLiteral("Winnable, par at most %1").arg(line));
        if (c.proven) {
            // Mid-game, the par from here, as the search finds it for the table.
            Doc().PlayMove(ActiveGame()->Solver()->Current().line.at(0));
            Doc().AutoPlay();
            const solver::ParResult here =
                solver::Par(solver::TableOf(Doc()), SolverLimits::LIVE_PAR);
            ASSERT_EQ(here.kind, solver::ParKind::Proven);
            EXPECT_TRUE(PaneShows(QStringLiteral("Winnable, par %1 from here").arg(here.par)));
        }
        const std::vector<persistence::GameLogRow> rows = LogRows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].par, c.proven ? std::optional<int32_t>(expected) : std::nullopt);
    }
}

// The deal's par is searched on to its end when the player moves on before it is known, and
// the log has it.
TEST_F(ParPaneTest, MovingOnBeforeTheDealsParIsKnownStillLogsIt) {
    const int32_t number = DealWithALongerLine();
    const int expected = solver::Par(solver::DealtTable(number), SolverLimits::LIVE_PAR).par;
    gameLogPath = dir.filePath(QStringLiteral("data/Corvane/games.sqlite"));
    par = Gated(ShippedOrSearchedPar(SolverLimits::LIVE_PAR));
    StartGame(number);
    ASSERT_TRUE(Asked());
    ASSERT_TRUE(PaneShows(QStringLiteral("Winnable")));
    Doc().PlayMove(ActiveGame()->Solver()->Current().line.at(0));
    Doc().AutoPlay();
    Settle();
    Open();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Pane().text().endsWith(QStringLiteral(" from here")); }, WAIT_MS));
    ASSERT_TRUE(Found(2));  // the table after the move, and the deal's
    Settle();
    const std::vector<persistence::GameLogRow> rows = LogRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].par, expected);
}

}  // namespace
