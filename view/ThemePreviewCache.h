#pragma once

#include <QDateTime>

#include <vector>

#include "view/ThemePreview.h"

// The theme previews drawn in this run, so that the theme dialog shows them at once when it
// opens again. Kept by device pixel ratio and by the theme's file as it was when drawn: a
// theme rewritten since (a package upgraded) is drawn again. Used on the window's thread only;
// the drawing itself stays a worker's job.
class ThemePreviewCache {
  public:
    // The preview kept for the theme at ratio, or null.
    const ThemePreview* Find(const CardTheme& theme, double ratio) const;
    void Keep(const ThemePreview& preview, double ratio);

  private:
    struct Entry {
        ThemePreview preview;
        double ratio;
        QDateTime modified;
    };
    std::vector<Entry> m_entries;
};
