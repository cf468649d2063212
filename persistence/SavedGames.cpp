#include "persistence/SavedGames.h"

#include <algorithm>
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
// Far beyond any history a player builds; keeps a damaged count from claiming the memory.
constexpr int32_t MAX_RESTORED_STEPS = 100000;

std::string Key(const char* name, int32_t number) {
    return name + std::to_string(number);
}

std::string PileText(const CCorvaneDoc& doc, PileId pile) {
    const int count = doc.PileCount(pile);
    std::string text = std::to_string(count) + " ";
    for (int i = 0; i < count; ++i)
        text += std::to_string(doc.CardAt(pile, i)) + " ";
    return text;
}

std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
    std::vector<std::string_view> words;
    size_t pos = 0;
    while (true) {
        pos = text.find_first_not_of(" \t\r\n\v\f", pos);
        if (pos == std::string_view::npos)
            return words;
        const size_t end = std::min(text.find_first_of(" \t\r\n\v\f", pos), text.size());
        words.push_back(text.substr(pos, end - pos));
        pos = end;
    }
}

std::optional<CardCode> ParseCard(std::string_view word) {
    const std::optional<int32_t> value = platform::ParseProfileInt(word);
    if (!value || !IsDeckCard(*value))
        return std::nullopt;
    return static_cast<CardCode>(*value);
}

// A pile text: the count, then at least that many cards (more are ignored). Anything else
// gives an empty pile.
std::vector<CardCode> ParsePile(std::string_view text) {
    const std::vector<std::string_view> words = SplitAtBlanks(text);
    if (words.empty())
        return {};
    const std::optional<int32_t> count = platform::ParseProfileInt(words[0]);
    if (!count || *count < 0 || *count > MAX_PILE_CARDS ||
        words.size() < static_cast<size_t>(*count) + 1)
        return {};
    std::vector<CardCode> cards;
    for (int32_t i = 1; i <= *count; ++i) {
        const std::optional<CardCode> card = ParseCard(words[static_cast<size_t>(i)]);
        if (!card)
            return {};
        cards.push_back(*card);
    }
    return cards;
}

// A workspace text: 0 or one card.
std::vector<CardCode> ParseWorkspace(std::string_view text) {
    const std::vector<std::string_view> words = SplitAtBlanks(text);
    if (words.size() != 1)
        return {};
    const std::optional<CardCode> card = ParseCard(words[0]);
    return card ? std::vector<CardCode>{*card} : std::vector<CardCode>{};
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
    const std::vector<std::string_view> words = SplitAtBlanks(text);
    for (size_t i = 0; i < words.size() && i < std::size(fields); ++i) {
        const std::optional<int32_t> value = platform::ParseProfileInt(words[i]);
        if (!value)
            return std::nullopt;
        *fields[i] = *value;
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
    std::vector<UndoStep> steps;
    steps.reserve(static_cast<size_t>(*count));
    for (int32_t i = 0; i < *count; ++i) {
        const std::optional<UndoStep> step =
            ParseStep(store.GetPrivateProfileString(section, Key("UNDO_STEP", i), "0 0 0 0 0"));
        if (!step)
            return;
        steps.push_back(*step);
    }
    doc.RestoreHistory(std::move(steps), *index);
}

}  // namespace

void ClearSavedGames(platform::ProfileTransaction& transaction) {
    for (int32_t n = 1; n <= LAST_SAVED_GAME_SECTION; ++n)
        transaction.DeleteSection(GameSection(n));
}

int32_t NextSavedGameSlot(AppRecord& app, platform::ProfileTransaction& transaction) {
    if (app.m_savedGameCount == 0)
        ClearSavedGames(transaction);
    return ++app.m_savedGameCount;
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
        const UndoStep& s = steps[static_cast<size_t>(i)];
        transaction.WriteProfileString(
            section, Key("UNDO_STEP", i),
            std::to_string(s.m_fromPile) + " " + std::to_string(s.m_fromIndex) + " " +
                std::to_string(s.m_toPile) + " " + std::to_string(s.m_toIndex) + " " +
                std::to_string(s.m_auto));
    }
    transaction.WriteProfileInt(section, "GAME_NUMBER", doc.GameNumber());
    WritePlacement(transaction, section, placement);
}

bool SaveUnfinishedGame(platform::ProfileStore& store, AppRecord& app, const SavedGamesGuard& guard,
                        const CCorvaneDoc& doc, const platform::WindowPlacement& placement) {
    if (!guard.m_allReopened)
        return false;
    platform::ProfileTransaction transaction(store);
    SaveGame(transaction, NextSavedGameSlot(app, transaction), doc, placement);
    return transaction.Commit();
}

void RestoreGame(const platform::ProfileStore& store, int32_t n, CCorvaneDoc& doc,
                 platform::WindowPlacement& placement) {
    const std::string section = GameSection(n);
    for (PileId pile = FIRST_HOME; pile < FIRST_WORKSPACE; ++pile)
        doc.RestorePile(pile,
                        ParsePile(store.GetPrivateProfileString(section, Key("HOME", pile), "0")));
    for (PileId pile = FIRST_WORKSPACE; pile < FIRST_COLUMN; ++pile)
        doc.RestorePile(
            pile, ParseWorkspace(store.GetPrivateProfileString(section, Key("MOVE", pile), "0")));
    for (PileId pile = FIRST_COLUMN; pile < PILE_COUNT; ++pile)
        doc.RestorePile(pile,
                        ParsePile(store.GetPrivateProfileString(section, Key("PLAY", pile), "0")));
    RestoreHistory(store, section, doc);
    doc.RestoreGameNumber(ReadNumber(store, section, "GAME_NUMBER").value_or(0));
    ReadPlacement(store, section, placement);
    doc.MarkWonIfComplete();
}

}  // namespace persistence
