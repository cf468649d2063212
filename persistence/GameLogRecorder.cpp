/*
 * Keeps an entry of counts, times and flags for each followed document, by its address, and turns
 * every moment worth logging into a write queued on the log. A deal, restore or recovery starts
 * the entry, later calls look it up and do nothing when there is none, and OnDestroyed drops it.
 * The queued functions hold copies of the key and the numbers, so they need neither the document
 * nor the entry by the time they run. OnSaved and OnRestored recognise the same game in two runs
 * by comparing fingerprints.
 */
#include "persistence/GameLogRecorder.h"

#include <algorithm>
#include <utility>

#include <QUuid>

#include "game/CCorvaneDoc.h"
#include "game/MoveNumber.h"
#include "game/PileId.h"
#include "persistence/GameLog.h"
#include "persistence/GameLogDatabase.h"

namespace persistence {

namespace {

// FNV-1a over the eight bytes of each value: the same in every run and build, unlike std::hash.
class Fnv {
  public:
    // The bytes are taken by shifting, lowest first, so the machine's byte order does not matter:
    // 1 feeds 01 and then seven zero bytes, each of which still multiplies the hash.
    void Add(int64_t value) {
        for (int i = 0; i < 8; ++i) {
            m_hash ^= static_cast<uint64_t>(value >> (8 * i)) & 0xFF;
            m_hash *= 0x100000001B3ull;
        }
    }
    int64_t Value() const { return static_cast<int64_t>(m_hash); }

  private:
    uint64_t m_hash = 0xCBF29CE484222325ull;
};

}  // namespace

GameLogRecorder::GameLogRecorder(GameLog& log, Clock clock)
    : m_log(log), m_clock(std::move(clock)) {}

// The value is compared with one made in an earlier run, so a change in what is fed here, or in
// its order, keeps games saved before it from being matched.
int64_t GameLogRecorder::Fingerprint(const CCorvaneDoc& doc) {
    Fnv fnv;
    fnv.Add(doc.GameNumber());
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        const int count = doc.PileCount(pile);
        // The count goes in before the cards to fix where each pile ends: piles (5, 6) and () feed
        // 2, 5, 6, 0, while (5) and (6) feed 1, 5, 1, 6.
        fnv.Add(count);
        for (int i = 0; i < count; ++i)
            fnv.Add(doc.CardAt(pile, i));
    }
    fnv.Add(doc.UndoIndex());
    fnv.Add(doc.UndoCount());
    for (const UndoStep& s : doc.UndoList()) {
        for (const int32_t field : {s.m_fromPile, s.m_fromIndex, s.m_toPile, s.m_toIndex, s.m_auto})
            fnv.Add(field);
    }
    return fnv.Value();
}

// The pointer stays good while other games are added, since an unordered_map does not move its
// elements; erasing this game ends it.
GameLogRecorder::Game* GameLogRecorder::Find(const CCorvaneDoc& doc) {
    const auto found = m_games.find(&doc);
    return found == m_games.end() ? nullptr : &found->second;
}

GameLogRecorder::Game& GameLogRecorder::Follow(const CCorvaneDoc& doc) {
    Game& game = m_games[&doc];
    // A document dealt again has the same address, so the old entry is overwritten whole: counts,
    // par and Show Me flags start afresh. The deal time stays empty until the caller sets it.
    game = Game{};
    game.key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    game.lastMoment = m_clock();
    game.gameNumber = doc.GameNumber();
    return game;
}

int64_t GameLogRecorder::SecondsSinceLastMoment(Game& game) {
    const int64_t now = m_clock();
    // A clock set back counts as no time: from 100 to 90 gives 0, and a next moment at 95 gives 5.
    // Each call moves the mark, so one moment must ask only once.
    const int64_t seconds = std::max<int64_t>(0, now - game.lastMoment);
    game.lastMoment = now;
    game.secondsPlayed += seconds;
    return seconds;
}

void GameLogRecorder::OnGameMoment(const CCorvaneDoc& doc, GameMoment moment) {
    if (moment == GameMoment::Dealt) {
        Game& game = Follow(doc);
        game.dealtAt = game.lastMoment;
        m_log.Queue([key = game.key, number = doc.GameNumber(), at = game.lastMoment](
                        GameLogDatabase& db) { return db.Dealt(key, number, at); });
        return;
    }
    Game* game = Find(doc);
    if (!game)
        return;
    // Taken before anything is queued, because it also sets lastMoment, which the write below uses
    // as the time of the ending.
    const int64_t seconds = SecondsSinceLastMoment(*game);
    game->moves += moment == GameMoment::PlayerMove ? 1 : 0;
    game->undos += moment == GameMoment::Undo ? 1 : 0;
    // The announcement is used up by the move it was made for. After ShowMeMoves the next move
    // sets shownMove, and the move after that clears it again unless Show Me announced it too. An
    // undo leaves both flags as they are.
    if (moment == GameMoment::PlayerMove)
        game->shownMove = std::exchange(game->showMeMoves, false);
    if (moment == GameMoment::Won && game->shownMove)
        m_log.Queue([key = game->key](GameLogDatabase& db) { return db.MarkShown(key); });
    m_log.Queue([key = game->key, moment, at = game->lastMoment, seconds](GameLogDatabase& db) {
        switch (moment) {
            case GameMoment::PlayerMove:
                return db.AddMove(key, seconds);
            case GameMoment::Undo:
                return db.AddUndo(key, seconds);
            case GameMoment::Won:
                return db.Ended(key, GameOutcome::Won, at, seconds);
            case GameMoment::LostByAbort:
                return db.Ended(key, GameOutcome::LostByAbort, at, seconds);
            case GameMoment::LostByClosing:
                return db.Ended(key, GameOutcome::LostByClosing, at, seconds);
            case GameMoment::Dealt:
                break;
        }
        return true;
    });
}

