#pragma once

#include <QProxyStyle>

namespace platform {

// The toolkit's style with the platform's menu and button habits: a disabled menu item can
// be highlighted (not chosen), so its prompt shows while the keyboard or mouse is on it; an
// unchecked item shows nothing in the check column, a checked one its mark; push buttons of
// message boxes and dialogs show their captions without icons.
class PlatformStyle : public QProxyStyle {
    Q_OBJECT
  public:
    PlatformStyle();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Makes PlatformStyle the application's style, once.
void InstallPlatformStyle();

}  // namespace platform
