#include "persistence/SavedGames.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/CCorvaneDoc.h"
#include "game/CardCode.h"
#include "game/PileId.h"
#include "game/UndoStep.h"
#include "persistence/Placement.h"
#include "persistence/ProfileSections.h"
#include "platform/ProfileStore.h"

namespace persistence {

namespace {

// No pile of one deck holds more cards.
constexpr int32_t MAX_PILE_CARDS = 52;
constexpr int DECK_CARDS = 52;
// Far beyond any history a player builds; keeps a damaged count from claiming the memory.
constexpr int32_t MAX_RESTORED_STEPS = 100000;

std::string Key(const char* name, int32_t number) {
    return name + std::to_string(number);
}

// HOME0..3, MOVE4..7, PLAY8..17.
std::string PileKey(PileId pile) {
    return Key(IsHome(pile) ? "HOME" : IsWorkspace(pile) ? "MOVE" : "PLAY", pile);
}

// Numbers each followed by a blank, written into a buffer of the largest size such a text
// can have, made a string once.
class NumberText {
  public:
    void Add(int32_t value) {
        m_end = std::to_chars(m_end, std::end(m_text), value).ptr;
        *m_end++ = ' ';
    }
    std::string Text() const { return std::string(m_text, static_cast<size_t>(m_end - m_text)); }

