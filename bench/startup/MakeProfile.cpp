// Writes a profile with saved games to reopen, as a player who left games unfinished would
// have it: each game is dealt and played with random legal moves (auto-play on), and the
// section holds its table, its whole history and its window placement.
//
//   corvane_startup_profile FILE DECK_SIZE [GAMES [STEPS]]

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "game/CCorvaneDoc.h"
#include "game/PileId.h"
#include "game/UndoStep.h"
#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"

namespace {

std::string PileText(const CCorvaneDoc& doc, PileId pile) {
    std::string text = std::to_string(doc.PileCount(pile)) + " ";
    for (int i = 0; i < doc.PileCount(pile); ++i)
        text += std::to_string(doc.CardAt(pile, i)) + " ";
    return text;
}

void WritePlacement(std::ostream& out, int left, int top, int width, int height) {
    out << "VIEW_STATE=1\nMINIMIZED_X=-1\nMINIMIZED_Y=-1\nMAXIMIZED_X=-4\nMAXIMIZED_Y=-4\n"
        << "WIN_TOP=" << top << "\nWIN_LEFT=" << left << "\nWIN_BOTTOM=" << top + height
        << "\nWIN_RIGHT=" << left + width << "\n";
}

// The game exactly `steps` steps into its history, every step applied.
void WriteGame(std::ostream& out, int slot, const CCorvaneDoc& doc) {
    out << "[GAME" << slot << "]\n";
    for (PileId pile = FIRST_HOME; pile < FIRST_WORKSPACE; ++pile)
        out << "HOME" << pile << "=" << PileText(doc, pile) << "\n";
    for (PileId pile = FIRST_WORKSPACE; pile < FIRST_COLUMN; ++pile)
        out << "MOVE" << pile << "=" << doc.CardAt(pile, 0) << "\n";
    for (PileId pile = FIRST_COLUMN; pile < PILE_COUNT; ++pile)
        out << "PLAY" << pile << "=" << PileText(doc, pile) << "\n";
    out << "UNDO_INDEX=" << doc.UndoIndex() << "\nUNDO_COUNT=" << doc.UndoCount() << "\n";
    for (int i = 0; i < doc.UndoCount(); ++i) {
        const UndoStep& s = doc.UndoList()[i];
        out << "UNDO_STEP" << i << "=" << s.m_fromPile << " " << s.m_fromIndex << " " << s.m_toPile
            << " " << s.m_toIndex << " " << s.m_auto << "\n";
    }
    out << "GAME_NUMBER=" << doc.GameNumber() << "\n";
    // Cascaded inside the main window's client area.
    WritePlacement(out, 16 * (slot - 1), 16 * (slot - 1), 560, 400);
    out << "\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " FILE DECK_SIZE [GAMES [STEPS]]\n";
        return 2;
    }
    const int deckSize = std::atoi(argv[2]);
    const int games = argc > 3 ? std::atoi(argv[3]) : 10;
    const int steps = argc > 4 ? std::atoi(argv[4]) : 150;

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    if (!out) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    out << "[GENERAL]\nAUTOPLAY=1\nAUTOPLAYANIM=1\nAUTOCLOSEACTION=1\nSOUND=1\n"
        << "GAMES_WON=0\nGAMES_LOST=0\nGAMES_IN_PROGRESS=" << games << "\n"
        << "CUR_STREAK=0\nWIN_STREAK=0\nLOSS_STREAK=0\nCARD_BACK=0\nDECK_SIZE=" << deckSize << "\n";
    WritePlacement(out, 10, 10, 620, 460);
    out << "CHILD_VIEW_STATE=1\nCHILD_WIN_TOP=10\nCHILD_WIN_LEFT=10\nCHILD_WIN_BOTTOM=470\n"
        << "CHILD_WIN_RIGHT=630\n\n";

    FakeGameHost host;
    host.record.m_sound = 0;
    std::mt19937 random(20240601);
    int32_t gameNumber = 1;
    for (int slot = 1; slot <= games; ++slot) {
        // A random history may run past `steps` (auto-play adds several steps at once) or
        // stall: replay exactly its first `steps` steps into a fresh deal of the same game.
        std::vector<UndoStep> history;
        while (history.size() < static_cast<size_t>(steps)) {
            CCorvaneDoc played(host);
            played.Deal(gameNumber++);
            if (PlayRandomly(played, steps, random))
                history.assign(played.UndoList().begin(), played.UndoList().begin() + steps);
        }
        CCorvaneDoc doc(host);
        doc.Deal(gameNumber - 1);
        for (const UndoStep& step : history)
            doc.PlayMove(step);
        WriteGame(out, slot, doc);
    }
    return out.good() ? 0 : 1;
}
