#pragma once

#include <map>
#include <utility>

#include <QIcon>
#include <QProxyStyle>

namespace platform {

// The toolkit's style with the platform's menu and button habits: a disabled menu item can
// be highlighted (not chosen), so its prompt shows while the keyboard or mouse is on it; an
// unchecked item shows nothing in the check column, a checked one its mark; push buttons of
// message boxes and dialogs show their captions without icons.
//
// It also keeps each standard icon it has made: the toolkit makes its icons anew for every
// window that asks, decoding the same pictures again (seven for each game window's title bar
// and system menu).
class PlatformStyle : public QProxyStyle {
    Q_OBJECT
  public:
    PlatformStyle();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

  private:
    // Icons asked for without a style option, by their kind and the application's layout
    // direction, the only other thing they depend on then.
    mutable std::map<std::pair<StandardPixmap, Qt::LayoutDirection>, QIcon> m_icons;
};

// Makes PlatformStyle the application's style, once.
void InstallPlatformStyle();

}  // namespace platform
