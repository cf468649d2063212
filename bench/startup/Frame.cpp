// A reference beside the floor, not a target: the same window with what every main window of
// this kind carries before the program adds anything of its own (a menu bar, a toolbar, a
// status bar and an MDI area), so the text on screen brings in the font machinery. With a
// number N it also opens N empty 560 x 400 sub-windows, cascaded as the saved games are; with
// a size the main window takes that size instead of 620 x 460. The difference between this and
// the floor is the toolkit's, not the program's.
//
//   corvane_startup_frame [N [WIDTHxHEIGHT]]

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStringList>
#include <QStyle>
#include <QToolBar>

#include "app/ExitAfterFirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int windows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    const QStringList size =
        argc > 2 ? QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x')) : QStringList();
    const int width = size.size() == 2 ? size[0].toInt() : 620;
    const int height = size.size() == 2 ? size[1].toInt() : 460;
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
    window.setGeometry(10, 10, width, height);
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
