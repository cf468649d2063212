// Draws every card picture at each device pixel ratio and writes it as
// <folder>/<image number><suffix>.png, the suffix empty at ratio 1 and "@<ratio>x" above:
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

// The ratios the program looks for; it must know the same list.
constexpr double RATIOS[] = {1.0, 1.5, 2.0, 3.0};
constexpr int FOUR_COLOUR_OFFSET = 100;

bool Save(const QImage& image, const QString& folder, int number) {
    const double ratio = image.devicePixelRatio();
    const QString suffix = ratio == 1.0 ? QString() : QStringLiteral("@%1x").arg(ratio);
    QImageWriter writer(QStringLiteral("%1/%2%3.png").arg(folder).arg(number).arg(suffix), "png");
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
    for (double ratio : RATIOS) {
        for (bool large : {false, true}) {
            const int base = large ? 1000 : 500;
            const QSize size = FaceSize(large);
            for (int suit = 0; suit < 4; ++suit)
                for (int rank = 1; rank <= 13; ++rank)
                    saved &= Save(DrawFace(SUITS[suit], rank, size, SuitInks::Classic, ratio),
                                  folder, base + suit * 13 + rank - 1);
            for (int suit : {1, 3})
                for (int rank = 1; rank <= 13; ++rank)
                    saved &= Save(DrawFace(SUITS[suit], rank, size, SuitInks::FourColour, ratio),
                                  folder, base + FOUR_COLOUR_OFFSET + suit * 13 + rank - 1);
            saved &= Save(DrawEmptyWorkspace(size, ratio), folder, base + 60);
            for (int back = 1; back <= 7; ++back)
                saved &= Save(DrawBack(back, size, ratio), folder, base + 60 + back);
        }
    }
    if (!saved) {
        std::fprintf(stderr, "cannot write the pictures to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
