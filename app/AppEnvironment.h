#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/ProfileFileSystem.h"
#include "platform/SoundPlayer.h"
#include "verdict/LivePar.h"
#include "verdict/SolverWorker.h"
#include "view/CardImageSet.h"

// What the application takes from the world outside: the screen, the clock, the sound
// device, the built-in pictures and sounds, the profile file and the help folders. The
// program uses System(); tests set what they need.
struct AppEnvironment {
    // Width of the screen in pixels; 0 when it cannot be measured.
    std::function<int()> screenWidth;
    // Seconds since 1 January 1970, and the local hour 0..23.
    std::function<uint32_t()> clock;
    std::function<int()> localHour;
    // The WAVE image of sound n (1..6); empty when it is missing.
    std::function<QByteArray(int)> soundResource;
    std::unique_ptr<platform::SoundPlayer> soundPlayer;
    std::unique_ptr<CardImageSource> imageSource;
    QString profilePath;
    // The file system the profile is written through; null for the real one.
    platform::ProfileFileSystem* profileFiles = nullptr;
    // Where corvane.hlp is looked for.
    QStringList helpFolders;
    // The log of games; empty for none.
    QString gameLogPath;
    // The journal of the open games; empty for none.
    QString journalPath;
    // How a table is decided; the exact solver when empty.
    SolveFunction solve;
    // How the par of a table is found; the shipped pars and the live par search when empty.
    ParFunction par;
    // Show Me's time for each player's move it makes.
    std::chrono::milliseconds showMeStep{600};

    static AppEnvironment System();
};
