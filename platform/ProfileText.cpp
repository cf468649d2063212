/*
 * Turns a profile's raw bytes into UTF-8 text and back. Decoding picks the encoding from the
 * leading byte-order mark, strips that mark and records encoding and line end in the form;
 * encoding uses the form to put the same mark and byte order back. UTF-16 goes through QString
 * both ways, while UTF-8 bytes pass unconverted.
 */
#include "platform/ProfileText.h"

#include <QString>

namespace platform {

namespace {

constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";
constexpr std::string_view UTF16_LE_MARK = "\xFF\xFE";
constexpr std::string_view UTF16_BE_MARK = "\xFE\xFF";

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    // Two bytes make one unit; an odd last byte is left out.
    std::u16string units(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i) {
        // Unsigned, so that a byte from 0x80 up does not sign-extend into the other half: E9 00 in
        // little-endian order gives 0x00E9.
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return QString::fromStdU16String(units).toStdString();
}

std::string ToUtf16(std::string_view text, bool bigEndian) {
    const std::u16string units =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdU16String();
    std::string bytes;
    bytes.reserve(2 * units.size());
    for (const char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

}  // namespace

std::string DecodeProfileText(std::string bytes, ProfileTextForm& form) {
    using Encoding = ProfileTextForm::Encoding;
    std::string text;
    const std::string_view view = bytes;
    if (view.starts_with(UTF16_LE_MARK) || view.starts_with(UTF16_BE_MARK)) {
        const bool bigEndian = view.starts_with(UTF16_BE_MARK);
        form.encoding = bigEndian ? Encoding::Utf16BigEndian : Encoding::Utf16LittleEndian;
        text = FromUtf16(view.substr(2), bigEndian);
    } else if (view.starts_with(UTF8_MARK)) {
        form.encoding = Encoding::Utf8WithMark;
        // erase returns a reference, so without the move the text would be copied.
        text = std::move(bytes.erase(0, UTF8_MARK.size()));
    } else {
        form.encoding = Encoding::Utf8;
        text = std::move(bytes);
    }
    const size_t end = text.find('\n');
    // For "a\r\nb" end is 2 and text[1] is '\r', which gives "\r\n". The test end > 0 covers text
    // starting with a line feed. Both literals outlive text, so the view stays valid.
    form.lineEnd = end != std::string::npos && end > 0 && text[end - 1] == '\r' ? "\r\n" : "\n";
    return text;
}

std::string EncodeProfileText(std::string text, const ProfileTextForm& form) {
    using Encoding = ProfileTextForm::Encoding;
    switch (form.encoding) {
        case Encoding::Utf8WithMark:
            return std::string(UTF8_MARK).append(text);
        case Encoding::Utf16LittleEndian:
            return std::string(UTF16_LE_MARK) + ToUtf16(text, false);
        case Encoding::Utf16BigEndian:
            return std::string(UTF16_BE_MARK) + ToUtf16(text, true);
        case Encoding::Utf8:
            break;
    }
    return text;
}

}  // namespace platform
