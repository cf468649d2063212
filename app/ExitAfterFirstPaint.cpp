#include "app/ExitAfterFirstPaint.h"

#include <QWidget>
#include <QWindow>

#include "app/AfterFirstPaint.h"

void ExitAfterFirstPaintWhenAsked(QWidget& mainWindow) {
    if (qEnvironmentVariableIntValue("CORVANE_EXIT_AFTER_FIRST_PAINT") != 1)
        return;
    AfterFirstPaint(mainWindow, [&mainWindow] { mainWindow.close(); });
    // Start-up may have painted the window already: then one more paint pass, of the whole
    // window with everything start-up opened in it, is the one that ends the run.
    if (mainWindow.windowHandle() && mainWindow.windowHandle()->isExposed())
        mainWindow.update();
}