  private:
    // 11 characters and a blank for each of the count and 52 cards.
    char m_text[(MAX_PILE_CARDS + 1) * 12];
    char* m_end = m_text;
};

// The count, then each card, each followed by a blank.
std::string PileText(const CCorvaneDoc& doc, PileId pile) {
    const int count = std::min(doc.PileCount(pile), int{MAX_PILE_CARDS});
    NumberText text;
    text.Add(count);
    for (int i = 0; i < count; ++i)
        text.Add(doc.CardAt(pile, i));
    return text.Text();
}

// The step's five numbers between single blanks.
std::string StepText(const UndoStep& s) {
    NumberText text;
    for (const int32_t field : {s.m_fromPile, s.m_fromIndex, s.m_toPile, s.m_toIndex, s.m_auto})
        text.Add(field);
    std::string words = text.Text();
    words.pop_back();
    return words;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The words of a text between its blanks, one after another: a saved game is read word by
// word, with nothing to allocate.
class Words {
  public:
    explicit Words(std::string_view text) : m_text(text) {}

    // The next word; nothing after the last.
    std::optional<std::string_view> Next() {
        size_t pos = 0;
        while (pos < m_text.size() && IsBlank(m_text[pos]))
            ++pos;
        if (pos == m_text.size())
            return std::nullopt;
        size_t end = pos;
        while (end < m_text.size() && !IsBlank(m_text[end]))
            ++end;
        const std::string_view word = m_text.substr(pos, end - pos);
        m_text.remove_prefix(end);
        return word;
    }

  private:
    std::string_view m_text;
};

std::optional<CardCode> ParseCard(std::string_view word) {
    const std::optional<int32_t> value = platform::ParseProfileInt(word);
    if (!value || !IsDeckCard(*value))
        return std::nullopt;
    return static_cast<CardCode>(*value);
}

// A pile text: the count, then at least that many cards (more are ignored). Anything else
// gives an empty pile.
std::vector<CardCode> ParsePile(std::string_view text) {
    Words words(text);
    const std::optional<std::string_view> first = words.Next();
    const std::optional<int32_t> count = first ? platform::ParseProfileInt(*first) : std::nullopt;
    if (!count || *count < 0 || *count > MAX_PILE_CARDS)
        return {};
    std::vector<CardCode> cards;
    cards.reserve(static_cast<size_t>(*count));
    for (int32_t i = 0; i < *count; ++i) {
        const std::optional<std::string_view> word = words.Next();
        const std::optional<CardCode> card = word ? ParseCard(*word) : std::nullopt;
        if (!card)
            return {};
        cards.push_back(*card);
    }
    return cards;
}

// A workspace text: 0 or one card.
std::vector<CardCode> ParseWorkspace(std::string_view text) {
    Words words(text);
    const std::optional<std::string_view> word = words.Next();
    if (!word || words.Next())
        return {};
    const std::optional<CardCode> card = ParseCard(*word);
    return card ? std::vector<CardCode>{*card} : std::vector<CardCode>{};
}

std::vector<CardCode> ParsePileOrWorkspace(PileId pile, std::string_view text) {
    return IsWorkspace(pile) ? ParseWorkspace(text) : ParsePile(text);
}

bool IsPileIndex(int32_t index) {
    return index >= 0 && index <= MAX_PILE_CARDS;
}

// Up to five numbers; fields without a number keep the step's defaults. Nothing when a
// word is no number or the step leaves the table.
std::optional<UndoStep> ParseStep(std::string_view text) {
    UndoStep step;
    int32_t* const fields[] = {&step.m_fromPile, &step.m_fromIndex, &step.m_toPile, &step.m_toIndex,
                               &step.m_auto};
    Words words(text);
    for (int32_t* field : fields) {
        const std::optional<std::string_view> word = words.Next();
        if (!word)
            break;
        const std::optional<int32_t> value = platform::ParseProfileInt(*word);
        if (!value)
            return std::nullopt;
        *field = *value;
    }
    if (!IsPile(step.m_fromPile) || !IsPile(step.m_toPile) || !IsPileIndex(step.m_fromIndex) ||
        !IsPileIndex(step.m_toIndex) || (step.m_auto != 0 && step.m_auto != 1))
        return std::nullopt;
    return step;
}

// A number key read as text: 0 when absent, nothing when it holds no number.
std::optional<int32_t> ReadNumber(const platform::ProfileStore& store, const std::string& section,
                                  const char* key) {
    return platform::ParseProfileInt(store.GetPrivateProfileString(section, key, "0"));
}

void RestoreHistory(const platform::ProfileStore& store, const std::string& section,
                    CCorvaneDoc& doc) {
    const std::optional<int32_t> count = ReadNumber(store, section, "UNDO_COUNT");
    const std::optional<int32_t> index = ReadNumber(store, section, "UNDO_INDEX");
    if (!count || *count < 0 || *count > MAX_RESTORED_STEPS || !index || *index < 0 ||
        *index > *count)
        return;
    // The count is what the steps present make, not what UNDO_COUNT claims: a count with
    // no steps behind it would otherwise come back, and be saved again, as that many steps.
    // No stored value holds a line break, so this default tells an absent step apart.
    constexpr std::string_view ABSENT = "\n";
    std::vector<UndoStep> steps;
    for (int32_t i = 0; i < *count; ++i) {
        const std::string text =
            store.GetPrivateProfileString(section, Key("UNDO_STEP", i), ABSENT);
        if (text == ABSENT)
            break;
        const std::optional<UndoStep> step = ParseStep(text);
        if (!step)
            return;
        steps.push_back(*step);
    }
    doc.RestoreHistory(std::move(steps), *index);
}

}  // namespace

bool SavedGamesGuard::Keeps(int32_t n) const {
    return std::find(m_kept.begin(), m_kept.end(), n) != m_kept.end();
}

void ClearSavedGames(platform::ProfileTransaction& transaction, const SavedGamesGuard& guard) {
    for (int32_t n = 1; n <= LAST_SAVED_GAME_SECTION; ++n)
        if (!guard.Keeps(n))
            transaction.DeleteSection(GameSection(n));
}

int32_t NextSavedGameSlot(AppRecord& app, const SavedGamesGuard& guard,
                          platform::ProfileTransaction& transaction) {
    if (app.m_savedGameCount == 0)
        ClearSavedGames(transaction, guard);
    ++app.m_savedGameCount;
    while (guard.Keeps(app.m_savedGameCount) && app.m_savedGameCount < LAST_SAVED_GAME_SECTION)
        ++app.m_savedGameCount;
    return app.m_savedGameCount;
}

int32_t SavedGameSlots(const platform::ProfileStore& store) {
    return std::clamp(store.GetProfileInt(GENERAL_SECTION, "GAMES_IN_PROGRESS", 0), 0,
                      LAST_SAVED_GAME_SECTION);
}

bool HoldsOneDeck(const platform::ProfileStore& store, int32_t n) {
    const std::string section = GameSection(n);
    std::vector<bool> seen(MakeCard(SPADES, KING) + 1);
    int cards = 0;
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        for (const CardCode card : ParsePileOrWorkspace(
                 pile, store.GetPrivateProfileString(section, PileKey(pile), "0"))) {
            if (seen[card])
                return false;
            seen[card] = true;
            ++cards;
        }
    }
    return cards == DECK_CARDS;
}

bool ReopensSavedGame(const platform::ProfileStore& store, int32_t n, SavedGamesGuard& guard) {
    if (HoldsOneDeck(store, n))
        return true;
    if (store.HasSection(GameSection(n)))
        guard.m_kept.push_back(n);
    return false;
}

void DecrementOpenGameCount(AppRecord& app) {
    if (app.m_openGameCount != 0)
        --app.m_openGameCount;
}

void SaveGame(platform::ProfileTransaction& transaction, int32_t n, const CCorvaneDoc& doc,
              const platform::WindowPlacement& placement) {
    const std::string section = GameSection(n);
    for (PileId pile = FIRST_HOME; pile < FIRST_WORKSPACE; ++pile)
        transaction.WriteProfileString(section, Key("HOME", pile), PileText(doc, pile));
    for (PileId pile = FIRST_WORKSPACE; pile < FIRST_COLUMN; ++pile)
        transaction.WriteProfileString(section, Key("MOVE", pile),
                                       std::to_string(doc.TopCard(pile)));
    for (PileId pile = FIRST_COLUMN; pile < PILE_COUNT; ++pile)
        transaction.WriteProfileString(section, Key("PLAY", pile), PileText(doc, pile));
    transaction.WriteProfileInt(section, "UNDO_INDEX", doc.UndoIndex());
    transaction.WriteProfileInt(section, "UNDO_COUNT", doc.UndoCount());
    const std::vector<UndoStep>& steps = doc.UndoList();
    for (int32_t i = 0; i < doc.UndoCount() && static_cast<size_t>(i) < steps.size(); ++i) {
        transaction.WriteProfileString(section, Key("UNDO_STEP", i),
                                       StepText(steps[static_cast<size_t>(i)]));
    }
    transaction.WriteProfileInt(section, "GAME_NUMBER", doc.GameNumber());
    WritePlacement(transaction, section, placement);
}

bool SaveUnfinishedGame(platform::ProfileStore& store, AppRecord& app, const SavedGamesGuard& guard,
                        const CCorvaneDoc& doc, const platform::WindowPlacement& placement) {
    if (!guard.m_allReopened)
        return false;
    platform::ProfileTransaction transaction(store);
    SaveGame(transaction, NextSavedGameSlot(app, guard, transaction), doc, placement);
    return transaction.Commit();
}

void RestoreGame(const platform::ProfileStore& store, int32_t n, CCorvaneDoc& doc,
                 platform::WindowPlacement& placement) {
    const std::string section = GameSection(n);
    for (PileId pile = 0; pile < PILE_COUNT; ++pile)
        doc.RestorePile(pile, ParsePileOrWorkspace(pile, store.GetPrivateProfileString(
                                                             section, PileKey(pile), "0")));
    RestoreHistory(store, section, doc);
    doc.RestoreGameNumber(ReadNumber(store, section, "GAME_NUMBER").value_or(0));
    ReadPlacement(store, section, placement);
    doc.MarkWonIfComplete();
}

}  // namespace persistence
