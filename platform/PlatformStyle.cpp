/*
 * Adjusts the toolkit's style in three places, menu and button hints, the drawing of menu items,
 * and standard icons, and passes the rest on to QProxyStyle. InstallPlatformStyle puts it in force
 * for the whole application, so its icon cache serves every widget that uses the application's
 * style.
 */
#include "platform/PlatformStyle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleOptionMenuItem>

namespace platform {

PlatformStyle::PlatformStyle() : QProxyStyle() {}

int PlatformStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    switch (hint) {
        case SH_Menu_AllowActiveAndDisabled:
            return 1;
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

void PlatformStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // The cast gives null for another kind of option, so item is tested before its fields are
    // read.
    if (element == CE_MenuItem && item && !item->checked &&
        item->checkType != QStyleOptionMenuItem::NotCheckable) {
        // Drawn as an item without a check: the text keeps its column.
        QStyleOptionMenuItem unchecked(*item);
        unchecked.checkType = QStyleOptionMenuItem::NotCheckable;
        QProxyStyle::drawControl(element, &unchecked, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QIcon PlatformStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                  const QWidget* widget) const {
    // An option can change the icon in ways the key does not record, so such requests go past the
    // cache.
    if (option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    const auto key = std::make_pair(standardIcon, QGuiApplication::layoutDirection());
    const auto found = m_icons.find(key);
    if (found != m_icons.end())
        return found->second;
    const QIcon icon = QProxyStyle::standardIcon(standardIcon, nullptr, widget);
    m_icons.emplace(key, icon);
    return icon;
}

// A second call keeps the installed style and its cached icons. QApplication takes ownership of
// the new style.
void InstallPlatformStyle() {
    if (!qobject_cast<PlatformStyle*>(QApplication::style()))
        QApplication::setStyle(new PlatformStyle);
}

}  // namespace platform
