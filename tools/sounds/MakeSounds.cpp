// Writes the six game sounds as 8-bit mono PCM WAVE files: make_sounds <folder>.
// Everything is synthesised here from a fixed seed, so a rerun gives the same bytes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Samples = std::vector<double>;  // -1 .. 1

constexpr double TWO_PI = 2.0 * std::numbers::pi;
// Loud enough to hear over a quiet room, far below full scale.
constexpr double PEAK = 0.32;

// A small deterministic noise source; the C library's generator differs between systems.
class Noise {
  public:
    explicit Noise(uint32_t seed) : m_state(seed) {}
    double Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<double>(m_state >> 8) / 8388608.0 - 1.0;
    }

  private:
    uint32_t m_state;
};

// Chamberlin state-variable filter; gives the band-pass and low-pass outputs.
class Filter {
  public:
    Filter(int rate) : m_rate(rate) {}
    void Run(double input, double cutoff, double damping) {
        const double f = 2.0 * std::sin(std::numbers::pi * std::min(cutoff, m_rate / 6.0) / m_rate);
        m_low += f * m_band;
        const double high = input - m_low - damping * m_band;
        m_band += f * high;
    }
    double Band() const { return m_band; }
    double Low() const { return m_low; }

  private:
    int m_rate;
    double m_low = 0.0;
    double m_band = 0.0;
};

double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Scales to the common peak and fades both ends so nothing clicks.
void Finish(Samples& samples, int rate, double fadeIn, double fadeOut) {
    double peak = 0.0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    const double scale = peak > 0.0 ? PEAK / peak : 0.0;
    const auto in = static_cast<size_t>(fadeIn * rate);
    const auto out = static_cast<size_t>(fadeOut * rate);
    for (size_t i = 0; i < samples.size(); ++i) {
        double gain = scale;
        if (i < in)
            gain *= Smooth(static_cast<double>(i) / in);
        const size_t fromEnd = samples.size() - 1 - i;
        if (fromEnd < out)
            gain *= Smooth(static_cast<double>(fromEnd) / out);
        samples[i] *= gain;
    }
}