void GameLogRecorder::OnRestored(const CCorvaneDoc& doc, int32_t slot) {
    const int64_t print = Fingerprint(doc);
    // Slot and fingerprint must both match; a slot that now holds another game goes to the log's
    // own search by slot and fingerprint instead.
    if (const auto carried = m_carried.find(slot);
        carried != m_carried.end() && carried->second.fingerprint == print) {
        Continue(doc, carried->second.key);
        return;
    }
    Game& game = Follow(doc);
    // The entry starts at zero, so the moves already in the history are counted here; OnLogDeleted
    // needs them to rebuild the row.
    game.moves = AppliedPlayerMoves(doc);
    m_log.Queue([key = game.key, slot, print, number = doc.GameNumber(),
                 moves = AppliedPlayerMoves(doc)](GameLogDatabase& db) {
        return db.Restored(key, slot, print, number, moves);
    });
}

void GameLogRecorder::OnRecovered(const CCorvaneDoc& doc, const std::string& key) {
    if (key.empty())
        OnRestored(doc, 0);
    else
        Continue(doc, key);
}

void GameLogRecorder::Continue(const CCorvaneDoc& doc, const std::string& key) {
    Game& game = Follow(doc);
    // Replaces the new key Follow has just made, and must do so before the write below copies it.
    game.key = QString::fromStdString(key);
    game.moves = AppliedPlayerMoves(doc);
    m_log.Queue([key = game.key, number = doc.GameNumber(), moves = game.moves](
                    GameLogDatabase& db) { return db.Continued(key, number, moves); });
}

std::string GameLogRecorder::KeyOf(const CCorvaneDoc& doc) const {
    const auto found = m_games.find(&doc);
    return found == m_games.end() ? std::string() : found->second.key.toStdString();
}

void GameLogRecorder::OnSaved(const CCorvaneDoc& doc, int32_t slot) {
    Game* game = Find(doc);
    if (!game)
        return;
    const int64_t print = Fingerprint(doc);
    // Kept whether or not the log takes the mark queued next, as SavedKeys serves the case where
    // it does not. A second save to the same slot replaces the first.
    m_saved[slot] = SlotKey{game->key.toStdString(), print};
    m_log.Queue([key = game->key, slot, print, seconds = SecondsSinceLastMoment(*game)](
                    GameLogDatabase& db) { return db.Saved(key, slot, print, seconds); });
}

void GameLogRecorder::OnDestroyed(const CCorvaneDoc& doc) {
    // Must come before another document can be given this address, or that one would be taken for
    // this game. Writes already queued still run.
    m_games.erase(&doc);
}

void GameLogRecorder::MarkProvenWinnable(const CCorvaneDoc& doc) {
    Game* game = Find(doc);
    if (!game || game->provenWinnable)
        return;
    // Set when the write is queued, so a later proof queues nothing more until OnLogDeleted clears
    // the flag.
    game->provenWinnable = true;
    m_log.Queue([key = game->key](GameLogDatabase& db) { return db.MarkProvenWinnable(key); });
}

void GameLogRecorder::RecordPar(const CCorvaneDoc& doc, int32_t par) {
    Game* game = Find(doc);
    if (!game || game->par)
        return;
    game->par = par;
    m_log.Queue([key = game->key, par](GameLogDatabase& db) { return db.SetPar(key, par); });
}

void GameLogRecorder::ShowMeMoves(const CCorvaneDoc& doc) {
    if (Game* game = Find(doc))
        game->showMeMoves = true;
}

void GameLogRecorder::OnLogDeleted() {
    for (auto& [doc, game] : m_games) {
        // The row the log had is gone, and with it any mark of a saved slot or of the solver.
        game.provenWinnable = false;
        // The whole entry is copied, so moves made after this call are not counted twice: they
        // queue their own writes behind this one. A restored game has no deal time and gets the
        // present one.
        m_log.Queue([game = game, at = m_clock()](GameLogDatabase& db) {
            if (!db.Dealt(game.key, game.gameNumber, game.dealtAt.value_or(at)))
                return false;
            // The time played so far goes with the first count.
            int64_t seconds = game.secondsPlayed;
            // With 3 moves, 2 undos and 50 seconds, the moves get 50, 0 and 0 and the undos 0 and
            // 0; with no moves, the first undo gets the 50.
            for (int32_t i = 0; i < game.moves; ++i, seconds = 0) {
                if (!db.AddMove(game.key, seconds))
                    return false;
            }
            for (int32_t i = 0; i < game.undos; ++i, seconds = 0) {
                if (!db.AddUndo(game.key, seconds))
                    return false;
            }
            // The deal's par is the deal's, whatever became of its row.
            return !game.par || db.SetPar(game.key, *game.par);
        });
    }
}

}  // namespace persistence
