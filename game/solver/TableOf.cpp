// Tables from the game: a game's current table, and a deal by its number.
#include "game/CCorvaneDoc.h"
#include "game/GameHost.h"
#include "game/solver/Solver.h"

namespace solver {

namespace {

// A host with auto-play on and nothing else: the deal needs no window, sound or profile.
class DealingHost : public GameHost {
  public:
    explicit DealingHost(int32_t gameNumber) : m_gameNumber(gameNumber) {}
    int32_t RequestedGameNumber() const override { return m_gameNumber; }
    bool SoundOn() const override { return false; }
    bool AutoPlayOn() const override { return true; }
    uint32_t CurrentTime() const override { return 0; }
    void PlayGameSound(SoundId, bool) override {}
    void RecordWin() override {}
    void RecordLoss() override {}
    bool ConfirmAbort() override { return true; }
    bool GetFramePlacement(const CCorvaneDoc&, platform::WindowPlacement&) override {
        return false;
    }
    void WriteChildPlacement(const platform::WindowPlacement&) override {}
    void SaveUnfinishedGame(const CCorvaneDoc&, const platform::WindowPlacement&) override {}
    void DestroyGame(CCorvaneDoc&) override {}

  private:
    int32_t m_gameNumber;
};

}  // namespace

Table TableOf(const CCorvaneDoc& doc) {
    Table table;
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        for (int i = 0; i < doc.PileCount(pile); ++i)
            table.piles[pile].push_back(IsWorkspace(pile) ? doc.TopCard(pile)
                                                          : doc.CardAt(pile, i));
    }
    return table;
}

Table DealtTable(int32_t gameNumber) {
    DealingHost host(gameNumber);
    CCorvaneDoc doc(host);
    doc.OnNewDocument();
    doc.AutoPlay(nullptr, {});
    return TableOf(doc);
}

}  // namespace solver
