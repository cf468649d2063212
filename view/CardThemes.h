#pragma once

#include <vector>

#include <QString>
#include <QStringList>

// An SVG card theme installed on the desktop, in one of the two layouts of its card-theme
// folders: <data>/carddecks/svg-*/index.desktop naming its SVG file, or a single
// <data>/aisleriot/cards/*.svgz. Read from the system where it lies, never copied.
struct CardTheme {
    enum class Layout { Kde, Gnome };
    QString name;  // as the theme names itself, or from its file name
    QString file;  // absolute path of the SVG or SVGZ file
    Layout layout = Layout::Kde;

    bool operator==(const CardTheme&) const = default;
};

// A theme that is not offered, and why, in a sentence.
struct LeftOutTheme {
    QString place;  // its folder or file
    QString reason;
};

struct ThemeSearch {
    std::vector<CardTheme> themes;
    std::vector<LeftOutTheme> leftOut;
};

// The data folders themes are looked for in, first the one that wins: $XDG_DATA_HOME
// (default ~/.local/share), then $XDG_DATA_DIRS (default /usr/local/share:/usr/share). Only
// absolute paths count.
QStringList ThemeDataFolders();

// The themes of both layouts in the folders, by their descriptions alone (nothing is
// drawn): a folder or file name found in an earlier folder hides the same name in a later
// one. A KDE theme whose index.desktop lacks its group, its name or its SVG file is left out.
ThemeSearch FindCardThemes(const QStringList& dataFolders);

// The theme of a file as the search would find it: a KDE theme when the file lies in an
// svg-* folder with an index.desktop (named from it), a GNOME theme otherwise (named from the
// file). No file for an empty path.
CardTheme ThemeOfFile(const QString& file);

// The SVG element of picture i of a theme: 0..51 the faces in card-code order
// ((suit - 1) x 13 + rank - 1, suits Hearts, Diamonds, Clubs, Spades), 52 the back.
QString ElementId(CardTheme::Layout layout, int picture);
constexpr int THEME_PICTURES = 53;

// Whether Qt SVG draws the theme: the file reads, and each of the 53 elements is there and
// draws something (a face with ink on its paper, a back with anything opaque). Empty when
// it does; otherwise the reason it is left out. Reads and draws the whole theme: a worker's job.
QString CheckCardTheme(const CardTheme& theme);

// The search with every theme checked: the ones Qt SVG cannot draw move to leftOut.
ThemeSearch FindUsableCardThemes(const QStringList& dataFolders);
