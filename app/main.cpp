#include <memory>

#include <QApplication>

#include "app/AppEnvironment.h"
#include "app/CCorvaneApp.h"
#include "app/CMainFrame.h"
#include "app/ExitAfterFirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Names the data folders (share/corvane); the profile and the captions name themselves.
    QApplication::setApplicationName(QStringLiteral("corvane"));

    auto app = std::make_unique<CCorvaneApp>(AppEnvironment::System());
    const bool started = app->InitInstance();
    if (started)
        ExitAfterFirstPaintWhenAsked(*app->MainFrame());
    const int result = started ? QApplication::exec() : 1;
    app->ExitInstance();
    app.reset();
    return result;
}
