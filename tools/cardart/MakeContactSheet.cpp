// Lays every card picture of a folder out on one sheet, each with its number:
// make_contact_sheet <folder> <sheet.png>.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <vector>

namespace {

constexpr int GAP = 6;
// Height of the strip under each picture that holds its number.
constexpr int LABEL = 13;

// One row of the sheet per suit, the four-colour Diamonds and Clubs each under the classic
// ones, then the empty workspace with the backs, for each size.
std::vector<std::vector<int>> Rows() {
    // Each size gives seven rows: six of 13 faces and one of eight extras. The last four-colour
    // Club of the large deck is 1000 + 100 + 3 * 13 + 12 = 1151.
    std::vector<std::vector<int>> rows;
    for (int base : {500, 1000}) {
        for (int suit = 0; suit < 4; ++suit) {
            const bool fourColour = suit == 1 || suit == 3;
            for (int offset : {0, 100}) {
                if (offset != 0 && !fourColour)
                    continue;
                std::vector<int> row;
                for (int rank = 0; rank < 13; ++rank)
                    row.push_back(base + offset + suit * 13 + rank);
                rows.push_back(row);
            }
        }
        std::vector<int> extras;
        for (int n = 60; n <= 67; ++n)
            extras.push_back(base + n);
        rows.push_back(extras);
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the application object is made, which picks its platform then; no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_contact_sheet <folder> <sheet.png>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    std::vector<std::vector<QImage>> images;
    int width = 0;
    // Starts with the gap above the first row; each row then adds the gap below itself.
    int height = GAP;
    for (const auto& row : Rows()) {
        std::vector<QImage> line;
        int lineWidth = GAP;
        int lineHeight = 0;
        for (int number : row) {
            // The names have no suffix, so only the pictures of ratio 1 are shown. One that cannot
            // be loaded ends the run before a sheet is written.
            QImage image(QStringLiteral("%1/%2.png").arg(folder).arg(number));
            if (image.isNull()) {
                std::fprintf(stderr, "missing picture %d\n", number);
                return 1;
            }
            // The number travels with the image, so the second pass can label it without a list of
            // its own.
            image.setText("number", QString::number(number));
            // Both decks share columns 72 wide, which hold the large cards' 71 pixels. A row of 13
            // needs 6 + 13 * 78 = 1020.
            lineWidth += 72 + GAP;
            lineHeight = std::max(lineHeight, image.height());
            line.push_back(image);
        }
        width = std::max(width, lineWidth);
        height += lineHeight + LABEL + GAP;
        images.push_back(line);
    }

    // The sheet can be made only now, as its size depends on all the loaded pictures.
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(0, 110, 50));
    QPainter painter(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(Qt::white);
    int y = GAP;
    for (const auto& line : images) {
        int x = GAP;
        int lineHeight = 0;
        for (const QImage& image : line) {
            painter.drawImage(x, y, image);
            painter.drawText(QRect(x, y + image.height(), 72, LABEL), Qt::AlignCenter,
                             image.text("number"));
            lineHeight = std::max(lineHeight, image.height());
            x += 72 + GAP;
        }
        // Must advance exactly as the first pass counted the height, or the last rows would run
        // off the sheet.
        y += lineHeight + LABEL + GAP;
    }
    // The painter would otherwise still be active on the sheet while it is saved.
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
