#pragma once

#include <span>

namespace persistence {

// The log's schema as it grew: step i takes a file of version i to version i + 1, its
// statements separated by ';'. There are GameLogDatabase::SCHEMA_VERSION steps.
std::span<const char* const> GameLogMigrations();

}  // namespace persistence
