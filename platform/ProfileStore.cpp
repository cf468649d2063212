#include "platform/ProfileStore.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "platform/AtomicFileWrite.h"
#include "platform/ProfileText.h"
#include "platform/XdgPaths.h"

namespace platform {

namespace {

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

// The file as lines: those before the first header, then each section's header line, name
// and lines, each kept as it was read, a carriage return before its line feed included (so a
// file's line ends stay as they were, line by line), and the form it was read in.
struct ProfileStore::Content {
    class Section {
      public:
        Section(std::string_view name, std::string_view header) : m_name(name), m_header(header) {}

        const std::string& Name() const { return m_name; }
        // The header line as the file had it, comment and blanks included.
        const std::string& Header() const { return m_header; }
        const std::vector<std::string>& Lines() const { return m_lines; }

        void AddLine(std::string line) {
            if (const auto parsed = ParseKeyLine(line))
                m_keyLines.try_emplace(Lowered(parsed->key), m_lines.size());
            const bool blank = Trim(line).empty();
            m_lines.push_back(std::move(line));
            if (!blank)
                m_endOfKeys = m_lines.size();
        }

        std::optional<std::string_view> Find(std::string_view key) const {
            const auto it = m_keyLines.find(Lowered(key));
            if (it == m_keyLines.end())
                return std::nullopt;
            return ParseKeyLine(m_lines[it->second])->value;
        }

        // Replaces the first line of the key, keeping its line end, or adds one after the
        // section's last non-blank line, so the blank lines before the next section stay where
        // they are; an added line ends with newLineEnd ("\r" or nothing before the line feed).
        void Set(std::string_view key, std::string line, std::string_view newLineEnd) {
            const auto [it, added] = m_keyLines.try_emplace(Lowered(key), m_endOfKeys);
            if (added) {
                m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(m_endOfKeys),
                               line.append(newLineEnd));
                ++m_endOfKeys;
            } else {
                std::string& old = m_lines[it->second];
                if (!old.empty() && old.back() == '\r')
                    line += '\r';
                old = std::move(line);
            }
        }

      private:
        std::string m_name;
        std::string m_header;
        std::vector<std::string> m_lines;
        // Line of the first "KEY=" line of each key, by its lower-case name. Lines are only
        // ever inserted at m_endOfKeys, after every key line, so these never shift.
        std::unordered_map<std::string, size_t> m_keyLines;
        size_t m_endOfKeys = 0;
    };

    ProfileTextForm form;
    std::vector<std::string> preamble;
    std::vector<Section> sections;
    mutable size_t lastFound = 0;  // see SectionIndex

    static Content Parse(std::string_view bytes) {
        Content content;
        const std::string decoded = DecodeProfileText(bytes, content.form);
        std::string_view text = decoded;
        while (!text.empty()) {
            const size_t end = text.find('\n');
            std::string line(text.substr(0, end));
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            // A last line without a line end gets the file's.
            if (end == std::string_view::npos && line.back() != '\r')
                line.append(content.NewLineEnd());
            if (const auto name = HeaderName(line))
                content.sections.emplace_back(*name, line);
            else if (content.sections.empty())
                content.preamble.push_back(std::move(line));
            else
                content.sections.back().AddLine(std::move(line));
        }
        return content;
    }

    // What comes before the line feed of a line the store adds.
    std::string_view NewLineEnd() const { return form.lineEnd.substr(0, form.lineEnd.size() - 1); }

    std::string Serialise() const {
        std::string text;
        const auto append = [&](std::string_view line) { text.append(line).append("\n"); };
        for (const std::string& line : preamble)
            append(line);
        for (const Section& section : sections) {
            append(section.Header());
            for (const std::string& line : section.Lines())
                append(line);
        }
        return EncodeProfileText(text, form);
    }

    // The index of the first section of that name, or the number of sections.
    size_t SectionIndex(std::string_view name) const {
        // Reads and writes come section by section: the last one found is tried first. Only
        // a first section of its name is ever remembered, and sections are only erased by
        // Delete, which forgets it, so it is still the first.
        if (lastFound < sections.size() && SameName(sections[lastFound].Name(), name))
            return lastFound;
        const auto it = std::find_if(sections.begin(), sections.end(),
                                     [&](const Section& s) { return SameName(s.Name(), name); });
        const size_t index = static_cast<size_t>(it - sections.begin());
        if (it != sections.end())
            lastFound = index;
        return index;
    }

    const Section* FindSection(std::string_view name) const {
        const size_t index = SectionIndex(name);
        return index < sections.size() ? &sections[index] : nullptr;
    }

    std::optional<std::string_view> FindValue(std::string_view section,
                                              std::string_view key) const {
        const Section* found = FindSection(section);
        return found ? found->Find(key) : std::nullopt;
    }

