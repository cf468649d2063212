#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextBrowser>

class QWidget;

namespace platform {

// The program's own data folders, in the order they are searched: <exe>/../share/corvane,
// <XdgDataHome>/corvane, the application data folders of QStandardPaths, then installDataDir
// (the install prefix's share/corvane). The current folder is never one of them.
QStringList ProgramDataFolders(const QString& installDataDir);

// The first folder that holds the file, as a full path; empty when none does.
QString FindDataFile(const QString& name, const QStringList& folders);

// A small help window over an HTML help file. It opens without waiting and stays open beside
// the game; a second request reuses it.
class HelpViewer {
  public:
    HelpViewer() = default;
    ~HelpViewer();
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    // Shows the start of the file. False when it cannot be read.
    bool ShowContents(const QString& path, QWidget* owner);
    // Shows the topic with that context number: the anchor named by the number.
    bool ShowTopic(const QString& path, int context, QWidget* owner);

    // The window, once opened; for tests.
    QTextBrowser* Window() const { return m_window; }

  private:
    bool Open(const QString& path, QWidget* owner);

    QPointer<QTextBrowser> m_window;
};

}  // namespace platform
