/*
 * Checks the packed form of pictures from three sides: the built-in resources against their PNG
 * files, a round trip through PackPicture and UnpackPicture, and input that must come back null.
 * The first test reads the source tree, so it needs the PNG folder at run time as well as the
 * built-in resources.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QResource>

#include "platform/PackedPicture.h"

namespace {

// Every built-in picture shows exactly the pixels of the PNG it was packed from, in the
// form the program draws with.
TEST(PackedPictures, EachHoldsThePixelsOfItsPng) {
    const QDir cards(QStringLiteral(CORVANE_SOURCE_DIR "/resources/cards"));
    const QStringList pngs = cards.entryList({QStringLiteral("*.png")}, QDir::Files);
    // An empty or misplaced folder would otherwise pass with nothing compared.
    ASSERT_FALSE(pngs.isEmpty());
    for (const QString& png : pngs) {
        const QImage packed = platform::LoadPicture(QStringLiteral(":/cards/") + png);
        // A name that is no resource is read as a PNG file.
        const QImage decoded = platform::LoadPicture(cards.filePath(png));
        ASSERT_FALSE(packed.isNull()) << png.toStdString();
        ASSERT_FALSE(decoded.isNull()) << png.toStdString();
        // QImage equality also compares formats, so the decoded PNG is first brought to the packed
        // picture's format.
        EXPECT_EQ(packed, decoded.convertToFormat(packed.format())) << png.toStdString();
    }
}

TEST(PackedPictures, AreReadInPlaceWithoutACopy) {
    const QResource resource(QStringLiteral(":/cards/1000.pixels"));
    ASSERT_TRUE(resource.isValid());
    const QImage image = platform::LoadPicture(QStringLiteral(":/cards/1000.png"));
    // Equal addresses, 16 bytes into the resource to pass the header, prove that the image points
    // into the resource's own memory.
    EXPECT_EQ(image.constBits(), resource.data() + 16);
}

TEST(PackedPictures, KeepAlphaOnlyWhereThePictureHasIt) {
    QImage opaque(3, 2, QImage::Format_Indexed8);
    opaque.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
    opaque.fill(1);
    opaque.setPixel(2, 1, 0);
    QImage translucent(2, 3, QImage::Format_ARGB32);
    translucent.fill(qRgba(10, 20, 30, 40));
    for (const QImage& image : {opaque, translucent}) {
        const QImage unpacked = platform::UnpackPicture(platform::PackPicture(image));
        EXPECT_EQ(unpacked.hasAlphaChannel(), image.hasAlphaChannel());
        EXPECT_EQ(unpacked, image.convertToFormat(unpacked.format()));
    }
}

TEST(PackedPictures, WhatCannotBeReadIsNull) {
    EXPECT_TRUE(platform::LoadPicture(QStringLiteral(":/cards/9999.png")).isNull());
    EXPECT_TRUE(platform::PackPicture(QImage()).isEmpty());
    const QByteArray packed = platform::PackPicture(QImage(3, 2, QImage::Format_RGB32));
    ASSERT_EQ(packed.size(), 16 + 3 * 2 * 4);
    // The untouched bytes must unpack, so that each case below fails for its own change alone.
    ASSERT_FALSE(platform::UnpackPicture(packed).isNull());
    QByteArray otherMagic = packed;
    otherMagic[0] = 'X';
    QByteArray wider = packed;
    wider[4] = 4;  // a width the pixels do not fill
    QByteArray otherFormat = packed;
    otherFormat[12] = char(QImage::Format_RGB16);
    // The lengths tried are 0, 15 (one short of the header), 39 and 41, around the valid 16 + 24 =
    // 40; the altered copies keep 40.
    const QByteArray cases[] = {{},           packed.left(15), packed.left(packed.size() - 1),
                                packed + 'x', otherMagic,      wider,
                                otherFormat};
    for (const QByteArray& bytes : cases)
        EXPECT_TRUE(platform::UnpackPicture(bytes).isNull()) << bytes.size();
}

}  // namespace
