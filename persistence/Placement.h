#pragma once

#include <string_view>

#include "platform/core/WindowPlacement.h"

namespace platform {
class ProfileStore;
class ProfileTransaction;
}  // namespace platform

// A window placement in the profile: nine keys per placement, VIEW_STATE (default 1),
// MINIMIZED_X, MINIMIZED_Y (-1), MAXIMIZED_X, MAXIMIZED_Y (-4), WIN_TOP, WIN_LEFT (10),
// WIN_BOTTOM (470), WIN_RIGHT (630). The main window's placement and each saved game's use
// these plain keys; the one for new game windows uses the same keys with a "CHILD_" prefix
// in "GENERAL". The record's length and flags are never stored.
//
// The writers only record into a transaction; the caller commits it, so one moment of the
// program is one write of the file:
//
//     platform::ProfileTransaction t(store);
//     persistence::WriteChildPlacement(t, placement);
//     t.Commit();
namespace persistence {

// Sets the record to zero with its length, then reads the plain keys of the section.
void ReadPlacement(const platform::ProfileStore& store, std::string_view section,
                   platform::WindowPlacement& record);
void WritePlacement(platform::ProfileTransaction& transaction, std::string_view section,
                    const platform::WindowPlacement& record);

// The placement for new game windows: the CHILD_ keys of "GENERAL".
void ReadChildPlacement(const platform::ProfileStore& store, platform::WindowPlacement& record);
void WriteChildPlacement(platform::ProfileTransaction& transaction,
                         const platform::WindowPlacement& record);

// True when "GENERAL" holds any key of the main window's placement or of the one for new
// game windows; a profile without any is a first start.
bool HasStoredPlacement(const platform::ProfileStore& store);
// True when "GENERAL" holds any of the CHILD_ keys.
bool HasStoredChildPlacement(const platform::ProfileStore& store);

// One moment each: the placement written and committed at once, as the main window does when
// it closes and a game window after a confirmed abort. False when the file was not written.
bool StorePlacement(platform::ProfileStore& store, std::string_view section,
                    const platform::WindowPlacement& record);
bool StoreChildPlacement(platform::ProfileStore& store, const platform::WindowPlacement& record);

}  // namespace persistence
