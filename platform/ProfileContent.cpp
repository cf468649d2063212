#include "platform/ProfileContent.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/ProfileLexing.h"

namespace platform {

using namespace profile_lexing;

namespace {

constexpr size_t ADDED = size_t{1} << (sizeof(size_t) * 8 - 1);
// A section of more lines than this finds its keys through an index, built when first asked;
// most sections are small, and an index for each would cost more than their text.
constexpr size_t INDEXED_LINES = 16;

}  // namespace

class ProfileContent::Section {
  public:
    // header's text is headerText.
    Section(Line header, std::string_view headerText) : m_header(header) {
        const std::string_view name = *HeaderName(headerText);
        const size_t start = static_cast<size_t>(name.data() - headerText.data());
        if (start <= UINT32_MAX && name.size() <= UINT32_MAX) {
            m_nameStart = static_cast<uint32_t>(start);
            m_nameSize = static_cast<uint32_t>(name.size());
        }
    }

    const Line& Header() const { return m_header; }

    bool Named(const ProfileContent& content, std::string_view name) const {
        // Most sections are told apart by the length of their names alone.
        if (m_nameSize != UNKNOWN && m_nameSize != name.size())
            return false;
        const std::string_view header = content.View(m_header);
        return SameName(
            m_nameSize != UNKNOWN ? header.substr(m_nameStart, m_nameSize) : *HeaderName(header),
            name);
    }
    const std::vector<Line>& Lines() const { return m_lines; }

    void AddLine(Line line, bool blank) {
        m_lines.push_back(line);
        if (!blank)
            m_endOfKeys = m_lines.size();
        m_index.reset();
    }

    // The line of the key's first "KEY=" line.
    std::optional<size_t> Find(const ProfileContent& content, std::string_view key) const {
        if (m_lines.size() > INDEXED_LINES) {
            if (!m_index)
                BuildIndex(content);
            const auto it = m_index->find(Lowered(key));
            return it == m_index->end() ? std::nullopt : std::optional<size_t>(it->second);
        }
        for (size_t i = 0; i < m_endOfKeys; ++i) {
            const auto parsed = ParseKeyLine(content.View(m_lines[i]));
            if (parsed && SameName(parsed->key, key))
                return i;
        }
        return std::nullopt;
    }

    void Replace(size_t index, Line line) { m_lines[index] = line; }

    // Key lines are all before m_endOfKeys, and only blank lines follow it, so a line
    // inserted there moves no key's line.
    void InsertKey(std::string_view key, Line line) {
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(m_endOfKeys), line);
        if (m_index)
            m_index->try_emplace(Lowered(key), m_endOfKeys);
        ++m_endOfKeys;
    }

  private:
    void BuildIndex(const ProfileContent& content) const {
        m_index = std::make_unique<std::unordered_map<std::string, size_t>>();
        for (size_t i = 0; i < m_endOfKeys; ++i)
            if (const auto parsed = ParseKeyLine(content.View(m_lines[i])))
                m_index->try_emplace(Lowered(parsed->key), i);
    }

    static constexpr uint32_t UNKNOWN = UINT32_MAX;

    Line m_header;
    // The name's place in the header line; UNKNOWN for a name too far in to say.
    uint32_t m_nameStart = 0;
    uint32_t m_nameSize = UNKNOWN;
    std::vector<Line> m_lines;
    size_t m_endOfKeys = 0;
    mutable std::unique_ptr<std::unordered_map<std::string, size_t>> m_index;
};

ProfileContent::ProfileContent() = default;
ProfileContent::~ProfileContent() = default;
ProfileContent::ProfileContent(ProfileContent&&) noexcept = default;
ProfileContent& ProfileContent::operator=(ProfileContent&&) noexcept = default;

std::string_view ProfileContent::View(const Line& line) const {
    const std::string& text = (line.offset & ADDED) ? m_added : m_text;
    return std::string_view(text).substr(line.offset & ~ADDED, line.size);
}

ProfileContent::Line ProfileContent::Add(std::string_view text) {
    const Line line{m_added.size() | ADDED, text.size()};
    m_added.append(text);
    return line;
}

std::string_view ProfileContent::NewLineEnd() const {
    return m_form.lineEnd.substr(0, m_form.lineEnd.size() - 1);
}

void ProfileContent::AddLine(Section& section, Line line) {
    section.AddLine(line, Trim(View(line)).empty());
}

