/*
 * Carries the log keys of saved games from one run to the next in a small profile file, one value
 * per slot: the fingerprint, a space and the key. Reading passes over a value that does not have
 * this form and goes on with the next slot.
 */
#include "persistence/LogKeys.h"

#include <QFile>

#include <charconv>

#include "persistence/ProfileSections.h"
#include "platform/ProfileStore.h"

namespace persistence {

namespace {

constexpr const char* LOG_KEYS_SECTION = "LOG_KEYS";

}  // namespace

LogKeys ReadLogKeys(const QString& path) {
    LogKeys keys;
    if (!QFile::exists(path))
        return keys;
    const platform::ProfileStore store(path);
    for (int32_t slot = 1; slot <= MAX_OPEN_GAMES; ++slot) {
        const std::string line =
            store.GetPrivateProfileString(LOG_KEYS_SECTION, GameSection(slot), "");
        // The first space divides the two: "-42 abc" gives the fingerprint -42 and the key "abc".
        // A value with nothing after the space is passed over.
        const size_t space = line.find(' ');
        if (space == std::string::npos || space + 1 == line.size())
            continue;
        int64_t fingerprint = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + space, fingerprint);
        // The number must reach right up to the space, so "12x abc" is not taken as 12.
        if (error != std::errc() || end != line.data() + space)
            continue;
        keys[slot] = SlotKey{line.substr(space + 1), fingerprint};
    }
    return keys;
}

bool KeepLogKeys(const QString& path, const LogKeys& keys) {
    if (keys.empty()) {
        if (QFile::exists(path))
            QFile::remove(path);
        QFile::remove(path + QStringLiteral(".lock"));
        return true;
    }
    platform::ProfileStore store(path);
    platform::ProfileTransaction transaction(store);
    // Clears the slots of an earlier run, which would otherwise be read back beside the new ones.
    transaction.DeleteSection(LOG_KEYS_SECTION);
    for (const auto& [slot, key] : keys)
        transaction.WriteProfileString(LOG_KEYS_SECTION, GameSection(slot),
                                       std::to_string(key.fingerprint) + ' ' + key.key);
    return transaction.Commit();
}

}  // namespace persistence
