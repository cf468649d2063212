#pragma once

#include <QRect>

#include "platform/Surface.h"

// The memory surface one paint request draws into before the whole is shown at once.
// It draws into the view's spare surface, which lives between paints so that a paint
// allocates nothing while the client size stays the same.
class OffscreenBuffer {
  public:
    OffscreenBuffer(platform::Surface& target, const QRect& clientRect, platform::Surface& spare);
    OffscreenBuffer(const OffscreenBuffer&) = delete;
    OffscreenBuffer& operator=(const OffscreenBuffer&) = delete;

    // Usable when the client area is not empty; only then is there a surface.
    bool IsUsable() const { return m_usable; }
    platform::Surface* GetSurface() { return m_usable ? &m_spare : nullptr; }
    // Shows the drawing on the target at the client rectangle's corner.
    void Finish();

  private:
    platform::Surface& m_target;
    QRect m_clientRect;
    platform::Surface& m_spare;
    bool m_usable = false;
};
