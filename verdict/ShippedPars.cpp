/*
 * Reads the built-in CSV of pars into an array indexed by game number, then answers lookups from
 * it. Each entry is one signed byte, with zero and minus one set aside as marks beside the real
 * pars. If the resource cannot be opened, every lookup returns nothing.
 */
#include "verdict/ShippedPars.h"

#include <vector>

#include <QFile>

namespace {

constexpr int32_t DEALS = 32768;
constexpr int8_t UNWINNABLE = 0;
constexpr int8_t MISSING = -1;

// By game number: the par, UNWINNABLE, or MISSING for a line the file lacks or spoils.
std::vector<int8_t> Load() {
    std::vector<int8_t> pars(DEALS, MISSING);
    QFile file(QStringLiteral(":/solver/pars-0-32767.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return pars;
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The first line names the columns "game,par".
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype comma = line.indexOf(',');
        bool numberOk = false;
        const int game = line.left(comma).toInt(&numberOk);
        if (comma < 0 || !numberOk || game < 0 || game >= DEALS)
            continue;
        const QByteArray par = line.mid(comma + 1);
        bool parOk = false;
        const int value = par.toInt(&parOk);
        // An empty par field marks a deal that cannot be won: "5," stores 0 and "5,42" stores 42,
        // while "5,200" does not fit the byte and leaves the entry MISSING.
        if (par.isEmpty())
            pars[static_cast<size_t>(game)] = UNWINNABLE;
        else if (parOk && value > 0 && value < 128)
            pars[static_cast<size_t>(game)] = static_cast<int8_t>(value);
    }
    return pars;
}

}  // namespace

std::optional<ShippedPar> ShippedParOf(int32_t gameNumber) {
    // Loaded once, by the first caller; the language makes other threads calling meanwhile wait
    // until it is filled.
    static const std::vector<int8_t> pars = Load();
    if (gameNumber < 0 || gameNumber >= DEALS)
        return std::nullopt;
    const int8_t par = pars[static_cast<size_t>(gameNumber)];
    if (par == MISSING)
        return std::nullopt;
    return ShippedPar{par != UNWINNABLE, par};
}
