/*
 * Scales dialog layouts to the font in use and places dialogs on the screen. Prepare sets the font
 * before it measures, so that the returned units fit what the dialog draws with.
 */
#include "app/DialogUnits.h"

#include "platform/MessageBox.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average over the Latin letters, rounded, as dialog base units are measured.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The 52 letters' width over 26 is twice the average, and adding 1 before halving rounds it:
    // 338 gives 13, then 7.
    m_charWidth = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    m_charHeight = metrics.height();
}

QFont DialogUnits::DialogFont() {
    QFont font = QGuiApplication::font();
    font.setPointSize(8);
    return font;
}

DialogUnits DialogUnits::Prepare(QDialog& dialog, int width, int height) {
    dialog.setFont(DialogFont());
    dialog.setStyleSheet(QString::fromLatin1(platform::DIALOG_COLOURS));
    DialogUnits units(dialog.font());
    dialog.setFixedSize(units.Size(width, height));
    return units;
}

void CentreOverOwner(QDialog& dialog) {
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    QRect area;
    if (owner && owner->isVisible() && !owner->isMinimized())
        area = owner->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // With no visible owner and no screen the area stays invalid, and the dialog is not moved.
    if (area.isValid())
        dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
}
