/*
 * Builds an application from test-supplied parts, drives it through its command router and records
 * its message boxes for the test to inspect. A test sets the input fields and writes the profile
 * first, because Start gathers them into one AppEnvironment and gives it away to the application.
 * Message boxes take their answers from a queue, while modal dialogs are caught by polling timers.
 * Finish closes the window and drains events before destroying the application; TearDown destroys
 * one that is still there.
 */
#include "AppFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QTest>
#include <QTimer>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "platform/ProfileStore.h"

std::string OneDeckPiles() {
    std::string columns[9];
    int next = 0;
    // A card is suit * 4096 + rank, so 4097 is the card skipped here and written alone in PLAY8.
    // The other 51 are dealt round the nine columns: 51 = 5 * 9 + 6, hence six cards in the first
    // six columns and five in the rest, which the counts below must match.
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            if (suit != 1 || rank != 1)
                columns[next++ % 9] += std::to_string(suit * 4096 + rank) + " ";
    std::string text = "PLAY8=1 4097 \n";
    for (int i = 0; i < 9; ++i)
        text += "PLAY" + std::to_string(9 + i) + "=" + std::to_string(i < 6 ? 6 : 5) + " " +
                columns[i] + "\n";
    return text;
}

std::string OneDeckGame(int n) {
    return "[GAME" + std::to_string(n) + "]\nGAME_NUMBER=" + std::to_string(n) + "\n" +
           OneDeckPiles();
}

QByteArray MakeWave(int sampleRate, int samples) {
    QByteArray wave;
    const auto put32 = [&wave](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wave.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto put16 = [&wave](uint16_t v) {
        wave.append(static_cast<char>(v & 0xFF));
        wave.append(static_cast<char>(v >> 8));
    };
    wave.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    put32(static_cast<uint32_t>(36 + samples));
    wave.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(static_cast<uint32_t>(sampleRate));
    // Bytes per second equal the sample rate, since one mono 8-bit frame is one byte.
    put32(static_cast<uint32_t>(sampleRate));
    put16(1);
    put16(8);
    wave.append("data");
    put32(static_cast<uint32_t>(samples));
    // 8-bit samples are unsigned, so 0x80 is the midpoint: silence.
    wave.append(QByteArray(samples, static_cast<char>(0x80)));
    return wave;
}

void AppFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    platform::SetMessageBoxAnswerer([this](const platform::MessageBoxRequest& request) {
        EXPECT_EQ(request.caption, "Corvane");
        messages.push_back(request.text);
        requests.push_back(request);
        if (answers.empty())
            return platform::MessageResult::Ok;
        const platform::MessageResult answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    });
}

void AppFixture::TearDown() {
    // Pending dialog watches go first, so that none can fire while the application is being
    // destroyed.
    m_dialogWatches.reset();
    if (app)
        Destroy();
    // The answerer captures this fixture and must not outlive it.
    platform::SetMessageBoxAnswerer({});
    qunsetenv("XDG_CONFIG_HOME");
}

QString AppFixture::ProfilePath() const {
    return platform::ProfileStore::DefaultPath();
}

void AppFixture::WriteProfile(const std::string& text) {
    QDir().mkpath(QFileInfo(ProfilePath()).absolutePath());
    QFile file(ProfilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

std::string AppFixture::ReadProfile() const {
    QFile file(ProfilePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    return file.readAll().toStdString();
}

std::string AppFixture::ProfileValue(const std::string& section, const std::string& key) const {
    const platform::ProfileStore store(ProfilePath());
    return store.GetPrivateProfileString(section, key, "");
}

bool AppFixture::Start() {
    AppEnvironment env;
    // Read at each call, so a test may change screenWidth after Start; missingSounds works the
    // same way.
    env.screenWidth = [this] { return screenWidth; };
    env.clock = [] { return 1234567u; };
    env.localHour = [] { return 12; };
    env.soundResource = [this](int n) {
        return missingSounds.count(n) ? QByteArray() : MakeWave(11025, 200);
    };
    auto player = std::make_unique<platform::SilentSoundPlayer>();
    // The raw pointer is taken before ownership moves into the environment; it must not be used
    // once the application is gone.
    sounds = player.get();
    env.soundPlayer = std::move(player);
    auto source = std::make_unique<FakeImageSource>();
    source->failing = failingImages;
    images = source.get();
    env.imageSource = std::move(source);
    env.profilePath = ProfilePath();
    env.helpFolders = helpFolders;
    env.profileFiles = profileFiles;
    env.gameLogPath = gameLogPath;
    env.journalPath = journalPath;
    env.solve = solve;
    // A test that looks at the par says how it is found; every other sees the verdict alone.
    env.par = par ? par : [](const ParQuestion&, const std::atomic<bool>*) { return ParAnswer{}; };
    env.showMeStep = showMeStep;
    app = std::make_unique<CCorvaneApp>(std::move(env));
    return app->InitInstance();
}

void AppFixture::Finish() {
    if (app->MainFrame())
        app->MainFrame()->close();
    // Deletions deferred by closing the window run while the application still exists.
    Settle();
    app->ExitInstance();
    app.reset();
}

void AppFixture::Destroy() {
    app->ExitInstance();
    app.reset();
}

void AppFixture::Settle() {
    // Handling one event can post another, so a single pass may leave work behind. Deferred
    // deletions are sent explicitly because processEvents alone does not carry them out.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

std::vector<CChildFrame*> AppFixture::Games() const {
    return app->MainFrame()->GameWindows();
}

CChildFrame* AppFixture::ActiveGame() const {
    return app->MainFrame()->ActiveGameWindow();
}

bool AppFixture::Run(int id) {
    return app->MainFrame()->Router().Execute(id);
}

bool AppFixture::Enabled(int id) const {
    return app->MainFrame()->Router().Action(id)->isEnabled();
}

bool AppFixture::Checked(int id) const {
    return app->MainFrame()->Router().Action(id)->isChecked();
}

// Call this before the command that opens the dialog: a modal dialog blocks its caller, and the
// timer then fires from the dialog's own event loop.
void AppFixture::OnNextDialog(std::function<void(QWidget&)> fn) {
    if (!m_dialogWatches)
        m_dialogWatches = std::make_unique<QObject>();
    auto* timer = new QTimer(m_dialogWatches.get());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, fn] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            // Stopped before fn runs, since fn may spin an event loop in which the timer would
            // fire again. deleteLater keeps the timer, and this lambda with it, alive until fn
            // returns.
            timer->stop();
            timer->deleteLater();
            fn(*dialog);
        }
    });
    timer->start();
}

void AppFixture::ActivateMainWindow() {
    app->MainFrame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app->MainFrame()));
}
