/*
 * Fills a game log with made-up games. GameLogDatabase first opens the file, then a separate Qt
 * SQLite connection inserts the rows in one transaction. The rows run forward in time from a start
 * in the past, and the seed fixes the random draws but not the dates, which hang on the current
 * time.
 */
#include "bench/statistics/GameLogFill.h"

#include <random>

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "persistence/GameLogDatabase.h"

bool FillGameLog(const QString& path, int games, unsigned seed) {
    {
        persistence::GameLogDatabase schema(path);
        if (schema.Open() != persistence::GameLogOpen::Ok)
            return false;
    }
    const QString name = QStringLiteral("fill");
    bool ok = false;
    {
        // The inner block destroys db and query before removeDatabase, which must not be called
        // while either still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            return false;
        std::mt19937 random(seed);
        std::normal_distribution<double> moves(96, 18);
        std::uniform_int_distribution<int> spacing(1800, 5 * 3600);
        std::uniform_int_distribution<int> undos(0, 6);
        std::uniform_real_distribution<double> chance(0, 1);
        // Three hours back per game, while the spacing averages 2.75 hours, so the log usually
        // ends shortly before now.
        int64_t at = QDateTime::currentSecsSinceEpoch() - int64_t{games} * 3 * 3600;
        QSqlQuery query(db);
        ok = db.transaction() &&
             query.prepare(QStringLiteral(
                 "INSERT INTO games (game_key, game_number, dealt_at, ended_at, outcome, moves, "
                 "undos, seconds_played, proven_winnable) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; ok && i < games; ++i) {
            at += spacing(random);
            // A player who gets better: from one win in two to three in four.
            const double winChance = 0.5 + 0.25 * i / std::max(1, games - 1);
            // The last three games are left open, and about one in a hundred of the earlier ones.
            const bool open = i >= games - 3 || chance(random) < 0.01;
            const bool won = !open && chance(random) < winChance;
            const int outcome = open ? 0 : won ? 1 : chance(random) < 0.7 ? 2 : 3;
            const int made =
                std::max(20, static_cast<int>(won ? moves(random) : moves(random) / 2));
            const int seconds = made * 4 + static_cast<int>(chance(random) * 240);
            // Values are bound by position and must follow the column order of the INSERT.
            query.addBindValue(QStringLiteral("generated-%1").arg(i));
            query.addBindValue(static_cast<int>(random() % 32000) + 1);
            query.addBindValue(qint64(at));
            // An open game has no end, so NULL is stored.
            query.addBindValue(open ? QVariant() : QVariant(qint64(at + seconds)));
            query.addBindValue(outcome);
            query.addBindValue(made);
            query.addBindValue(undos(random));
            query.addBindValue(seconds);
            query.addBindValue(won && chance(random) < 0.3 ? 1 : 0);
            ok = query.exec();
        }
        // A failed insert ends the loop and skips the commit, so no rows are kept.
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}
