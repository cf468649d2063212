// Reading an arbitrary journal of open games, as a start after a crash does: the header is
// within its limits or the journal is refused, every game that would be reopened restores as
// one whole deck, and the games written into a journal again read back the same.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QFile>

#include "game/CCorvaneDoc.h"
#include "persistence/Journal.h"
#include "persistence/ProfileSections.h"
#include "persistence/SavedGames.h"
#include "platform/ProfileStore.h"
#include "support/FakeGameHost.h"
#include "tests/fuzz/FuzzWorkDir.h"
#include "tests/fuzz/TableCheck.h"

// Makes one round trip per input: read, restore, write to a second file, read that and compare. A
// broken expectation is reported through FuzzExpect; the return value is 0 on every path.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzWorkDir() + QStringLiteral("/journal.ini");
    WriteFuzzFile(path, data, size);
    const platform::ProfileStore store(path);
    persistence::JournalHeader header;
    // Refusing the input is a proper outcome, so it ends the run without a complaint.
    if (persistence::ReadJournal(store, header) != persistence::JournalFound::Ok)
        return 0;
    FakeGameHost host;
    host.record.m_sound = 0;
    FuzzExpect(header.games >= 0 && header.games <= persistence::MAX_OPEN_GAMES &&
                   header.active >= 0 && header.active <= header.games,
               CCorvaneDoc(host), "a journal header beyond its limits was taken");

    // docs owns the games while games points into them. Both grow together, so entry i of one
    // belongs to entry i of the other, and the documents keep their addresses when the vector
    // reallocates.
    std::vector<std::unique_ptr<CCorvaneDoc>> docs;
    std::vector<persistence::JournalGame> games;
    // Games are numbered from 1 in the journal. One that is skipped leaves no gap: if game 2 of 3
    // fails the check, games 1 and 3 become entries 0 and 1 and are read back as games 1 and 2.
    for (int32_t n = 1; n <= header.games; ++n) {
        if (!persistence::HoldsOneDeck(store, n))
            continue;
        auto doc = std::make_unique<CCorvaneDoc>(host);
        persistence::JournalGame game;
        persistence::RestoreGame(store, n, *doc, game.placement);
        ExpectFullDeck(*doc);
        // An index equal to the count is allowed: it stands after the last step, with nothing left
        // to redo.
        FuzzExpect(doc->UndoIndex() >= 0 && doc->UndoIndex() <= doc->UndoCount(), *doc,
                   "the restored history index lies outside the history");
        game.doc = doc.get();
        game.logKey = persistence::JournalLogKey(store, n);
        games.push_back(game);
        docs.push_back(std::move(doc));
    }

    const QString again = FuzzWorkDir() + QStringLiteral("/journal-again.ini");
    // The path is the same for every input, so a file left by an earlier one must go before the
    // store is made on it, or its entries could mix with the new ones.
    QFile::remove(again);
    platform::ProfileStore rewritten(again);
    platform::ProfileTransaction journal(rewritten);
    AppRecord counters;
    // Carries the header's counters over to the record the new journal is written from; without
    // this the games won and the streak compared below would come from an empty record.
    persistence::ApplyJournalCounters(header, counters);
    persistence::RecordJournal(journal, counters, 0, games);
    // A failed write says nothing about the journal's format, so it is not reported.
    if (!journal.Commit())
        return 0;
    persistence::JournalHeader reread;
    const persistence::JournalFound found = persistence::ReadJournal(rewritten, reread);
    // The count is compared with the games restored, not with the first header, which may also
    // count skipped ones.
    FuzzExpect(found == persistence::JournalFound::Ok &&
                   reread.games == static_cast<int32_t>(docs.size()) &&
                   reread.gamesWon == header.gamesWon && reread.curStreak == header.curStreak,
               CCorvaneDoc(host), "a journal written again does not read back");
    // The comparison is with the first restored state, not the raw input, so whatever the first
    // reading changed has to stay stable from then on.
    for (size_t i = 0; i < docs.size(); ++i) {
        CCorvaneDoc restored(host);
        platform::WindowPlacement placement;
        persistence::RestoreGame(rewritten, static_cast<int32_t>(i) + 1, restored, placement);
        FuzzExpect(restored.UndoList() == docs[i]->UndoList() &&
                       restored.UndoIndex() == docs[i]->UndoIndex() &&
                       restored.GameNumber() == docs[i]->GameNumber() &&
                       placement == games[i].placement,
                   restored, "a game written into a journal again reads back otherwise");
    }
    return 0;
}
