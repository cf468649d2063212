/*
 * Installs an application-wide event filter that waits for a paint event of the window or of a
 * widget inside it, then removes itself and queues the callback.
 */
#include "app/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace {

// Watches every paint of the application until the first one inside the window.
class FirstPaintWatcher : public QObject {
  public:
    FirstPaintWatcher(QWidget& window, std::function<void()> then)
        : QObject(&window), m_window(window), m_then(std::move(then)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            QCoreApplication::instance()->removeEventFilter(this);
            // The filter sees the event before the widget does, so a direct call would run `then`
            // ahead of the painting. With the window as context, the queued call is dropped if the
            // window dies first.
            QMetaObject::invokeMethod(&m_window, std::move(m_then), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& m_window;
    std::function<void()> m_then;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> then) {
    QCoreApplication::instance()->installEventFilter(
        new FirstPaintWatcher(window, std::move(then)));
}
