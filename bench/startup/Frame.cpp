// A reference beside the floor, not a target: the same window with what every main window of
// this kind carries before the program adds anything of its own (a menu bar, a toolbar, a
// status bar and an MDI area), so the text on screen brings in the font machinery. With a
// number N it also opens N empty 560 x 400 sub-windows, cascaded as the saved games are. The
// difference between this and the floor is the toolkit's, not the program's.
//
//   corvane_startup_frame [N]

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "app/ExitAfterFirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int windows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Start-up frame"));
    for (const char* title : {"&File", "&Options", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("E&xit"));
    QToolBar* toolBar = window.addToolBar(QStringLiteral("Toolbar"));
    for (QStyle::StandardPixmap icon : {QStyle::SP_FileIcon, QStyle::SP_ArrowBack,
                                        QStyle::SP_ArrowForward, QStyle::SP_DialogHelpButton})
        toolBar->addAction(window.style()->standardIcon(icon), QString());
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    window.setGeometry(10, 10, 620, 460);
    window.show();
    for (int i = 0; i < windows; ++i) {
        QMdiSubWindow* sub = area->addSubWindow(new QWidget);
        sub->setWindowTitle(QStringLiteral("Game #%1").arg(i + 1));
        sub->setGeometry(16 * i, 16 * i, 560, 400);
        sub->show();
    }
    ExitAfterFirstPaintWhenAsked(window);
    return QApplication::exec();
}
