// The deal: a game number always gives the same table.
#include "game/CCorvaneDoc.h"

#include <utility>

#include "game/DealRandom.h"
#include "game/GameHost.h"

namespace {

constexpr int DECK_SIZE = 52;
constexpr int DEALT_TO_COLUMNS = 50;
constexpr int SWAPS = 1000;

std::string TitleOf(int32_t gameNumber) {
    return "Game #" + std::to_string(gameNumber);
}

}  // namespace

bool CCorvaneDoc::OnNewDocument() {
    if (m_host.SoundOn())
        m_host.PlayGameSound(SoundId::NewDeal, false);
    int32_t gameNumber = m_host.RequestedGameNumber();
    if (gameNumber == 0) {
        DealRandom random;
        random.Seed(m_host.CurrentTime());
        gameNumber = random.Next();
    }
    Deal(gameNumber);
    m_host.OnGameMoment(*this, GameMoment::Dealt);
    return true;
}

void CCorvaneDoc::Deal(int32_t gameNumber) {
    ResetTable();
    m_undoList.clear();
    m_undoCount = 0;
    m_undoIndex = 0;
    m_host.HistoryChanged(*this);

    // Ace to King of Hearts, then Diamonds, Clubs and Spades.
    std::array<CardCode, DECK_SIZE> deck;
    for (int b = 0; b < DECK_SIZE; ++b) {
        const int rank = (b + 1) % 13;
        deck[b] = MakeCard(b / 13 + 1, rank == 0 ? KING : rank);
    }

    m_gameNumber = gameNumber;
    DealRandom random;
    random.Seed(static_cast<uint32_t>(gameNumber));
    SetTitle(TitleOf(gameNumber));

    // Next() is never negative: the unsigned remainder is the same and cheaper.
    const auto draw = [&random] { return static_cast<unsigned>(random.Next()) % DECK_SIZE; };
    for (int swap = 0; swap < SWAPS; ++swap) {
        const unsigned i = draw();
        unsigned j = draw();
        while (j == i)
            j = draw();
        std::swap(deck[i], deck[j]);
    }

    for (int i = 0; i < DEALT_TO_COLUMNS; ++i)
        Append(FIRST_COLUMN + i % COLUMN_COUNT, deck[i]);
    m_workspace[5 - FIRST_WORKSPACE] = deck[50];
    m_workspace[6 - FIRST_WORKSPACE] = deck[51];
}

void CCorvaneDoc::RestoreGameNumber(int32_t gameNumber) {
    m_gameNumber = gameNumber;
    SetTitle(TitleOf(gameNumber));
}
