/*
 * Stores pictures as a 16-byte header followed by rows of 32-bit pixels, and turns such bytes back
 * into a QImage. PackPicture writes the form; LoadPicture and UnpackPicture read it through
 * Unpack, which checks the header before any pixel is used. Whether the result shares the bytes or
 * copies them depends on how long they live and how they are aligned.
 */
#include "platform/PackedPicture.h"

#include <cstdint>
#include <cstring>

#include <QResource>

namespace platform {

namespace {

// In the byte order of the machine that built the program, which is the one it runs on.
struct Header {
    char magic[4];
    uint32_t width;
    uint32_t height;
    uint32_t format;  // QImage::Format
};
constexpr char MAGIC[4] = {'C', 'V', 'P', '1'};
constexpr qsizetype MAX_SIDE = 1 << 14;

// The size must match exactly: a 2 by 3 picture takes 16 + 2 * 3 * 4 = 40 bytes. The side limit of
// 16384 keeps the product at 2^30 at most, so neither it nor the row length in Unpack overflows.
bool Acceptable(const Header& header, qsizetype size) {
    const bool knownFormat =
        header.format == QImage::Format_RGB32 || header.format == QImage::Format_ARGB32;
    return std::memcmp(header.magic, MAGIC, sizeof(MAGIC)) == 0 && knownFormat &&
           header.width > 0 && header.height > 0 && header.width <= MAX_SIDE &&
           header.height <= MAX_SIDE &&
           size == qsizetype(sizeof(Header)) + qsizetype(header.width) * header.height * 4;
}

// The image over bytes that live as long as the program; copied when they are not
// aligned for 32-bit pixels.
QImage Unpack(const uchar* bytes, qsizetype size, bool lasting) {
    Header header;
    if (size < qsizetype(sizeof(Header)))
        return {};
    // Copied out, because the bytes may not be aligned for the header's 32-bit fields.
    std::memcpy(&header, bytes, sizeof(Header));
    if (!Acceptable(header, size))
        return {};
    const uchar* pixels = bytes + sizeof(Header);
    const int width = int(header.width);
    const int height = int(header.height);
    const auto format = QImage::Format(header.format);
    const QImage view(pixels, width, height, width * 4, format);
    if (lasting && reinterpret_cast<uintptr_t>(pixels) % alignof(uint32_t) == 0)
        return view;
    // The view only points at the caller's bytes, so a buffer that may go away needs a deep copy.
    return view.copy();
}

}  // namespace

QString PackedName(const QString& pngName) {
    QString name = pngName;
    if (name.endsWith(QLatin1String(".png")))
        name.chop(4);
    return name + QLatin1String(".pixels");
}

QImage LoadPicture(const QString& pngName) {
    const QResource packed(PackedName(pngName));
    // The PNG is the fallback only when no packed resource exists; one that exists but fails the
    // checks gives a null image.
    if (!packed.isValid())
        return QImage(pngName);
    if (packed.compressionAlgorithm() == QResource::NoCompression)
        return Unpack(packed.data(), packed.size(), true);
    // The uncompressed bytes are a temporary that ends with this statement, so the copying path is
    // needed.
    return UnpackPicture(packed.uncompressedData());
}

QImage UnpackPicture(const QByteArray& packed) {
    return Unpack(reinterpret_cast<const uchar*>(packed.constData()), packed.size(), false);
}

QByteArray PackPicture(const QImage& source) {
    if (source.isNull())
        return {};
    const QImage image = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                         : QImage::Format_RGB32);
    Header header;
    std::memcpy(header.magic, MAGIC, sizeof(MAGIC));
    header.width = uint32_t(image.width());
    header.height = uint32_t(image.height());
    header.format = uint32_t(image.format());
    QByteArray packed(reinterpret_cast<const char*>(&header), sizeof(header));
    // Row by row, taking just the pixels, so the packed rows follow each other with no padding, as
    // Unpack expects.
    for (int y = 0; y < image.height(); ++y)
        packed.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return packed;
}

}  // namespace platform
