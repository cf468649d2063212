// Draws every card picture and writes it as <folder>/<image number>.png:
// make_card_art <folder>. Run by hand; the pictures are kept in resources/cards.
//
// Numbers from the small deck's base 500 and the large deck's 1000: base + suit x 13 +
// rank - 1 for the faces (Spades, Diamonds, Hearts, Clubs), base + 60 for the empty
// workspace, base + 61..67 for the backs, and base + 100 + the face's offset for the
// four-colour deck's Diamonds and Clubs (its Hearts and Spades are the classic ones).

#include <QGuiApplication>
#include <QImageWriter>
#include <QString>

#include <cstdio>

#include "CardArt.h"

namespace {

constexpr int FOUR_COLOUR_OFFSET = 100;

bool Save(const QImage& image, const QString& folder, int number) {
    QImageWriter writer(QStringLiteral("%1/%2.png").arg(folder).arg(number), "png");
    writer.setQuality(0);  // for PNG: the strongest compression
    return writer.write(image.convertToFormat(QImage::Format_RGB888));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_card_art <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    constexpr ArtSuit SUITS[] = {ArtSuit::Spades, ArtSuit::Diamonds, ArtSuit::Hearts,
                                 ArtSuit::Clubs};
    bool saved = true;
    for (bool large : {false, true}) {
        const int base = large ? 1000 : 500;
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank)
                saved &= Save(DrawFace(SUITS[suit], rank, large, SuitInks::Classic), folder,
                              base + suit * 13 + rank - 1);
        for (int suit : {1, 3})
            for (int rank = 1; rank <= 13; ++rank)
                saved &= Save(DrawFace(SUITS[suit], rank, large, SuitInks::FourColour), folder,
                              base + FOUR_COLOUR_OFFSET + suit * 13 + rank - 1);
        saved &= Save(DrawEmptyWorkspace(large), folder, base + 60);
        for (int back = 1; back <= 7; ++back)
            saved &= Save(DrawBack(back, large), folder, base + 60 + back);
    }
    if (!saved) {
        std::fprintf(stderr, "cannot write the pictures to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
