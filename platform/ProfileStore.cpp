#include "platform/ProfileStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "platform/ProfileLock.h"
#include "platform/XdgPaths.h"

namespace platform {

namespace {

// How long a commit waits for another copy of the program to finish its own commit.
constexpr int LOCK_TIMEOUT_MS = 10000;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

// The name of a section header line, or nothing when the line is no header.
std::optional<std::string_view> HeaderName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// The key and value of a "KEY=value" line; nothing for comments, blank lines and lines
// without '='.
std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == ';')
        return std::nullopt;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    std::string_view value = Trim(line.substr(equals + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return KeyLine{Trim(line.substr(0, equals)), value};
}

// Whether text holds c; memchr looks at many bytes at once, which matters for the long
// values of a saved game, all of which are checked on every commit.
bool Holds(std::string_view text, char c) {
    return !text.empty() && std::memchr(text.data(), c, text.size()) != nullptr;
}

bool HasLineBreak(std::string_view text) {
    return Holds(text, '\n') || Holds(text, '\r');
}

std::string Lowered(std::string_view name) {
    std::string lowered(name);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
    return lowered;
}

}  // namespace

// The file as lines: those before the first header, then each section's header name and
// its lines, each kept as it was read (without its line end).
struct ProfileStore::Content {
    class Section {
      public:
        explicit Section(std::string_view name) : m_name(name) {}

        const std::string& Name() const { return m_name; }
        const std::vector<std::string>& Lines() const { return m_lines; }

        void AddLine(std::string_view line) {
            if (const auto parsed = ParseKeyLine(line))
                m_keyLines.try_emplace(Lowered(parsed->key), m_lines.size());
            m_lines.emplace_back(line);
            if (!Trim(line).empty())
                m_endOfKeys = m_lines.size();
        }

        std::optional<std::string_view> Find(std::string_view key) const {
            const auto it = m_keyLines.find(Lowered(key));
            if (it == m_keyLines.end())
                return std::nullopt;
            return ParseKeyLine(m_lines[it->second])->value;
        }

        // Replaces the first line of the key, or adds one after the section's last
        // non-blank line, so the blank lines before the next section stay where they are.
        void Set(std::string_view key, std::string line) {
            const auto [it, added] = m_keyLines.try_emplace(Lowered(key), m_endOfKeys);
            if (added) {
                m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(m_endOfKeys),
                               std::move(line));
                ++m_endOfKeys;
            } else {
                m_lines[it->second] = std::move(line);
            }
        }

      private:
        std::string m_name;
        std::vector<std::string> m_lines;
        // Line of the first "KEY=" line of each key, by its lower-case name. Lines are only
        // ever inserted at m_endOfKeys, after every key line, so these never shift.
        std::unordered_map<std::string, size_t> m_keyLines;
        size_t m_endOfKeys = 0;
    };

    std::vector<std::string> preamble;
    std::vector<Section> sections;

    static Content Parse(const QByteArray& bytes) {
        Content content;
        std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));
        if (text.substr(0, 3) == "\xEF\xBB\xBF")
            text.remove_prefix(3);
        while (!text.empty()) {
            const size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (const auto name = HeaderName(line))
                content.sections.emplace_back(*name);
            else if (content.sections.empty())
                content.preamble.emplace_back(line);
            else
                content.sections.back().AddLine(line);
        }
        return content;
    }

    QByteArray Serialise() const {
        QByteArray bytes;
        const auto append = [&](std::string_view text) {
            bytes.append(text.data(), static_cast<qsizetype>(text.size()));
        };
        for (const std::string& line : preamble) {
            append(line);
            bytes.append('\n');
        }
        for (const Section& section : sections) {
            bytes.append('[');
            append(section.Name());
            bytes.append("]\n");
            for (const std::string& line : section.Lines()) {
                append(line);
                bytes.append('\n');
            }
        }
        return bytes;
    }

    const Section* FindSection(std::string_view name) const {
        const auto it = std::find_if(sections.begin(), sections.end(),
                                     [&](const Section& s) { return SameName(s.Name(), name); });
        return it == sections.end() ? nullptr : &*it;
    }

    std::optional<std::string_view> FindValue(std::string_view section,
                                              std::string_view key) const {
        const Section* found = FindSection(section);
        return found ? found->Find(key) : std::nullopt;
    }

    void Write(std::string_view section, std::string_view key, std::string_view value) {
        auto it = std::find_if(sections.begin(), sections.end(),
                               [&](const Section& s) { return SameName(s.Name(), section); });
        if (it == sections.end()) {
            // A blank line between sections keeps the file readable.
            if (!sections.empty() && !sections.back().Lines().empty() &&
                !Trim(sections.back().Lines().back()).empty())
                sections.back().AddLine("");
            it = sections.emplace(sections.end(), section);
        }
        std::string line;
        line.reserve(key.size() + 1 + value.size());
        line.append(key).append("=").append(value);
        it->Set(key, std::move(line));
    }

    void Delete(std::string_view section) {
        std::erase_if(sections, [&](const Section& s) { return SameName(s.Name(), section); });
    }
};

