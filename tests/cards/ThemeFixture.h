/*
 * Writes card themes to disk for tests that need real theme files: a KDE theme is a description
 * beside a plain SVG, a GNOME theme a single gzip-compressed SVG. Both kinds get their drawing
 * from the same generator, which names the elements for the layout asked for, and both go through
 * the same file writer. The files live in a temporary folder that is deleted with the fixture, so
 * a returned path is good only while the fixture lives.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <zlib.h>

#include "view/CardThemes.h"

// Small hand-made themes in a data folder of their own. Each face is a white card with its
// index in a colour of its own, so that two faces never draw alike.
class ThemeFixture {
  public:
    QString Folder() const { return m_dir.path(); }

    // <folder>/carddecks/svg-<name>/index.desktop and its SVG file; the elements of
    // picture numbers in missing are left out, those in blank drawn empty.
    QString AddKdeTheme(const QString& name, const QString& description,
                        const std::vector<int>& missing = {}, const std::vector<int>& blank = {}) {
        // The description is written as given and not checked against the drawing, so its SVG
        // entry has to name the file made here: for name "w" that is "w.svg".
        const QString folder = Folder() + "/carddecks/svg-" + name;
        QDir().mkpath(folder);
        Write(folder + "/index.desktop", description.toUtf8());
        const QString svg = folder + "/" + name + ".svg";
        Write(svg, Svg(CardTheme::Layout::Kde, missing, blank));
        return svg;
    }

    QString AddGnomeTheme(const QString& file) {
        const QString folder = Folder() + "/aisleriot/cards";
        QDir().mkpath(folder);
        Write(folder + "/" + file, Gzip(Svg(CardTheme::Layout::Gnome, {}, {})));
        return folder + "/" + file;
    }

    // Both placeholders are filled in one call, so a percent sequence inside the name is not taken
    // for the second one. The German name gives a reader a localized entry to tell apart from the
    // plain one.
    static QByteArray KdeDescription(const QString& name, const QString& svg) {
        return QStringLiteral("[KDE Backdeck]\nName=%1\nName[de]=Andere\nSVG=%2\nBack=Blue\n")
            .arg(name, svg)
            .toUtf8();
    }

    static QByteArray Svg(CardTheme::Layout layout, const std::vector<int>& missing,
                          const std::vector<int>& blank) {
        QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='600' height='500'>\n";
        for (int i = 0; i < THEME_PICTURES; ++i) {
            if (std::find(missing.begin(), missing.end(), i) != missing.end())
                continue;
            // Ten cards to a row in cells of 60 by 84, each card 56 by 80. Picture 57 lands at x
            // 420, y 420 and ends at y 500, the bottom edge of the drawing, so the sheet has room
            // for 60 pictures.
            const int x = (i % 10) * 60;
            const int y = (i / 10) * 84;
            const QString id = ElementId(layout, i);
            if (std::find(blank.begin(), blank.end(), i) != blank.end()) {
                svg += QStringLiteral(
                           "<g id='%1'><rect x='%2' y='%3' width='56' height='80' "
                           "fill='white'/></g>\n")
                           .arg(id)
                           .arg(x)
                           .arg(y)
                           .toUtf8();
                continue;
            }
            // Each channel stays between 16 and 215, so it always fills two hex digits and never
            // reaches the white of the card. Picture 1 gives 53, 107 and 69, hence #356b45.
            const QString ink = QStringLiteral("#%1%2%3")
                                    .arg((i * 37) % 200 + 16, 2, 16, QChar('0'))
                                    .arg((i * 91) % 200 + 16, 2, 16, QChar('0'))
                                    .arg((i * 53) % 200 + 16, 2, 16, QChar('0'));
            svg += QStringLiteral(
                       "<g id='%1'><rect x='%2' y='%3' width='56' height='80' rx='5' "
                       "fill='white' stroke='black'/><rect x='%4' y='%5' width='%6' "
                       "height='20' fill='%7'/></g>\n")
                       .arg(id)
                       .arg(x)
                       .arg(y)
                       .arg(x + 4)
                       .arg(y + 6)
                       .arg(8 + i % 40)
                       .arg(ink)
                       .toUtf8();
        }
        return svg + "</svg>\n";
    }

    // The single-file themes are compressed, as Qt SVG expects of an .svgz.
    static QByteArray Gzip(const QByteArray& data) {
        z_stream stream{};
        // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its
        // own. The bound below depends on these settings, so it is asked for only after this call;
        // a buffer of that size lets one finishing deflate take the whole input.
        deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
        QByteArray out(static_cast<qsizetype>(deflateBound(&stream, data.size())), '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
        stream.avail_in = static_cast<uInt>(data.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, Z_FINISH);
        out.resize(static_cast<qsizetype>(stream.total_out));
        deflateEnd(&stream);
        return out;
    }

    // Opening for writing empties an existing file but creates no folders, so callers make the
    // path first. The file is closed on return, when its content can be read back.
    static void Write(const QString& path, const QByteArray& data) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(data);
    }

  private:
    QTemporaryDir m_dir;
};
