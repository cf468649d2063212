#pragma once

#include <cstddef>
#include <cstdint>

#include <QString>

// A folder for the profiles one fuzz process writes, removed when the process ends. It lies
// in memory (/dev/shm) when the machine has one: every commit syncs its file to disk.
const QString& FuzzWorkDir();

// Replaces the file with exactly these bytes.
void WriteFuzzFile(const QString& path, const uint8_t* data, size_t size);