Samples Make(int rate, double seconds, const std::function<double(double)>& at) {
    Samples samples(static_cast<size_t>(std::lround(rate * seconds)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = at(static_cast<double>(i) / rate);
    return samples;
}

// A card slid across the cloth: band-passed noise swelling and fading while its pitch
// glides; down for undo, up for redo.
Samples Slide(int rate, double seconds, double fromHz, double toHz, uint32_t seed) {
    Noise noise(seed);
    Filter filter(rate);
    Samples samples = Make(rate, seconds, [&](double t) {
        const double x = t / seconds;
        const double cutoff = fromHz * std::pow(toHz / fromHz, x);
        filter.Run(noise.Next(), cutoff, 0.9);
        const double swell = std::sin(std::numbers::pi * std::pow(x, 0.7));
        return filter.Band() * swell * swell;
    });
    Finish(samples, rate, 0.01, 0.05);
    return samples;
}

// One flap of a card edge: a short bright burst that dies away at once.
double Flap(double since, double brightness, Noise& noise) {
    if (since < 0.0 || since > 0.02)
        return 0.0;
    return noise.Next() * std::exp(-since * 260.0) * brightness;
}

// A riffle: some forty flaps, quick in the middle and slower at both ends, then a soft
// knock as the halves settle.
Samples Riffle(int rate, double seconds) {
    Noise noise(7);
    Noise jitter(11);
    std::vector<std::pair<double, double>> flaps;  // time, strength
    double t = 0.04;
    while (t < seconds - 0.16) {
        const double x = (t - 0.04) / (seconds - 0.2);
        flaps.emplace_back(t, 0.6 + 0.4 * jitter.Next());
        t += 0.012 + 0.02 * std::pow(2.0 * x - 1.0, 2.0) + 0.003 * jitter.Next();
    }
    const double knock = seconds - 0.13;
    Filter filter(rate);
    Samples samples = Make(rate, seconds, [&](double time) {
        double v = 0.0;
        for (const auto& [at, strength] : flaps)
            v += Flap(time - at, strength, noise);
        filter.Run(v, 2600.0, 1.2);
        double out = filter.Band() + 0.3 * v;
        const double since = time - knock;
        if (since >= 0.0)
            out += 0.5 * std::sin(TWO_PI * 140.0 * since) * std::exp(-since * 40.0);
        return out;
    });
    Finish(samples, rate, 0.005, 0.06);
    return samples;
}

// A light chime: two bell partials and a faint inharmonic shimmer.
Samples Chime(int rate, double seconds) {
    Samples samples = Make(rate, seconds, [&](double t) {
        const double attack = Smooth(t / 0.004);
        return attack * (std::sin(TWO_PI * 1318.5 * t) * std::exp(-t * 9.0) +
                         0.45 * std::sin(TWO_PI * 1975.5 * t) * std::exp(-t * 13.0) +
                         0.12 * std::sin(TWO_PI * 3637.0 * t) * std::exp(-t * 30.0));
    });
    Finish(samples, rate, 0.002, 0.08);
    return samples;
}

// A short click as the card leaves the table, with a breath of lift after it.
Samples Click(int rate, double seconds) {
    Noise noise(23);
    Filter filter(rate);
    Samples samples = Make(rate, seconds, [&](double t) {
        filter.Run(noise.Next(), 1800.0 + 1400.0 * t / seconds, 1.0);
        const double click = std::exp(-t * 260.0);
        const double lift =
            0.1 * std::sin(std::numbers::pi * std::min(1.0, t / 0.25)) * std::exp(-t * 6.0);
        return filter.Band() * (click + lift);
    });
    Finish(samples, rate, 0.001, 0.05);
    return samples;
}

// A tap as the card lands: a low knock with a little paper in it.
Samples Tap(int rate, double seconds) {
    Noise noise(31);
    Filter filter(rate);
    Samples samples = Make(rate, seconds, [&](double t) {
        filter.Run(noise.Next(), 900.0, 1.4);
        return std::sin(TWO_PI * 190.0 * t) * std::exp(-t * 45.0) +
               0.5 * filter.Low() * std::exp(-t * 90.0);
    });
    Finish(samples, rate, 0.001, 0.04);
    return samples;
}

void Put16(std::string& out, uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void Put32(std::string& out, uint32_t value) {
    Put16(out, static_cast<uint16_t>(value & 0xFFFF));
    Put16(out, static_cast<uint16_t>(value >> 16));
}

bool WriteWave(const std::string& path, int rate, const Samples& samples) {
    std::string data;
    for (double s : samples)
        data += static_cast<char>(std::clamp<long>(std::lround(128.0 + 127.0 * s), 1, 255));
    std::string file = "RIFF";
    Put32(file, static_cast<uint32_t>(36 + data.size() + data.size() % 2));
    file += "WAVEfmt ";
    Put32(file, 16);
    Put16(file, 1);  // PCM
    Put16(file, 1);  // mono
    Put32(file, static_cast<uint32_t>(rate));
    Put32(file, static_cast<uint32_t>(rate));  // bytes per second
    Put16(file, 1);                            // bytes per sample frame
    Put16(file, 8);
    file += "data";
    Put32(file, static_cast<uint32_t>(data.size()));
    file += data;
    if (data.size() % 2)
        file += '\x80';  // chunks are padded to an even length
    std::ofstream stream(path, std::ios::binary);
    stream.write(file.data(), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(stream);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    struct Sound {
        int number;
        int rate;
        Samples samples;
    };
    const Sound sounds[] = {
        {1, 11000, Slide(11000, 0.69, 2400.0, 700.0, 3)},  // UndoMove
        {2, 11000, Slide(11000, 0.69, 700.0, 2400.0, 5)},  // RedoMove
        {3, 11025, Riffle(11025, 0.93)},                   // NewDeal
        {4, 22000, Chime(22000, 0.35)},                    // AutoPlayMove
        {5, 11025, Click(11025, 0.37)},                    // PickUp
        {6, 11025, Tap(11025, 0.17)},                      // Drop
    };
    for (const Sound& sound : sounds) {
        const std::string path = folder + "/" + std::to_string(sound.number) + ".wav";
        if (!WriteWave(path, sound.rate, sound.samples)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
