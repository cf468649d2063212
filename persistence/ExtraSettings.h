#pragma once

#include <cstdint>
#include <string>

namespace platform {
class ProfileStore;
}

namespace persistence {

// The settings of the features beyond the basic game; they live in a section of their own,
// "EXTRAS", so the other sections keep exactly the keys they always had.
constexpr const char* EXTRAS_SECTION = "EXTRAS";

struct ExtraSettings {
    int32_t m_showVerdict = 1;   // SHOW_VERDICT: the solver's pane in the status bar
    int32_t m_winnableOnly = 0;  // WINNABLE_ONLY: New Game deals only proven winnable deals
    int32_t m_fourColour = 0;    // FOUR_COLOUR: Diamonds blue, Clubs green
    int32_t m_warnLosing = 0;    // WARN_LOSING_MOVES: a drop that would lose is refused once
    int32_t m_fitCards = 0;      // FIT_CARDS: each game window sizes its cards to fit it
    std::string m_cardTheme;     // CARD_THEME: the card theme's file; empty for the built-in one

    bool operator==(const ExtraSettings&) const = default;
};

// Every key of "EXTRAS", each with its default when absent or not a number.
ExtraSettings ReadExtraSettings(const platform::ProfileStore& store);

// Writes "EXTRAS" in one transaction, as the exit does beside the other settings. A player
// who never changed one of these settings gets no "EXTRAS" section: the file stays as the
// basic game writes it. Once the section exists, every key is written, but for the keys
// added since (WARN_LOSING_MOVES), each written once it has been set. False when the file
// could not be written.
bool WriteExtraSettings(platform::ProfileStore& store, const ExtraSettings& extras);

}  // namespace persistence
