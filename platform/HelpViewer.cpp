/*
 * Finds the program's data files and shows an HTML help file in a single reusable window.
 * ProgramDataFolders gives the search order, FindDataFile picks the first readable match, and its
 * path can go to ShowContents or ShowTopic. Both load the file through Open before they scroll, so
 * m_window is set by then.
 */
#include "platform/HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBrowser>

#include "platform/XdgPaths.h"

namespace platform {

QStringList ProgramDataFolders(const QString& installDataDir) {
    QStringList folders;
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (!exeDir.isEmpty())
        folders << QDir::cleanPath(exeDir + QStringLiteral("/../share/corvane"));
    // The user's own data folder first, from an absolute $XDG_DATA_HOME only.
    folders << XdgDataHome() + QLatin1Char('/') + QCoreApplication::applicationName();
    folders << QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    folders << installDataDir;
    // The first of equal entries stays, which keeps the search order. Equality is by text, hence
    // cleanPath above: "/opt/bin/../share/corvane" becomes "/opt/share/corvane" and can match
    // installDataDir.
    folders.removeDuplicates();
    // A relative entry would make the lookup depend on the current folder.
    folders.removeIf([](const QString& folder) { return QDir::isRelativePath(folder); });
    return folders;
}

QString FindDataFile(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder), name);
        if (candidate.isFile() && candidate.isReadable())
            return candidate.absoluteFilePath();
    }
    return QString();
}

// The window deletes itself when closed, and its owner may delete it too; the QPointer is null
// then, and deleting null does nothing.
HelpViewer::~HelpViewer() {
    delete m_window;
}

bool HelpViewer::Open(const QString& path, QWidget* owner) {
    QFile file(path);
    // Read before the window is touched, so a failure leaves an open help window as it was.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString html = QString::fromUtf8(file.readAll());
    if (!m_window) {
        // A window of its own, kept above its owner but never modal.
        m_window = new QTextBrowser(owner);
        m_window->setWindowFlag(Qt::Window);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->setOpenLinks(true);
        m_window->resize(520, 440);
    }
    m_window->setWindowTitle(QCoreApplication::translate("Windows", "Corvane Help"));
    // Set before setHtml, so that relative links and pictures in the page are looked up beside the
    // help file.
    m_window->setSearchPaths({QFileInfo(path).absolutePath()});
    m_window->setHtml(html);
    m_window->show();
    m_window->raise();
    return true;
}

bool HelpViewer::ShowContents(const QString& path, QWidget* owner) {
    if (!Open(path, owner))
        return false;
    m_window->verticalScrollBar()->setValue(0);
    return true;
}

bool HelpViewer::ShowTopic(const QString& path, int context, QWidget* owner) {
    if (!Open(path, owner))
        return false;
    m_window->scrollToAnchor(QString::number(context));
    return true;
}

}  // namespace platform