struct ProfileTransaction::Operation {
    std::string section;
    std::optional<std::string> key;  // none: delete the section
    std::string value;
};

namespace {

// Reads the file; an absent file is an empty profile. False when the file exists but
// cannot be read.
bool ReadFile(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.exists()) {
        bytes.clear();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

}  // namespace

ProfileStore::ProfileStore(QString filePath)
    : m_filePath(std::move(filePath)), m_snapshot(std::make_unique<Content>()) {
    Refresh();
}

ProfileStore::~ProfileStore() = default;

QString ProfileStore::DefaultPath() {
    return XdgConfigHome() + QStringLiteral("/Corvane/Corvane.ini");
}

void ProfileStore::Refresh() {
    QByteArray bytes;
    if (!ReadFile(m_filePath, bytes))
        bytes.clear();
    *m_snapshot = Content::Parse(bytes);
    m_snapshotBytes = bytes;
    m_batchInSnapshot = false;
}

void ProfileStore::BeginBatch() {
    if (m_batch)
        return;
    m_batch = std::make_unique<ProfileTransaction>(*this);
    m_batchInSnapshot = true;
}

bool ProfileStore::EndBatch() {
    const std::unique_ptr<ProfileTransaction> batch = std::move(m_batch);
    if (!batch)
        return true;
    batch->m_inSnapshot = std::exchange(m_batchInSnapshot, false);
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
    return std::string(value.substr(0, TEXT_CAPACITY - 1));
}

bool ProfileStore::HasSection(std::string_view section) const {
    return m_snapshot->FindSection(section) != nullptr;
}

ProfileTransaction::ProfileTransaction(ProfileStore& store) : m_store(store) {}

ProfileTransaction::~ProfileTransaction() = default;

void ProfileTransaction::WriteProfileInt(std::string_view section, std::string_view key,
                                         int32_t value) {
    WriteProfileString(section, key, std::to_string(value));
}

void ProfileTransaction::WriteProfileString(std::string_view section, std::string_view key,
                                            std::string_view text) {
    m_operations.push_back({std::string(section), std::string(key), std::string(text)});
}

void ProfileTransaction::DeleteSection(std::string_view section) {
    m_operations.push_back({std::string(section), std::nullopt, {}});
}

void ProfileTransaction::Apply(const std::vector<Operation>& operations,
                               ProfileStore::Content& content) {
    for (const Operation& op : operations) {
        if (op.key)
            content.Write(op.section, *op.key, op.value);
        else
            content.Delete(op.section);
    }
}

bool ProfileTransaction::Commit() {
    std::vector<Operation> operations = std::exchange(m_operations, {});
    if (operations.empty())
        return true;
    // A name or value that would change the file's lines, or a name that would read back
    // as another (blanks at its ends are dropped on reading), is refused rather than written.
    const auto keepsTheFileSound = [](const Operation& op) {
        const std::string_view section = op.section;
        if (section.empty() || section != Trim(section) || HasLineBreak(section) ||
            Holds(section, '[') || Holds(section, ']'))
            return false;
        if (!op.key)
            return true;
        const std::string_view key = *op.key;
        return !key.empty() && key == Trim(key) && !HasLineBreak(key) &&
               key.find('=') == std::string_view::npos && key.front() != ';' &&
               key.front() != '[' && !HasLineBreak(op.value);
    };
    if (!std::all_of(operations.begin(), operations.end(), keepsTheFileSound))
        return false;

    if (m_store.m_batch && m_store.m_batch.get() != this) {
        Apply(operations, *m_store.m_snapshot);
        std::move(operations.begin(), operations.end(),
                  std::back_inserter(m_store.m_batch->m_operations));
        return true;
    }

    const QString& path = m_store.m_filePath;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const ProfileLock lock(path + QStringLiteral(".lock"), LOCK_TIMEOUT_MS);
    if (!lock.IsHeld())
        return false;

    // Another copy may have written since our snapshot: start from the file as it is now.
    QByteArray before;
    if (!ReadFile(path, before))
        return false;
    // Unless it is still the file the snapshot came from, and the snapshot holds these
    // writes already: then the snapshot is what parsing and applying would make.
    const bool inSnapshot = std::exchange(m_inSnapshot, false) && before == m_store.m_snapshotBytes;
    ProfileStore::Content content;
    if (!inSnapshot) {
        content = ProfileStore::Content::Parse(before);
        Apply(operations, content);
    }
    const QByteArray after = (inSnapshot ? *m_store.m_snapshot : content).Serialise();
    if (after != before) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(after) != after.size() || !file.commit())
            return false;
    }
    if (!inSnapshot)
        *m_store.m_snapshot = std::move(content);
    m_store.m_snapshotBytes = after;
    return true;
}

std::optional<int32_t> ParseProfileInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > int64_t{INT32_MAX} + 1)
            return std::nullopt;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace platform
