#pragma once

#include <QImage>
#include <QString>

#include "view/CardThemes.h"

// A theme as the theme dialog lists it: a few of its faces and its back side by side, or
// why it is left out. The built-in pictures are the theme with no file.
struct ThemePreview {
    CardTheme theme;
    QString leftOut;  // empty when the theme is offered
    QImage strip;
};

// The size of each card in a preview strip.
constexpr int PREVIEW_CARD_WIDTH = 50;
constexpr int PREVIEW_CARD_HEIGHT = 68;

// Checks the theme as CheckCardTheme does, then draws its preview at ratio. A worker's job.
ThemePreview MakeThemePreview(const CardTheme& theme, double ratio);
