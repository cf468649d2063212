#include "view/OffscreenBuffer.h"

#include <utility>

OffscreenBuffer::OffscreenBuffer(platform::Surface& target, const QRect& clientRect,
                                 platform::Surface& spare)
    : m_target(target), m_clientRect(clientRect), m_spare(spare) {
    if (m_clientRect.isEmpty())
        return;
    if (m_spare.Width() != m_clientRect.width() || m_spare.Height() != m_clientRect.height() ||
        m_spare.Ratio() != m_target.Ratio())
        m_spare = platform::Surface(m_clientRect.width(), m_clientRect.height(), m_target.Ratio());
    m_usable = !m_spare.IsNull();
}

void OffscreenBuffer::Finish() {
    if (!m_usable)
        return;
    // When the drawing covers the whole target, exchanging the two surfaces shows the
    // same pixels as a copy would, without moving them.
    if (m_clientRect.topLeft() == QPoint(0, 0) && m_target.Width() == m_clientRect.width() &&
        m_target.Height() == m_clientRect.height()) {
        std::swap(m_target, m_spare);
    } else {
        m_target.BitBlt(m_clientRect.x(), m_clientRect.y(), m_clientRect.width(),
                        m_clientRect.height(), m_spare);
    }
    m_usable = false;
}
