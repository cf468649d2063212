#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>

#include "app/AppEnvironment.h"
#include "app/CCorvaneApp.h"
#include "app/CMainFrame.h"
#include "app/ExitAfterFirstPaint.h"
#include "app/SingleInstance.h"
#include "app/Translations.h"
#include "platform/AppId.h"
#include "platform/MessageBox.h"
#include "platform/ProfileStore.h"
#include "platform/SessionEnd.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Card themes made with other SVG tools carry parts Qt SVG skips: its warnings for each
    // would fill the terminal while a theme is drawn.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    // Names the data folders (share/corvane); the profile and the captions name themselves.
    QApplication::setApplicationName(QStringLiteral("corvane"));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QLatin1String(platform::APP_ID));
    // Before any window: the menus take their texts in the language installed when made.
    AppTranslations translations;
    translations.Install(QLocale::system().uiLanguages());

    // A second copy on the same profile hands over to the first before it reads anything.
    SingleInstance instance(platform::ProfileStore::DefaultPath(),
                            qEnvironmentVariable("XDG_RUNTIME_DIR"));
    switch (instance.Take()) {
        case SingleInstance::Claim::Handed:
            return 0;
        case SingleInstance::Claim::NoAnswer:
            platform::ShowMessageBox(
                QCoreApplication::translate(
                    "Messages",
                    "Corvane is already running with this profile, but it does not answer. Close "
                    "that copy, then start Corvane again.")
                    .toStdString());
            return 1;
        case SingleInstance::Claim::First:
            break;
    }

    std::unique_ptr<CCorvaneApp> app;
    // A log-off or a termination signal ends the run as File, Exit does; made before the
    // application so that it also closes a message box the application's end shows.
    const platform::SessionEndWatcher sessionEnd(
        [&app]() -> QWidget* { return app ? app->MainFrame() : nullptr; });
    app = std::make_unique<CCorvaneApp>(AppEnvironment::System());
    const bool started = app->InitInstance();
    if (started) {
        ExitAfterFirstPaintWhenAsked(*app->MainFrame());
        instance.RaiseOnRequest(app->MainFrame());
    }
    const int result = started ? QApplication::exec() : 1;
    app->ExitInstance();
    app.reset();
    return result;
}
