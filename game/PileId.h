#pragma once

// Piles 0-3 are the homes, 4-7 the workspaces, 8-17 the columns from left to right.
using PileId = int;

constexpr PileId FIRST_HOME = 0;
constexpr PileId FIRST_WORKSPACE = 4;
constexpr PileId FIRST_COLUMN = 8;
constexpr PileId PILE_COUNT = 18;
constexpr int HOME_COUNT = 4;
constexpr int WORKSPACE_COUNT = 4;
constexpr int COLUMN_COUNT = 10;

constexpr bool IsHome(PileId pile) {
    return pile >= FIRST_HOME && pile < FIRST_WORKSPACE;
}
constexpr bool IsWorkspace(PileId pile) {
    return pile >= FIRST_WORKSPACE && pile < FIRST_COLUMN;
}
constexpr bool IsColumn(PileId pile) {
    return pile >= FIRST_COLUMN && pile < PILE_COUNT;
}
constexpr bool IsPile(PileId pile) {
    return pile >= 0 && pile < PILE_COUNT;
}
