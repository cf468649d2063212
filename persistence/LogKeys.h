#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <QString>

// The log keys of the games saved at an exit the log could not take in full (a lock held past
// the exit's wait, a full disk): without them the next start could not find those games'
// rows, since the marks of the save never reached the log, and would give each a second row.
// A file of the profile's own form beside the journal, written only then and removed at the
// next exit that the log takes whole.
//
// Section "LOG_KEYS": "GAME1".."GAME10", each "<fingerprint> <key>" of the game saved in that
// slot (see GameLogRecorder::Fingerprint).
namespace persistence {

struct SlotKey {
    std::string key;
    int64_t fingerprint = 0;
    bool operator==(const SlotKey&) const = default;
};
using LogKeys = std::map<int32_t, SlotKey>;

// The keys in the file; none when it is absent, and a slot whose line is not whole is left out.
LogKeys ReadLogKeys(const QString& path);
// Replaces the file with these keys (the profile's checked atomic write); with none, removes it.
// False when the file could not be written.
bool KeepLogKeys(const QString& path, const LogKeys& keys);

}  // namespace persistence
