// corvane_fill_game_log PATH COUNT [SEED]: a log of generated games, for benchmarks and
// pictures of the Statistics window.
#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>

#include "bench/statistics/GameLogFill.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PATH COUNT [SEED]\n", argv[0]);
        return 2;
    }
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;
    return FillGameLog(QString::fromLocal8Bit(argv[1]), std::atoi(argv[2]), seed) ? 0 : 1;
}
