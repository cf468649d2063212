/*
 * Changes the pictures first and the settings record after, so a refused choice leaves both as
 * they were.
 */
#include "view/CardChoices.h"

DeckChoice ApplyDeckSize(int size, CardImageSet& images, AppRecord& record, int screenWidth) {
    // A width of exactly 800 passes; 799 is refused.
    if (size == 1 && screenWidth < LARGE_DECK_MIN_SCREEN_WIDTH)
        return DeckChoice::ScreenTooNarrow;
    images.LoadDeck(size);
    record.m_deckSize = size;
    return DeckChoice::Changed;
}

bool ApplyCardBack(int back, CardImageSet& images, AppRecord& record) {
    if (!images.SetCardBack(back))
        return false;
    record.m_cardBack = back;
    return true;
}
