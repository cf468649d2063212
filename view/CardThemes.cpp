/*
 * Finds the SVG card themes installed in the desktop's data folders and tests whether Qt SVG can
 * draw them. The plain search only lists folders and reads theme descriptions, gathering themes
 * and refusals in one ThemeSearch, while a set of seen names passed along from folder to folder
 * lets the earlier folder win. The full search then draws each theme found on pool threads and
 * turns the failures into refusals. ElementId links both layouts to the same picture numbers, so a
 * theme's layout decides which element names the check looks for.
 */
#include "view/CardThemes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTextStream>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

namespace {

constexpr const char* SUIT_NAMES[] = {"heart", "diamond", "club", "spade"};
constexpr const char* COURT_NAMES[] = {"jack", "queen", "king"};

// The Ace comes out as "1", as the elements are named by number up to 10; rank 11 takes
// COURT_NAMES[0], "jack". Ranks must lie in 1 to 13.
QString RankName(int rank) {
    return rank <= 10 ? QString::number(rank) : QString::fromLatin1(COURT_NAMES[rank - 11]);
}

// The fallback serves only an unset or empty variable: one holding nothing but relative paths
// gives an empty list. Cleaning the paths makes two spellings of a folder equal, so that
// duplicates can be dropped later.
QStringList AbsoluteFolders(const QByteArray& variable, const QString& fallback) {
    const QString value =
        qEnvironmentVariableIsEmpty(variable) ? fallback : qEnvironmentVariable(variable);
    QStringList folders;
    for (const QString& folder : value.split(':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder))
            folders << QDir::cleanPath(folder);
    return folders;
}

// The keys of the [KDE Backdeck] group; empty when there is no such group. The name is the
// theme's own translation into the language installed, when it has one.
struct Description {
    bool hasGroup = false;
    QString name;
    QString svg;
};

// The key of a theme's name in the language installed: a translation gives "Name[de]".
QString NameKey() {
    return QCoreApplication::translate(
        "Cards", "Name", "the key of a card theme's name in this language, as Name[de]");
}

// A file that cannot be opened gives the same result as one without the group, so callers need
// only test hasGroup.
Description ReadDescription(const QString& path) {
    Description description;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return description;
    QTextStream in(&file);
    bool inGroup = false;
    const QString nameKey = NameKey();
    QString translatedName;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith('[')) {
            inGroup = line == QLatin1String("[KDE Backdeck]");
            // The flag stays set once the group was seen, while inGroup turns false again at the
            // next group's heading.
            description.hasGroup |= inGroup;
            continue;
        }
        // The line is split at its first equals sign, so a value may hold more of them.
        const qsizetype equals = line.indexOf('=');
        if (!inGroup || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        // The plain key is tested first: with no translation installed NameKey gives "Name" too,
        // and this branch takes the line.
        if (key == QLatin1String("Name"))
            description.name = value;
        else if (key == nameKey)
            translatedName = value;
        else if (key == QLatin1String("SVG"))
            description.svg = value;
    }
    // Settled after the loop, so the order of the two name lines does not matter. A translation
    // only replaces a plain name; a theme with a translated name alone still counts as unnamed.
    if (!description.name.isEmpty() && !translatedName.isEmpty())
        description.name = translatedName;
    return description;
}

void FindKdeThemes(const QString& folder, QSet<QString>& seen, ThemeSearch& search) {
    const QDir decks(folder + QStringLiteral("/carddecks"));
    for (const QString& entry :
         decks.entryList({QStringLiteral("svg-*")}, QDir::Dirs, QDir::Name)) {
        // The prefix keeps the two layouts apart in the shared set. A name is marked as seen
        // before its description is read, so a theme left out in an earlier folder still hides its
        // namesake in a later one.
        if (seen.contains(QStringLiteral("kde/") + entry))
            continue;
        seen.insert(QStringLiteral("kde/") + entry);
        const QString place = decks.filePath(entry);
        const Description description = ReadDescription(place + QStringLiteral("/index.desktop"));
        QString reason;
        if (!description.hasGroup)
            reason = QStringLiteral("its index.desktop has no [KDE Backdeck] group");
        else if (description.name.isEmpty())
            reason = QStringLiteral("its index.desktop names no theme");
        else if (description.svg.isEmpty())
            reason = QStringLiteral("its index.desktop names no SVG file");
        else if (!QFileInfo(place + '/' + description.svg).isFile())
            reason = QStringLiteral("its SVG file %1 is missing").arg(description.svg);
        if (!reason.isEmpty()) {
            search.leftOut.push_back({place, reason});
            continue;
        }
        search.themes.push_back(
            {description.name, place + '/' + description.svg, CardTheme::Layout::Kde});
    }
}

// "anglo_modern_4_color" -> "Anglo Modern 4 Color".
QString NameFromFile(const QString& base) {
    // Skipping empty parts leaves at least one letter in each word, which the access to word[0]
    // relies on, even for names such as "a__b".
    QStringList words = QString(base).replace('-', '_').split('_', Qt::SkipEmptyParts);
    for (QString& word : words)
        word[0] = word[0].toUpper();
    return words.join(' ');
}

void FindGnomeThemes(const QString& folder, QSet<QString>& seen, ThemeSearch& search) {
    const QDir cards(folder + QStringLiteral("/aisleriot/cards"));
    for (const QString& entry :
         cards.entryList({QStringLiteral("*.svgz")}, QDir::Files, QDir::Name)) {
        if (seen.contains(QStringLiteral("gnome/") + entry))
            continue;
        seen.insert(QStringLiteral("gnome/") + entry);
        search.themes.push_back({NameFromFile(QFileInfo(entry).completeBaseName()),
                                 cards.filePath(entry), CardTheme::Layout::Gnome});
    }
}

// Ink on paper: the brightest and the darkest opaque pixels lie well apart.
bool HasInk(const QImage& image) {
    // Both start at the opposite end of the range, so the first opaque pixel sets them. With no
    // opaque pixel the difference is 0 - 765, which is below the threshold, and the image counts
    // as blank.
    int darkest = 255 * 3;
    int brightest = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) < 128)
                continue;
            const int brightness = qRed(row[x]) + qGreen(row[x]) + qBlue(row[x]);
            darkest = std::min(darkest, brightness);
            brightest = std::max(brightest, brightness);
        }
    }
    // White paper (765) with pure red ink (255) differs by 510 and passes; a face of one even
    // colour gives 0 and fails.
    return brightest - darkest >= 96;
}

