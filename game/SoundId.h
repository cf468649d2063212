#pragma once

// The six game sounds, by their resource numbers.
enum class SoundId : int {
    UndoMove = 1,
    RedoMove = 2,
    NewDeal = 3,
    AutoPlayMove = 4,
    PickUp = 5,
    Drop = 6,
};
