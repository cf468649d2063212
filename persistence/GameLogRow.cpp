/*
 * Puts an outcome into fixed English words; Open, like a number outside the enumeration, leaves
 * the switch and reads "still open".
 */
#include "persistence/GameLogRow.h"

namespace persistence {

const char* OutcomeName(GameOutcome outcome) {
    switch (outcome) {
        case GameOutcome::Won:
            return "won";
        case GameOutcome::LostByAbort:
            return "lost by abort";
        case GameOutcome::LostByClosing:
            return "lost by closing";
        case GameOutcome::Open:
            break;
    }
    return "still open";
}

}  // namespace persistence
