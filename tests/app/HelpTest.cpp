/*
 * Drives the help commands through the running application and checks which folder the help file
 * comes from, where it opens and what it tells the player. Each test that starts the application
 * sets helpFolders first, then runs commands and looks at the help window or at the recorded
 * messages. The last test reads the built help itself, cutting its plain text into sections by
 * their titles.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>

#include "AppFixture.h"
#include "app/CommandIds.h"
#include "platform/HelpViewer.h"

namespace {

// Creates the folders on the way, as QFile won't. The file is flushed and closed when it goes out
// of scope, so it is complete before the application looks for it. A failed ASSERT leaves only
// this function, not the test.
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
        // Cleared for each command, so both must give exactly one warning of their own.
        messages.clear();
        QString shown;
        // Set up before Run, so that the handler is in place when the command opens its dialog; it
        // notes the title and closes the dialog.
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
    // Enough lines to push topic 100 below the first screen, so reaching it must move the scroll
    // bar off 0. The lines after it leave room to scroll.
    for (int i = 0; i < 200; ++i)
        html += "<p>filler line</p>";
    html += "<h2><a name=\"100\"></a>How to play</h2>";
    for (int i = 0; i < 200; ++i)
        html += "<p>more</p>";
    html += "</body></html>";
    WriteFile(dir.filePath(QStringLiteral("data/corvane.hlp")), html);
    // The first folder is never created, so the file has to be found in the second.
    helpFolders = {dir.filePath(QStringLiteral("empty")), dir.filePath(QStringLiteral("data"))};
    ASSERT_TRUE(Start());

    Run(cmd::HowToPlay);
    ASSERT_NE(app->Help().Window(), nullptr);
    EXPECT_TRUE(app->Help().Window()->isVisible());
    EXPECT_GT(app->Help().Window()->verticalScrollBar()->value(), 0);
    // The window still stands at topic 100, so a value of 0 shows that the contents command
    // scrolls back to the top.
    Run(cmd::HelpContents);
    EXPECT_EQ(app->Help().Window()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(HelpTest, TheHelpFileIsNeverLookedUpInTheCurrentFolder) {
    WriteFile(dir.filePath(QStringLiteral("cwd/corvane.hlp")), "<html></html>");
    const QString previous = QDir::currentPath();
    // The current folder belongs to the whole process and is put back at the end. The checks
    // between are EXPECTs, which don't leave the test early.
    QDir::setCurrent(dir.filePath(QStringLiteral("cwd")));
    EXPECT_TRUE(platform::FindDataFile(QStringLiteral("corvane.hlp"), {}).isEmpty());
    for (const QString& folder : platform::ProgramDataFolders(QStringLiteral("/usr/share/corvane")))
        EXPECT_FALSE(QDir::isRelativePath(folder)) << folder.toStdString();
    // A relative data home is no data home: the default under the home folder stands in.
    qputenv("XDG_DATA_HOME", "share");
    // Asked while the variable is set; the list is kept and checked after the variable is gone.
    const QStringList folders = platform::ProgramDataFolders(QStringLiteral("/usr/share/corvane"));
    qunsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(folders.contains(QDir::homePath() + "/.local/share/" +
                                 QCoreApplication::applicationName()));
    for (const QString& folder : folders)
        EXPECT_FALSE(QDir::isRelativePath(folder)) << folder.toStdString();
    QDir::setCurrent(previous);
}

// Each feature beyond the basic game has a section of its own, linked from the contents, that
// tells a player what it does.
TEST_F(HelpTest, EveryFeatureHasASectionReachableFromTheContents) {
    helpFolders = {QStringLiteral(CORVANE_BUILT_HELP_FOLDER)};
    ASSERT_TRUE(Start());
    Run(cmd::HelpContents);
    QTextBrowser* help = app->Help().Window();
    ASSERT_NE(help, nullptr);
    const QString html = help->document()->toHtml();
    const QString text = help->document()->toPlainText();
    const struct {
        const char* anchor;
        const char* title;
        // Words the section must contain, matched by case: "Winnable" is not satisfied by "Not
        // winnable", nor "Four-Colour Deck" by the title "The four-colour deck".
        QStringList says;
    } topics[] = {
        {"hint", "Hints (H)", {"Edit", "Hint: move", "minimised"}},
        {"verdict", "The verdict pane", {"Winnable", "Not winnable", "Lost at move N", "Unknown"}},
        {"lost",
         "\"Lost at move N\": how moves are counted",
         {"run of cards moves at once", "Auto Play", "not counted", "Statistics"}},
        {"showverdict", "Show Verdict", {"Options", "verdict pane"}},
        {"winnable", "Deal Winnable Games Only", {"New Game", "proven winnable"}},
        {"fourcolour", "The four-colour deck", {"Four-Colour Deck", "blue", "green"}},
        {"keyboard", "Playing with the keyboard", {"Enter", "Escape"}},
        {"statistics", "Statistics", {"Open the deal", "Export to CSV", "Delete log", "charts"}},
        {"undowinnable",
         "Undo to Last Winnable Position (Ctrl+L)",
         {"Edit", "Lost at move N", "Redo"}},
        {"showme", "Show Me (Ctrl+M)", {"Edit", "winning line", "Any key"}},
        {"warn", "Warn Before Losing Moves", {"Options", "drop it again"}},
    };
    for (const auto& topic : topics) {
        const QString anchor = QLatin1String(topic.anchor);
        EXPECT_TRUE(html.contains(QStringLiteral("href=\"#%1\"").arg(anchor))) << topic.anchor;
        // Back to the top each time: a missing anchor doesn't scroll, so the bar would otherwise
        // keep the last topic's position and pass.
        help->verticalScrollBar()->setValue(0);
        help->scrollToAnchor(anchor);
        EXPECT_GT(help->verticalScrollBar()->value(), 0) << topic.anchor;
        // The section: from its title (after the contents' line of the same text) to the
        // next title.
        const QString title = QString::fromUtf8(topic.title);
        // Skips past the first occurrence of the title, then wants it on a line by itself. The
        // result is the line break before the title, or -1 if there is no such line.
        const qsizetype start = text.indexOf(QLatin1Char('\n') + title + QLatin1Char('\n'),
                                             text.indexOf(title) + title.size());
        ASSERT_GE(start, 0) << topic.anchor;
        qsizetype end = text.size();
        // Titles that also end a section but aren't topics here. Without them a section would run
        // on, and words from its neighbour could pass for its own.
        QStringList titles = {"How to play", "Moving cards", "Menus and keys", "Options",
                              "Score history"};
        for (const auto& other : topics)
            titles << QString::fromUtf8(other.title);
        for (const QString& other : titles) {
            // Starting at start + 1 steps over the section's own title, which is also in the list.
            const qsizetype next =
                text.indexOf(QLatin1Char('\n') + other + QLatin1Char('\n'), start + 1);
            // Keeps the nearest title that follows. A title not found gives -1 and is passed over,
            // and the last section runs to the end of the text.
            if (next > start && next < end)
                end = next;
        }
        const QString section = text.mid(start, end - start);
        for (const QString& words : topic.says)
            EXPECT_TRUE(section.contains(words)) << topic.anchor << ": " << words.toStdString();
    }
}

}  // namespace
