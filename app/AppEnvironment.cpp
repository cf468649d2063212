/*
 * Fills an AppEnvironment from the running system: screen width, time and sounds are functions
 * that look afresh at each call, while the paths, the sound player and the picture source are set
 * once, and members not set here keep their defaults.
 */
#include "app/AppEnvironment.h"

#include <ctime>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "platform/HelpViewer.h"
#include "platform/ProfileStore.h"
#include "platform/XdgPaths.h"
#include "view/ResourceImageSource.h"

#ifndef CORVANE_INSTALL_DATADIR
#error "CORVANE_INSTALL_DATADIR must name the installed data folder"
#endif

AppEnvironment AppEnvironment::System() {
    AppEnvironment env;
    env.screenWidth = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry().width() : 0;
    };
    // The cast to 32 unsigned bits holds the seconds up to 4294967295, which is reached in 2106.
    env.clock = [] { return static_cast<uint32_t>(std::time(nullptr)); };
    env.localHour = [] {
        const std::time_t now = std::time(nullptr);
        // localtime_r fills this local struct, not the shared one that localtime returns. If the
        // conversion fails, the hour is 0.
        std::tm local{};
        return localtime_r(&now, &local) ? local.tm_hour : 0;
    };
    env.soundResource = [](int n) {
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(n));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    env.soundPlayer = platform::MakeSystemSoundPlayer();
    env.imageSource = std::make_unique<ResourceImageSource>();
    env.profilePath = platform::ProfileStore::DefaultPath();
    env.helpFolders = platform::ProgramDataFolders(QStringLiteral(CORVANE_INSTALL_DATADIR));
    env.gameLogPath = platform::XdgDataHome() + QStringLiteral("/Corvane/games.sqlite");
    env.journalPath = platform::XdgStateHome() + QStringLiteral("/Corvane/journal.ini");
    return env;
}
