#pragma once

#include <QString>

// Writes `games` generated games into the log at path (made when missing), in one
// transaction: one every few hours back from now, won about three times in five with the
// moves, undos and time a player takes, a few still open. The same seed gives the same log.
bool FillGameLog(const QString& path, int games, unsigned seed = 1);
