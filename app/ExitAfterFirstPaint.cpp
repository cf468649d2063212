#include "app/ExitAfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

namespace {

// Watches every paint of the application; the first one inside the main window posts the
// close, so the paint pass that holds it (every window shown during start-up) finishes first.
class FirstPaintCloser : public QObject {
  public:
    explicit FirstPaintCloser(QWidget& window) : QObject(&window), m_window(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(&m_window, &QWidget::close, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QWidget& m_window;
};

}  // namespace

void ExitAfterFirstPaintWhenAsked(QWidget& mainWindow) {
    if (qEnvironmentVariableIntValue("CORVANE_EXIT_AFTER_FIRST_PAINT") != 1)
        return;
    QCoreApplication::instance()->installEventFilter(new FirstPaintCloser(mainWindow));
    // Start-up may have painted the window already: then one more paint pass, of the whole
    // window with everything start-up opened in it, is the one that ends the run.
    if (mainWindow.windowHandle() && mainWindow.windowHandle()->isExposed())
        mainWindow.update();
}