ProfileContent ProfileContent::Parse(std::string bytes) {
    ProfileContent content;
    content.m_text = DecodeProfileText(std::move(bytes), content.m_form);
    const std::string_view text = content.m_text;
    // Counted first, so that the sections take no more room than they need.
    size_t headers = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        if (HeaderName(text.substr(at, end - at)))
            ++headers;
        at = end + 1;
    }
    content.m_sections.reserve(headers);
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        Line line{at, end - at};
        // A last line without a line end gets the file's.
        if (end == text.size() && text.back() != '\r')
            line = content.Add(std::string(text.substr(at)).append(content.NewLineEnd()));
        if (HeaderName(content.View(line)))
            content.m_sections.emplace_back(line, content.View(line));
        else if (content.m_sections.empty())
            content.m_preamble.push_back(line);
        else
            content.AddLine(content.m_sections.back(), line);
        at = end + 1;
    }
    return content;
}

std::string ProfileContent::Serialise() const {
    size_t size = 0;
    const auto measure = [&](const Line& line) { size += line.size + 1; };
    std::for_each(m_preamble.begin(), m_preamble.end(), measure);
    for (const Section& section : m_sections) {
        measure(section.Header());
        std::for_each(section.Lines().begin(), section.Lines().end(), measure);
    }
    std::string text;
    text.reserve(size);
    const auto append = [&](const Line& line) { text.append(View(line)).append("\n"); };
    std::for_each(m_preamble.begin(), m_preamble.end(), append);
    for (const Section& section : m_sections) {
        append(section.Header());
        std::for_each(section.Lines().begin(), section.Lines().end(), append);
    }
    return EncodeProfileText(std::move(text), m_form);
}

size_t ProfileContent::SectionIndex(std::string_view name) const {
    // Reads and writes come section by section: the last one found is tried first. Only a
    // first section of its name is ever remembered, and sections are only erased by Delete,
    // which forgets it, so it is still the first.
    const auto named = [&](const Section& s) { return s.Named(*this, name); };
    if (m_lastFound < m_sections.size() && named(m_sections[m_lastFound]))
        return m_lastFound;
    const auto it = std::find_if(m_sections.begin(), m_sections.end(), named);
    const size_t index = static_cast<size_t>(it - m_sections.begin());
    if (it != m_sections.end())
        m_lastFound = index;
    return index;
}

bool ProfileContent::HasSection(std::string_view name) const {
    return SectionIndex(name) < m_sections.size();
}

std::optional<std::string_view> ProfileContent::FindValue(std::string_view section,
                                                          std::string_view key) const {
    const size_t index = SectionIndex(section);
    if (index == m_sections.size())
        return std::nullopt;
    const Section& found = m_sections[index];
    const std::optional<size_t> line = found.Find(*this, key);
    if (!line)
        return std::nullopt;
    return ParseKeyLine(View(found.Lines()[*line]))->value;
}

void ProfileContent::Write(std::string_view section, std::string_view key, std::string_view value) {
    size_t index = SectionIndex(section);
    if (index == m_sections.size()) {
        // A blank line between sections keeps the file readable.
        if (!m_sections.empty() && !m_sections.back().Lines().empty() &&
            !Trim(View(m_sections.back().Lines().back())).empty())
            AddLine(m_sections.back(), Add(NewLineEnd()));
        const Line header = Add("[" + std::string(section) + "]" + std::string(NewLineEnd()));
        m_sections.emplace_back(header, View(header));
    }
    Section& target = m_sections[index];
    std::string line;
    line.reserve(key.size() + 1 + value.size() + 1);
    line.append(key).append("=").append(value);
    if (const std::optional<size_t> existing = target.Find(*this, key)) {
        const std::string_view old = View(target.Lines()[*existing]);
        if (!old.empty() && old.back() == '\r')
            line += '\r';
        target.Replace(*existing, Add(line));
    } else {
        target.InsertKey(key, Add(line.append(NewLineEnd())));
    }
}

void ProfileContent::FollowFirstLine() {
    const Line* first = !m_preamble.empty()   ? &m_preamble.front()
                        : !m_sections.empty() ? &m_sections.front().Header()
                                              : nullptr;
    const std::string_view line = first ? View(*first) : std::string_view();
    m_form.lineEnd = !line.empty() && line.back() == '\r' ? "\r\n" : "\n";
}

void ProfileContent::Delete(std::string_view section) {
    std::erase_if(m_sections, [&](const Section& s) { return s.Named(*this, section); });
    m_lastFound = 0;
}

}  // namespace platform
