#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ProfileText.h"

namespace platform {

// The profile file as lines: those before the first header, then each section's header line
// and lines, each kept as it was read, a carriage return before its line feed included (so a
// file's line ends stay as they were, line by line), and the form it was read in.
//
// The text is held once: a line is a place in the file's text, or, once written, in a
// buffer of the lines written since, so that a profile of N bytes takes little more than N
// bytes and a few words per line.
class ProfileContent {
  public:
    ProfileContent();
    ~ProfileContent();
    ProfileContent(ProfileContent&&) noexcept;
    ProfileContent& operator=(ProfileContent&&) noexcept;

    // The file's bytes, taken over (a UTF-8 file's bytes become the text without a copy).
    static ProfileContent Parse(std::string bytes);

    // The file as it would be written: in the form it was read, lines added with its line end.
    std::string Serialise() const;

    bool HasSection(std::string_view name) const;
    std::optional<std::string_view> FindValue(std::string_view section, std::string_view key) const;
    // Sets the key's first line, keeping its line end, or adds a line after the section's last
    // non-blank line (so the blank lines before the next section stay where they are); adds
    // the section at the end when it is absent.
    void Write(std::string_view section, std::string_view key, std::string_view value);
    // Deletes every section of that name.
    void Delete(std::string_view section);
    // Lines added from now on end as the first line does, as they would in the file read
    // anew: once the file is written, the first line may be another than the one read.
    void FollowFirstLine();

  private:
    // A line's place: in m_text, or in m_added when the top bit of offset is set.
    struct Line {
        size_t offset = 0;
        size_t size = 0;
    };
    class Section;

    std::string_view View(const Line& line) const;
    Line Add(std::string_view text);  // a line written: into m_added
    // What comes before the line feed of a line the store adds.
    std::string_view NewLineEnd() const;
    // The index of the first section of that name, or the number of sections.
    size_t SectionIndex(std::string_view name) const;
    void AddLine(Section& section, Line line);

    std::string m_text;
    std::string m_added;
    ProfileTextForm m_form;
    std::vector<Line> m_preamble;
    std::vector<Section> m_sections;
    mutable size_t m_lastFound = 0;  // see SectionIndex
};

}  // namespace platform
