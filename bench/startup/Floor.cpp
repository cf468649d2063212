// The start-up floor: the least a Qt program of this kind can do. It opens an empty
// 620 x 460 main window and, run with CORVANE_EXIT_AFTER_FIRST_PAINT=1 as the program is,
// quits normally after its first paint. The whole process, measured from the outside, is what
// the program's own start-up is compared with.

#include <QApplication>
#include <QMainWindow>

#include "app/ExitAfterFirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Start-up floor"));
    window.setGeometry(10, 10, 620, 460);
    window.show();
    ExitAfterFirstPaintWhenAsked(window);
    return QApplication::exec();
}
