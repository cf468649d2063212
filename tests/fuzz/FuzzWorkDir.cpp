/*
 * Gives the fuzz targets a folder and a way to put raw bytes into it. The first call makes the
 * folder and later calls return the same path. A folder that cannot be made, or an open or write
 * that reports failure, aborts the process.
 */
#include "tests/fuzz/FuzzWorkDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

QString TemporaryBase() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
}

}  // namespace

const QString& FuzzWorkDir() {
    static const QTemporaryDir dir(TemporaryBase() + QStringLiteral("/corvane-fuzz-XXXXXX"));
    static const QString path = dir.path();
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder for the fuzz profiles\n");
        std::abort();
    }
    return path;
}

void WriteFuzzFile(const QString& path, const uint8_t* data, size_t size) {
    QFile file(path);
    // A write that takes fewer bytes than given counts as failed too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
}
