/*
 * Each public function hands its variable name and default to one shared lookup, which reads the
 * environment afresh on every call, so a variable changed while the program runs takes effect at
 * once.
 */
#include "platform/XdgPaths.h"

#include <QDir>

namespace platform {

namespace {

QString BaseDirectory(const char* variable, const QString& fallbackUnderHome) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::homePath() + fallbackUnderHome;
}

}  // namespace

QString XdgConfigHome() {
    return BaseDirectory("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}

QString XdgDataHome() {
    return BaseDirectory("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}

QString XdgStateHome() {
    return BaseDirectory("XDG_STATE_HOME", QStringLiteral("/.local/state"));
}

}  // namespace platform
