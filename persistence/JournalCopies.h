#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "persistence/Journal.h"

namespace persistence {

// The copies of the open games that the last journal was made of, kept so that a journal
// copies only the games whose history changed since: after a move, one game of the ten.
// Used on the window's thread; the copies themselves are never changed, so the journal's
// thread may record them while the games play on.
class JournalCopies {
  public:
    // The game's history changed (a deal, a move, an undo, a restore): its next journal
    // takes a new copy. A game made since the last journal always does.
    void Changed(const CCorvaneDoc& doc) { m_copies.erase(&doc); }

    struct Source {
        const CCorvaneDoc* doc = nullptr;
        platform::WindowPlacement placement;
        std::string logKey;
    };
    // The games of one journal, in order; the copies of games not among them are let go.
    std::vector<JournalGame> Take(const std::vector<Source>& games);

  private:
    std::unordered_map<const CCorvaneDoc*, std::shared_ptr<const CCorvaneDoc>> m_copies;
};

}  // namespace persistence
