/*
 * Looks a menu command up in the deck-size and card-back tables and acts on the value found there.
 * The same lookup recognises a command, runs it and decides its check mark, so a number in neither
 * table gives false throughout.
 */
#include "view/CardCommands.h"

#include "platform/MessageBox.h"

namespace {

// The table is taken by reference because the returned pointer points into it; null means no entry
// matches.
template <size_t N>
const CardCommand* Find(const std::array<CardCommand, N>& commands, int command) {
    for (const CardCommand& entry : commands)
        if (entry.command == command)
            return &entry;
    return nullptr;
}

}  // namespace

bool IsCardCommand(int command) {
    return Find(DECK_SIZE_COMMANDS, command) || Find(CARD_BACK_COMMANDS, command);
}

bool RunCardCommand(int command, CardImageSet& images, AppRecord& record, int screenWidth) {
    if (const CardCommand* size = Find(DECK_SIZE_COMMANDS, command)) {
        if (size->value == 1 && screenWidth < LARGE_DECK_MIN_SCREEN_WIDTH) {
            platform::ShowMessageBox(
                "Sorry, You must have a display size of 800x600 or larger to use this feature");
            return false;
        }
        // A failed load leaves the set empty; the setting still follows the choice.
        images.LoadDeck(size->value);
        record.m_deckSize = size->value;
        return true;
    }
    if (const CardCommand* back = Find(CARD_BACK_COMMANDS, command)) {
        // The setting follows only a loaded back, so picture and record stay in step on failure.
        if (!images.SetCardBack(back->value))
            return false;
        record.m_cardBack = back->value;
        return true;
    }
    return false;
}

bool IsCardCommandChecked(int command, const AppRecord& record) {
    if (const CardCommand* size = Find(DECK_SIZE_COMMANDS, command))
        return record.m_deckSize == size->value;
    // With m_cardBack at 5, command 32783 is checked and the other backs are not.
    if (const CardCommand* back = Find(CARD_BACK_COMMANDS, command))
        return record.m_cardBack == back->value;
    return false;
}