bool HasOpaquePixels(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) >= 128)
                return true;
    }
    return false;
}

}  // namespace

QStringList ThemeDataFolders() {
    const QString home = QDir::homePath();
    QStringList folders = AbsoluteFolders("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    folders += AbsoluteFolders("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    // The first of equal entries is kept, so a folder named in both variables keeps its higher
    // place.
    folders.removeDuplicates();
    return folders;
}

ThemeSearch FindCardThemes(const QStringList& dataFolders) {
    ThemeSearch search;
    QSet<QString> seen;
    for (const QString& folder : dataFolders) {
        FindKdeThemes(folder, seen, search);
        FindGnomeThemes(folder, seen, search);
    }
    return search;
}

// Whether the file exists or can be drawn is not tested here. An svg-* folder whose description
// lacks the group or the name falls through to the GNOME layout, which also changes the element
// names CheckCardTheme will ask for.
CardTheme ThemeOfFile(const QString& file) {
    if (file.isEmpty())
        return {};
    const QFileInfo info(file);
    const QString folder = info.absolutePath();
    if (QFileInfo(folder).fileName().startsWith(QStringLiteral("svg-"))) {
        const Description description = ReadDescription(folder + QStringLiteral("/index.desktop"));
        if (description.hasGroup && !description.name.isEmpty())
            return {description.name, file, CardTheme::Layout::Kde};
    }
    return {NameFromFile(info.completeBaseName()), file, CardTheme::Layout::Gnome};
}

// Picture 23 is suit 23 / 13 = 1 and rank 23 % 13 + 1 = 11: "jack_diamond" for KDE, "diamond_jack"
// for GNOME. The back must be answered first, since 52 / 13 = 4 lies past the end of SUIT_NAMES.
QString ElementId(CardTheme::Layout layout, int picture) {
    if (picture == 52)
        return QStringLiteral("back");
    const QString suit = QString::fromLatin1(SUIT_NAMES[picture / 13]);
    const QString rank = RankName(picture % 13 + 1);
    return layout == CardTheme::Layout::Kde ? rank + '_' + suit : suit + '_' + rank;
}

// Each call has its own renderer and image, so several themes can be checked on different threads
// at once. The first fault found ends the check and is the one reported.
QString CheckCardTheme(const CardTheme& theme) {
    QSvgRenderer renderer(theme.file);
    if (!renderer.isValid())
        return QStringLiteral("Qt SVG cannot read %1").arg(theme.file);
    // Small, to keep the check quick; a face with nothing on it is blank at any size.
    QImage image(40, 56, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < THEME_PICTURES; ++i) {
        const QString id = ElementId(theme.layout, i);
        if (!renderer.elementExists(id))
            return QStringLiteral("it has no element %1").arg(id);
        // The image is reused for all pictures; without clearing it, the ink of the last one would
        // make a blank element pass.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, id, QRectF(image.rect()));
        painter.end();
        // A back may be a single plain colour, so it needs only opaque pixels and no contrast.
        if (i < 52 ? !HasInk(image) : !HasOpaquePixels(image))
            return QStringLiteral("Qt SVG draws its element %1 blank").arg(id);
    }
    return {};
}

ThemeSearch FindUsableCardThemes(const QStringList& dataFolders) {
    ThemeSearch search = FindCardThemes(dataFolders);
    // Blocks the caller until all themes are checked. The reasons come back in the order of the
    // themes, so the same index serves both lists below, and search.themes must stay unchanged
    // until the loop has ended.
    const QList<QString> reasons =
        QtConcurrent::blockingMapped<QList<QString>>(search.themes, CheckCardTheme);
    std::vector<CardTheme> usable;
    for (std::size_t i = 0; i < search.themes.size(); ++i) {
        if (reasons[qsizetype(i)].isEmpty())
            usable.push_back(search.themes[i]);
        else
            search.leftOut.push_back({search.themes[i].file, reasons[qsizetype(i)]});
    }
    search.themes = std::move(usable);
    return search;
}
