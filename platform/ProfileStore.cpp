/*
 * Serves reads from a parsed snapshot of the profile and gathers a batch of writes into one
 * transaction. Refresh replaces the snapshot together with what is known about it: the file's
 * fingerprint, whether it is just what the file reads as, and whether it holds the open batch's
 * writes. EndBatch hands that last fact to the batch before its Commit.
 */
#include "platform/ProfileStore.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <utility>

#include "platform/ProfileContent.h"
#include "platform/ProfileLexing.h"
#include "platform/XdgPaths.h"

namespace platform {

ProfileStore::Fingerprint ProfileStore::Fingerprint::Of(std::string_view bytes) {
    return {bytes.size(), std::hash<std::string_view>{}(bytes)};
}

ProfileStore::ProfileStore(QString filePath, ProfileFileSystem& fileSystem)
    : m_filePath(std::move(filePath)),
      m_nativePath(QFile::encodeName(m_filePath).toStdString()),
      m_fs(fileSystem),
      m_snapshot(std::make_unique<ProfileContent>()) {
    Refresh();
}

// Defaulted here, where ProfileContent is a complete type, which unique_ptr needs to delete it.
ProfileStore::~ProfileStore() = default;

QString ProfileStore::DefaultPath() {
    return XdgConfigHome() + QStringLiteral("/Corvane/Corvane.ini");
}

void ProfileStore::Refresh() {
    std::string bytes;
    // An absent or unreadable file reads as an empty profile.
    if (m_fs.ReadFile(m_nativePath, bytes) != 0)
        bytes.clear();
    // Taken before bytes is moved into Parse.
    m_snapshotFile = Fingerprint::Of(bytes);
    // The old snapshot goes first, so that two are never held at once.
    *m_snapshot = ProfileContent();
    *m_snapshot = ProfileContent::Parse(std::move(bytes));
    m_snapshotIsFile = true;
    // An open batch stays open, but its writes are not in the text just read.
    m_batchInSnapshot = false;
}

bool ProfileStore::Fail(std::string reason) {
    m_writeFailure = m_filePath.toStdString() + ": " + std::move(reason);
    return false;
}

void ProfileStore::BeginBatch() {
    if (m_batch)
        return;
    m_batch = std::make_unique<ProfileTransaction>(*this);
    m_batchInSnapshot = true;
}

bool ProfileStore::EndBatch() {
    // Moved out first, so the store has no open batch while Commit runs; the batch is gone
    // afterwards whether or not Commit succeeds.
    const std::unique_ptr<ProfileTransaction> batch = std::move(m_batch);
    if (!batch)
        return true;
    batch->m_inSnapshot = std::exchange(m_batchInSnapshot, false);
    batch->m_checked = true;
    return batch->Commit();
}

int32_t ProfileStore::GetProfileInt(std::string_view section, std::string_view key,
                                    int32_t defaultValue) const {
    const auto value = m_snapshot->FindValue(section, key);
    return value ? ParseProfileInt(*value).value_or(defaultValue) : defaultValue;
}

std::string ProfileStore::GetPrivateProfileString(std::string_view section, std::string_view key,
                                                  std::string_view defaultText) const {
    const std::string_view value = m_snapshot->FindValue(section, key).value_or(defaultText);
    size_t cut = std::min<size_t>(value.size(), TEXT_CAPACITY - 1);
    // A UTF-8 character has at most three continuation bytes (10xxxxxx) after its first.
    const auto continues = [&](size_t at) {
        return at < value.size() && (static_cast<unsigned char>(value[at]) & 0xC0) == 0x80;
    };
    // Steps back while the cut falls inside a character: with a three-byte one at 398 to 400, the
    // cut moves from 399 to 398, its first byte. A text that fits has its cut at its size, so the
    // loop does not start.
    for (int back = 0; back < 3 && cut > 0 && continues(cut); ++back)
        --cut;
    return std::string(value.substr(0, cut));
}

bool ProfileStore::HasSection(std::string_view section) const {
    return m_snapshot->HasSection(section);
}

std::optional<int32_t> ParseProfileInt(std::string_view text) {
    while (!text.empty() && profile_lexing::IsBlank(text.front()))
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    if (digits == 0)
        return std::nullopt;
    int64_t magnitude = 0;
    for (const char c : text.substr(0, digits)) {
        magnitude = magnitude * 10 + (c - '0');
        // Tested at each digit, so a long run of digits cannot overflow magnitude. The limit is
        // one above INT32_MAX because "-2147483648" is valid; without the minus, the range check
        // below turns it down.
        if (magnitude > int64_t{INT32_MAX} + 1)
            return std::nullopt;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace platform
