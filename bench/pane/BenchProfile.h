#pragma once

// The profile a whole-program benchmark starts with, in a configuration folder of its own,
// and its message boxes answered OK.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "platform/MessageBox.h"
#include "platform/ProfileStore.h"

// Points XDG_CONFIG_HOME at `home` and writes the profile there; false when it cannot. The
// data folder (the log of games, the journal) goes there too, so that a run leaves the user's
// own log alone.
inline bool UseBenchProfile(const QTemporaryDir& home, const std::string& text) {
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QDir().mkpath(home.path() + QStringLiteral("/Corvane"));
    QFile profile(platform::ProfileStore::DefaultPath());
    if (!profile.open(QIODevice::WriteOnly) ||
        profile.write(text.c_str()) != static_cast<qint64>(text.size()))
        return false;
    profile.close();
    platform::SetMessageBoxAnswerer(
        [](const platform::MessageBoxRequest&) { return platform::MessageResult::Ok; });
    return true;
}
