// The profile reader fed arbitrary bytes. Every key the file holds must be found; written
// back into a fresh profile it must read the same; and editing the file in place (every key
// rewritten with its own value, one section deleted) must leave every other key as it was.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <QFile>
#include <QString>

#include "platform/ProfileStore.h"
#include "tests/fuzz/FuzzWorkDir.h"

using platform::ProfileStore;
using platform::ProfileTransaction;

namespace {

struct Entry {
    std::string section;
    std::string key;
    std::string value;
    bool present = false;
    bool firstOfItsName = false;  // in the first section of its name, first key of its name
};

[[noreturn]] void Fail(const std::string& what, const Entry& entry) {
    std::fprintf(stderr, "fuzz check failed: %s\n  [%s] %s = '%s'\n", what.c_str(),
                 entry.section.c_str(), entry.key.c_str(), entry.value.c_str());
    std::abort();
}

constexpr std::string_view BLANKS = " \t\r\v\f";

bool IsBlank(char c) {
    return BLANKS.find(c) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos
               ? std::string_view()
               : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

// The file's text: a file that starts with a UTF-16 byte-order mark is UTF-16, any other is
// taken byte for byte (without a UTF-8 mark).
std::string TextOf(std::string_view bytes) {
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        const bool bigEndian = bytes[0] == '\xFE';
        std::u16string units;
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const auto first = static_cast<unsigned char>(bytes[i]);
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            units += static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
        }
        return QString::fromStdU16String(units).toStdString();
    }
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    return std::string(bytes);
}

// The section and key names of the INI layout: "[NAME]" header lines and "KEY=value" lines
// below a header; ';' starts a comment line.
std::vector<Entry> NamesInFile(std::string_view text) {
    std::vector<Entry> entries;
    std::vector<std::string> sectionsSeen;
    std::vector<std::string> keysSeen;
    bool firstSection = false;
    std::string section;
    bool inSection = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.front() == '[' && line.find(']') != std::string_view::npos) {
            section = std::string(Trim(line.substr(1, line.find(']') - 1)));
            inSection = true;
            firstSection = true;
            for (const std::string& seen : sectionsSeen)
                firstSection = firstSection && seen != Lower(section);
            sectionsSeen.push_back(Lower(section));
            keysSeen.clear();
        } else if (inSection && !line.empty() && line.front() != ';' &&
                   line.find('=') != std::string_view::npos) {
            Entry entry{section, std::string(Trim(line.substr(0, line.find('=')))), {}};
            entry.firstOfItsName = firstSection;
            for (const std::string& seen : keysSeen)
                entry.firstOfItsName = entry.firstOfItsName && seen != Lower(entry.key);
            keysSeen.push_back(Lower(entry.key));
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

// Fills in what the store reads for each name. Two different defaults tell an absent key
// from one that holds a default's text.
void ReadValues(const ProfileStore& store, std::vector<Entry>& entries) {
    for (Entry& entry : entries) {
        const std::string first = store.GetPrivateProfileString(entry.section, entry.key, "\x01");
        const std::string second = store.GetPrivateProfileString(entry.section, entry.key, "\x02");
        entry.present = first == second;
        entry.value = first;
        if (entry.firstOfItsName && !entry.present)
            Fail("a key in the file is not found", entry);
        constexpr int32_t absent = -1234567;
        if (entry.present && entry.value.size() < ProfileStore::TEXT_CAPACITY - 1 &&
            store.GetProfileInt(entry.section, entry.key, absent) !=
                platform::ParseProfileInt(entry.value).value_or(absent))
            Fail("the integer read disagrees with the text read", entry);
    }
}

bool HasAny(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

// Whether a transaction takes this key: names and values on one line, no brackets in a
// section name, no '=' in a key and no key that would read as a header or a comment.
bool Writable(const Entry& entry) {
    return entry.present && !entry.section.empty() && !HasAny(entry.section, "\r\n[]") &&
           !entry.key.empty() && !HasAny(entry.key, "\r\n=") && entry.key.front() != ';' &&
           entry.key.front() != '[' && !HasAny(entry.value, "\r\n");
}

// The text to write so that reading gives the value back: the reader drops the blanks
// around a value and one pair of quotes around it, so such a value goes in quotes.
std::string WriteForm(const std::string& value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    const bool blankAround = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
    return quoted || blankAround ? "\"" + value + "\"" : value;
}

void ExpectSameValue(const ProfileStore& store, const Entry& entry, const char* after) {
    const std::string first = store.GetPrivateProfileString(entry.section, entry.key, "\x01");
    const std::string second = store.GetPrivateProfileString(entry.section, entry.key, "\x02");
    if (first != second)
        Fail(std::string("a key went missing ") + after, entry);
    if (first != entry.value)
        Fail(std::string("a key reads '") + first + "' " + after, entry);
}

void WriteBackFresh(const std::vector<Entry>& entries) {
    const QString path = FuzzWorkDir() + QStringLiteral("/fresh.ini");
    QFile::remove(path);
    ProfileStore fresh(path);
    ProfileTransaction transaction(fresh);
    for (const Entry& entry : entries) {
        if (Writable(entry))
            transaction.WriteProfileString(entry.section, entry.key, WriteForm(entry.value));
    }
    if (!transaction.Commit())
        Fail("writing a fresh profile failed", entries.front());
    const ProfileStore reread(path);
    for (const Entry& entry : entries) {
        if (Writable(entry))
            ExpectSameValue(reread, entry, "in the fresh profile");
    }
}

void EditInPlace(ProfileStore& store, const std::vector<Entry>& entries) {
    std::string deleted;
    ProfileTransaction transaction(store);
    for (const Entry& entry : entries) {
        if (!Writable(entry))
            continue;
        transaction.WriteProfileString(entry.section, entry.key, WriteForm(entry.value));
        deleted = entry.section;
    }
    if (!deleted.empty())
        transaction.DeleteSection(deleted);
    if (!transaction.Commit())
        Fail("editing the profile failed", entries.front());
    const ProfileStore reread(store.FilePath());
    for (const Entry& entry : entries) {
        if (!entry.present)
            continue;
        if (!deleted.empty() && Lower(entry.section) == Lower(deleted)) {
            if (reread.HasSection(deleted))
                Fail("a deleted section is still there", entry);
        } else {
            ExpectSameValue(reread, entry, "after editing the file");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzWorkDir() + QStringLiteral("/Corvane.ini");
    WriteFuzzFile(path, data, size);
    ProfileStore store(path);
    std::vector<Entry> entries =
        NamesInFile(TextOf(std::string_view(reinterpret_cast<const char*>(data), size)));
    ReadValues(store, entries);
    if (entries.empty())
        return 0;
    WriteBackFresh(entries);
    EditInPlace(store, entries);
    return 0;
}
