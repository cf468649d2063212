#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

const QString FOLDER = QStringLiteral(":/i18n");
const QString PREFIX = QStringLiteral("corvane_");

// "de-DE", "de_DE" and "de" are all German.
QString LanguageOf(const QString& uiLanguage) {
    return uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

}  // namespace

QStringList ShippedLanguages() {
    QStringList languages;
    for (const QString& file :
         QDir(FOLDER).entryList({PREFIX + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        languages.append(file.mid(PREFIX.size()).chopped(3));
    return languages;
}

QString PickLanguage(const QStringList& uiLanguages, const QStringList& shipped) {
    for (const QString& uiLanguage : uiLanguages) {
        const QString language = LanguageOf(uiLanguage);
        // "C" and "POSIX" name no language: the texts as written.
        if (language == QLatin1String("en") || language == QLatin1String("c") ||
            language == QLatin1String("posix"))
            return {};
        if (shipped.contains(language))
            return language;
    }
    return {};
}

QString AppTranslations::Install(const QStringList& uiLanguages) {
    QCoreApplication::removeTranslator(&m_program);
    QCoreApplication::removeTranslator(&m_qt);
    const QString language = PickLanguage(uiLanguages, ShippedLanguages());
    if (language.isEmpty())
        return language;
    if (m_program.load(PREFIX + language, FOLDER))
        QCoreApplication::installTranslator(&m_program);
    // Qt's own texts (the buttons of its dialogs, the context menus of its fields); the
    // program runs on without them when the system has none for the language.
    if (m_qt.load(QStringLiteral("qtbase_") + language,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    return language;
}
