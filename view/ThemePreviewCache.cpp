/*
 * Holds one preview for each pair of theme and ratio, and judges at lookup whether it is still
 * current by comparing the file's modification time with the stored one.
 */
#include "view/ThemePreviewCache.h"

#include <QFileInfo>

namespace {

QDateTime Modified(const CardTheme& theme) {
    return theme.file.isEmpty() ? QDateTime() : QFileInfo(theme.file).lastModified();
}

}  // namespace

const ThemePreview* ThemePreviewCache::Find(const CardTheme& theme, double ratio) const {
    for (const Entry& entry : m_entries)
        if (entry.preview.theme == theme && entry.ratio == ratio)
            return entry.modified == Modified(theme) ? &entry.preview : nullptr;
    return nullptr;
}

void ThemePreviewCache::Keep(const ThemePreview& preview, double ratio) {
    const QDateTime modified = Modified(preview.theme);
    for (Entry& entry : m_entries)
        if (entry.preview.theme == preview.theme && entry.ratio == ratio) {
            entry = {preview, ratio, modified};
            return;
        }
    // Growing the vector can move its entries, so a pointer from Find must not be used after this.
    m_entries.push_back({preview, ratio, modified});
}
