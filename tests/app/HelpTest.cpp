#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>

#include "AppFixture.h"
#include "app/CommandIds.h"
#include "platform/HelpViewer.h"

namespace {

void WriteFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class HelpTest : public AppFixture {};

TEST_F(HelpTest, MissingHelpFileWarnsThenShowsHowToPlay) {
    helpFolders = {dir.filePath(QStringLiteral("nowhere"))};
    ASSERT_TRUE(Start());
    for (int id : {cmd::HelpContents, cmd::HowToPlay}) {
        messages.clear();
        QString shown;
        OnNextDialog([&shown](QWidget& dialog) {
            shown = dialog.windowTitle();
            dialog.close();
        });
        Run(id);
        EXPECT_EQ(messages, std::vector<std::string>{"Missing Help File!"});
        EXPECT_EQ(shown, "How To Play");
    }
}

TEST_F(HelpTest, HelpFileOpensAtItsContentsOrAtTopic100WithoutWaiting) {
    QByteArray html = "<html><body><h1>Contents</h1>";
    for (int i = 0; i < 200; ++i)
        html += "<p>filler line</p>";
    html += "<h2><a name=\"100\"></a>How to play</h2>";
    for (int i = 0; i < 200; ++i)
        html += "<p>more</p>";
    html += "</body></html>";
    WriteFile(dir.filePath(QStringLiteral("data/corvane.hlp")), html);
    helpFolders = {dir.filePath(QStringLiteral("empty")), dir.filePath(QStringLiteral("data"))};
    ASSERT_TRUE(Start());

    Run(cmd::HowToPlay);
    ASSERT_NE(app->Help().Window(), nullptr);
    EXPECT_TRUE(app->Help().Window()->isVisible());
    EXPECT_GT(app->Help().Window()->verticalScrollBar()->value(), 0);
    Run(cmd::HelpContents);
    EXPECT_EQ(app->Help().Window()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(HelpTest, TheHelpFileIsNeverLookedUpInTheCurrentFolder) {
    WriteFile(dir.filePath(QStringLiteral("cwd/corvane.hlp")), "<html></html>");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.filePath(QStringLiteral("cwd")));
    EXPECT_TRUE(platform::FindDataFile(QStringLiteral("corvane.hlp"), {}).isEmpty());
    for (const QString& folder : platform::ProgramDataFolders(QStringLiteral("/usr/share/corvane")))
        EXPECT_FALSE(QDir::isRelativePath(folder)) << folder.toStdString();
    // A relative data home is no data home: the default under the home folder stands in.
    qputenv("XDG_DATA_HOME", "share");
    const QStringList folders = platform::ProgramDataFolders(QStringLiteral("/usr/share/corvane"));
    qunsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(folders.contains(QDir::homePath() + "/.local/share/" +
                                 QCoreApplication::applicationName()));
    for (const QString& folder : folders)
        EXPECT_FALSE(QDir::isRelativePath(folder)) << folder.toStdString();
    QDir::setCurrent(previous);
}

}  // namespace
