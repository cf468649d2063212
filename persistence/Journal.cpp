/*
 * Records the open games and the counters as one journal, and reads its header back with every
 * value checked. CopyForJournal freezes a game on the window's thread, so that RecordJournal can
 * work from the copy on another. At the next start ReadJournal comes first: only when it answers
 * Ok does the header hold what ApplyJournalCounters needs.
 */
#include "persistence/Journal.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "game/CCorvaneDoc.h"
#include "game/QuietHost.h"
#include "persistence/ProfileSections.h"
#include "persistence/SavedGames.h"
#include "platform/ProfileStore.h"

namespace persistence {

namespace {

constexpr const char* JOURNAL_SECTION = "JOURNAL";

struct Field {
    const char* key;
    int32_t JournalHeader::*member;
};
// Writing and reading both go through this table, so a counter added here is handled by both; a
// journal written without it then reads as Damaged.
constexpr Field COUNTERS[] = {
    {"GAMES_WON", &JournalHeader::gamesWon},     {"GAMES_LOST", &JournalHeader::gamesLost},
    {"CUR_STREAK", &JournalHeader::curStreak},   {"WIN_STREAK", &JournalHeader::winStreak},
    {"LOSS_STREAK", &JournalHeader::lossStreak},
};

std::optional<int32_t> Number(const platform::ProfileStore& store, const char* key) {
    // No stored value holds a line break, so this default tells an absent key apart.
    const std::string text = store.GetPrivateProfileString(JOURNAL_SECTION, key, "\n");
    return text == "\n" ? std::nullopt : platform::ParseProfileInt(text);
}

}  // namespace

JournalGame CopyForJournal(const CCorvaneDoc& doc, const platform::WindowPlacement& placement,
                           std::string logKey) {
    // Asks, records and keeps nothing, so one serves every copy on every thread.
    static QuietHost quiet;
    auto copy = std::make_shared<CCorvaneDoc>(quiet);
    std::vector<CardCode> cards;
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        cards.clear();
        // A workspace is read by its top card, where 0 means empty; the pile is then restored with
        // no cards.
        if (IsWorkspace(pile)) {
            if (doc.TopCard(pile) != 0)
                cards.push_back(doc.TopCard(pile));
        } else {
            for (int i = 0; i < doc.PileCount(pile); ++i)
                cards.push_back(doc.CardAt(pile, i));
        }
        copy->RestorePile(pile, cards);
    }
    const std::vector<UndoStep>& steps = doc.UndoList();
    // Only the first UndoCount steps are copied: with 8 steps in the list and a count of 5, the
    // last 3 are left out. The smaller of the two numbers keeps the range inside the list.
    copy->RestoreHistory(
        std::vector<UndoStep>(
            steps.begin(),
            steps.begin() + std::min<std::ptrdiff_t>(doc.UndoCount(),
                                                     static_cast<std::ptrdiff_t>(steps.size()))),
        doc.UndoIndex());
    copy->RestoreGameNumber(doc.GameNumber());
    // The pointer is read before the copy is moved, as a braced list is evaluated from left to
    // right; the document itself stays where it is.
    return JournalGame{copy.get(), placement, std::move(logKey), std::move(copy)};
}

void RecordJournal(platform::ProfileTransaction& transaction, const AppRecord& app, int32_t active,
                   const std::vector<JournalGame>& games) {
    // What the file held goes first, or a journal of two games over one of five would leave GAME3
    // to GAME5 behind.
    transaction.DeleteSection(JOURNAL_SECTION);
    ClearSavedGames(transaction, SavedGamesGuard{});
    const auto write = [&](const char* key, int32_t value) {
        transaction.WriteProfileInt(JOURNAL_SECTION, key, value);
    };
    write("VERSION", JOURNAL_VERSION);
    write("GAMES", static_cast<int32_t>(games.size()));
    write("ACTIVE", active);
    // The two zeros fill games and active, which are written above from the arguments and are not
    // in COUNTERS.
    const JournalHeader counters{
        0, 0, app.m_gamesWon, app.m_gamesLost, app.m_curStreak, app.m_winStreak, app.m_lossStreak};
    for (const Field& field : COUNTERS)
        write(field.key, counters.*field.member);
    for (size_t i = 0; i < games.size(); ++i) {
        const int32_t n = static_cast<int32_t>(i) + 1;
        SaveGame(transaction, n, *games[i].doc, games[i].placement);
        transaction.WriteProfileString(GameSection(n), "LOG_KEY", games[i].logKey);
    }
}

JournalFound ReadJournal(const platform::ProfileStore& store, JournalHeader& header) {
    // Game sections without a header are the remains of a journal, not the absence of one.
    if (!store.HasSection(JOURNAL_SECTION))
        return store.HasSection(GameSection(1)) ? JournalFound::Damaged : JournalFound::None;
    const std::optional<int32_t> version = Number(store, "VERSION");
    if (!version || *version < 1)
        return JournalFound::Damaged;
    // Asked before the other keys are read, since a newer form may have other keys and ranges and
    // should not be called damaged for it.
    if (*version > JOURNAL_VERSION)
        return JournalFound::Newer;
    const std::optional<int32_t> games = Number(store, "GAMES");
    const std::optional<int32_t> active = Number(store, "ACTIVE");
    // With GAMES 3, ACTIVE may be 0 to 3, and 4 is damaged; no games with none active is accepted.
    if (!games || *games < 0 || *games > MAX_OPEN_GAMES || !active || *active < 0 ||
        *active > *games)
        return JournalFound::Damaged;
    // Read into a local first, so the caller's header is unchanged unless the answer is Ok.
    JournalHeader read{*games, *active};
    for (const Field& field : COUNTERS) {
        const std::optional<int32_t> value = Number(store, field.key);
        if (!value)
            return JournalFound::Damaged;
        read.*field.member = *value;
    }
    header = read;
    return JournalFound::Ok;
}

void ApplyJournalCounters(const JournalHeader& header, AppRecord& app) {
    app.m_gamesWon = header.gamesWon;
    app.m_gamesLost = header.gamesLost;
    app.m_curStreak = header.curStreak;
    app.m_winStreak = header.winStreak;
    app.m_lossStreak = header.lossStreak;
}

std::string JournalLogKey(const platform::ProfileStore& store, int32_t n) {
    return store.GetPrivateProfileString(GameSection(n), "LOG_KEY", "");
}

}  // namespace persistence
