#include "app/FirstStartSize.h"

#include <algorithm>

#include <QMainWindow>
#include <QMdiSubWindow>

namespace {

constexpr int TABLE_MARGIN = 10;
constexpr int FULL_COLUMN = 13;

// A content that asks for exactly its size, so the sub-window adds only its frame.
class SizedContent : public QWidget {
  public:
    explicit SizedContent(const QSize& size) : m_size(size) {}
    QSize sizeHint() const override { return m_size; }

  private:
    QSize m_size;
};

}  // namespace

QSize TableClientSize(const CardMetrics& metrics) {
    int right = 0;
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        int x = 0, y = 0;
        PilePosition(metrics, pile, 0, x, y);
        right = std::max(right, x + metrics.W);
    }
    int x = 0, y = 0;
    PilePosition(metrics, FIRST_COLUMN, FULL_COLUMN - 1, x, y);
    return QSize(right + TABLE_MARGIN, y + metrics.H + TABLE_MARGIN);
}

QSize GameWindowSize(const QSize& client) {
    // A sub-window measures its title bar only while it has a parent.
    QWidget holder;
    QMdiSubWindow probe(&holder);
    probe.setWidget(new SizedContent(client));
    return probe.sizeHint();
}

QSize MainClientSize(const QMainWindow& frame, const QWidget& viewport, const QSize& offset,
                     const QSize& gameWindow) {
    return frame.size() - viewport.size() + offset + gameWindow;
}
