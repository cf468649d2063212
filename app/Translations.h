#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The program's own translation and Qt's beside it, in the language the desktop prefers.
// English is the language the texts are written in: it needs no translation.
class AppTranslations {
  public:
    // Installs the translations for the first of the preferred languages (as
    // QLocale::uiLanguages() gives them) that is English or shipped, replacing any installed
    // before; the language chosen, as "de", or empty for English.
    QString Install(const QStringList& uiLanguages);

  private:
    QTranslator m_program;
    QTranslator m_qt;
};

// The languages a translation is embedded for, as "de", "fr".
QStringList ShippedLanguages();

// The language of the first preferred one that is English or among those shipped; empty for
// English, and for none of them.
QString PickLanguage(const QStringList& uiLanguages, const QStringList& shipped);
