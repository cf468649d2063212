#pragma once

#include <string>
#include <string_view>

namespace platform {

// How a profile file is spelled on the disk, so that the store writes a file back the way it
// found it: its encoding with or without a byte-order mark, and its line end.
struct ProfileTextForm {
    enum class Encoding { Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };
    Encoding encoding = Encoding::Utf8;
    // The line end of the lines the store adds: "\r\n" when the file's first line ends so.
    std::string_view lineEnd = "\n";
};

// The file's text as UTF-8 without its byte-order mark, and the form it had. A file that
// starts with a UTF-16 mark (as a Windows editor may leave) is read as UTF-16; any other
// is taken byte for byte. A new (empty) file is UTF-8 with LF line ends. The bytes are taken
// over: a UTF-8 file's text is its bytes, not a copy of them.
std::string DecodeProfileText(std::string bytes, ProfileTextForm& form);

// The UTF-8 text spelled in the given form, byte-order mark included; in UTF-8 without a
// mark, the text itself.
std::string EncodeProfileText(std::string text, const ProfileTextForm& form);

}  // namespace platform
