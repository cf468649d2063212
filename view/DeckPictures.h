#pragma once

#include <array>

#include <QImage>
#include <QSize>
#include <QString>

#include "view/CardThemes.h"

// Which deck: the pictures of one theme at one card size and device pixel ratio. The
// built-in pictures (an empty theme) also come in the four-colour inks and with one of
// their seven backs; a theme has its own back and one set of inks, so those two stay at
// their defaults for it.
struct DeckKey {
    CardTheme theme;  // no file for the built-in pictures
    QSize size;       // W x H in logical pixels
    double ratio = 1.0;
    bool fourColour = false;
    int back = 1;  // 1..7, resolved: never the time-of-day choice

    bool IsBuiltIn() const { return theme.file.isEmpty(); }
    bool operator==(const DeckKey&) const = default;
};

// Every picture of one deck, each of the key's size in logical pixels with the key's device
// pixel ratio set. Faces in card-code order: (suit - 1) x 13 + rank - 1.
struct DeckPictures {
    DeckKey key;
    std::array<QImage, 52> faces;
    QImage back;
    QImage emptyWorkspace;

    // The faces, the back and the empty workspace, each of its size: none missing.
    bool IsComplete() const;
    // The deck's memory in bytes.
    qsizetype Bytes() const;
};

constexpr int DECK_PICTURES = 54;  // 52 faces, the back, the empty workspace

// Picture i of a deck: 0..51 the faces, 52 the back, 53 the empty workspace.
QImage& PictureAt(DeckPictures& deck, int i);
const QImage& PictureAt(const DeckPictures& deck, int i);
