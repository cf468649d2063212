/*
 * Lists the games of one journal, reusing the copy of each game unchanged since the last and
 * copying the others. The copies used become the new set; a dropped one lives on while a journal
 * still being written shares it.
 */
#include "persistence/JournalCopies.h"

namespace persistence {

std::vector<JournalGame> JournalCopies::Take(const std::vector<Source>& games) {
    std::vector<JournalGame> journal;
    journal.reserve(games.size());
    std::unordered_map<const CCorvaneDoc*, std::shared_ptr<const CCorvaneDoc>> kept;
    for (const Source& game : games) {
        const auto copy = m_copies.find(game.doc);
        if (copy != m_copies.end())
            journal.push_back({copy->second.get(), game.placement, game.logKey, copy->second});
        else
            journal.push_back(CopyForJournal(*game.doc, game.placement, game.logKey));
        kept.emplace(game.doc, journal.back().copy);
    }
    m_copies = std::move(kept);
    return journal;
}

}  // namespace persistence