    void Write(std::string_view section, std::string_view key, std::string_view value) {
        auto it = sections.begin() + static_cast<std::ptrdiff_t>(SectionIndex(section));
        if (it == sections.end()) {
            // A blank line between sections keeps the file readable.
            if (!sections.empty() && !sections.back().Lines().empty() &&
                !Trim(sections.back().Lines().back()).empty())
                sections.back().AddLine(std::string(NewLineEnd()));
            it = sections.emplace(sections.end(), section,
                                  "[" + std::string(section) + "]" + std::string(NewLineEnd()));
        }
        std::string line;
        line.reserve(key.size() + 1 + value.size());
        line.append(key).append("=").append(value);
        it->Set(key, std::move(line), NewLineEnd());
    }

    void Delete(std::string_view section) {
        std::erase_if(sections, [&](const Section& s) { return SameName(s.Name(), section); });
        lastFound = 0;
    }
};

struct ProfileTransaction::Operation {
    std::string section;
    std::optional<std::string> key;  // none: delete the section
    std::string value;
};

namespace {

// Reads the file; an absent file is an empty profile. The errno value when the file exists but
// cannot be read.
int ReadFile(ProfileFileSystem& fs, const std::string& path, std::string& bytes) {
    const int error = fs.ReadFile(path, bytes);
    if (error == ENOENT)
        bytes.clear();
    return error == ENOENT ? 0 : error;
}

// A profile that is a symbolic link (to a folder of dotfiles, say) stays one: the new file
// replaces the link's target.
std::string LinkTarget(const std::string& path) {
    const QFileInfo info(QFile::decodeName(path.c_str()));
    return info.isSymLink() ? QFile::encodeName(info.symLinkTarget()).toStdString() : path;
}

}  // namespace

ProfileStore::ProfileStore(QString filePath, ProfileFileSystem& fileSystem)
    : m_filePath(std::move(filePath)),
      m_nativePath(QFile::encodeName(m_filePath).toStdString()),
      m_fs(fileSystem),
      m_snapshot(std::make_unique<Content>()) {
    Refresh();
}

ProfileStore::~ProfileStore() = default;

QString ProfileStore::DefaultPath() {
    return XdgConfigHome() + QStringLiteral("/Corvane/Corvane.ini");
}

void ProfileStore::Refresh() {
    std::string bytes;
    if (ReadFile(m_fs, m_nativePath, bytes) != 0)
        bytes.clear();
    *m_snapshot = Content::Parse(bytes);
    m_snapshotBytes = std::move(bytes);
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
    for (int back = 0; back < 3 && cut > 0 && continues(cut); ++back)
        --cut;
    return std::string(value.substr(0, cut));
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
    // An ended batch's writes were checked as each of its commits came.
    if (!m_checked && !std::all_of(operations.begin(), operations.end(), keepsTheFileSound))
        return m_store.Fail("a name or value would break the file's lines");

    if (m_store.m_batch && m_store.m_batch.get() != this) {
        Apply(operations, *m_store.m_snapshot);
        std::move(operations.begin(), operations.end(),
                  std::back_inserter(m_store.m_batch->m_operations));
        return true;
    }

    ProfileFileSystem& fs = m_store.m_fs;
    const std::string& path = m_store.m_nativePath;
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
        if (const int error = fs.MakeFolders(path.substr(0, slash)))
            return m_store.Fail(std::strerror(error));
    }
    const FileWriteLock lock(fs, path + ".lock");
    if (!lock.Failure().empty())
        return m_store.Fail(lock.Failure());

    // Another copy may have written since our snapshot: start from the file as it is now.
    std::string before;
    if (const int error = ReadFile(fs, path, before))
        return m_store.Fail(std::strerror(error));
    // Unless it is still the file the snapshot came from, and the snapshot holds these
    // writes already: then the snapshot is what parsing and applying would make.
    const bool inSnapshot = std::exchange(m_inSnapshot, false) && before == m_store.m_snapshotBytes;
    ProfileStore::Content content;
    if (!inSnapshot) {
        content = ProfileStore::Content::Parse(before);
        Apply(operations, content);
    }

    const std::string after = (inSnapshot ? *m_store.m_snapshot : content).Serialise();
    ReplaceResult result{true, {}};
    if (after != before)
        result = ReplaceFileAtomically(fs, LinkTarget(path), after);
    if (result.replaced) {
        if (!inSnapshot)
            *m_store.m_snapshot = std::move(content);
        m_store.m_snapshotBytes = after;
    }
    if (!result.failure.empty())
        return m_store.Fail(result.failure);
    m_store.m_writeFailure.clear();
    return true;
}

std::optional<int32_t> ParseProfileInt(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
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
        if (magnitude > int64_t{INT32_MAX} + 1)
            return std::nullopt;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace platform
