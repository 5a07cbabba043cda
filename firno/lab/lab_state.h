#pragma once
// The one state of the lab program: the series, the results of the last approximation, the
// flags and the remembered file names. Every lab action reads and writes it.

#include <array>
#include <cstddef>
#include <string>

namespace firno {

inline constexpr int maxOrdinates = 100;
// Room for the indices 0..100; only 0..N-1 carry the series.
inline constexpr std::size_t ordinateSlots = maxOrdinates + 1;

using Ordinates = std::array<double, ordinateSlots>;

// Areas, delay and roots of the model (OM = 0: real roots; OM != 0: rootA ± j·OM).
struct ModelParameters {
    double S1 = 0, S2 = 0, S3 = 0;
    double tau = 0;
    double rootA = 0, rootB = 0, rootC = 0, OM = 0;
    double DK2 = 0;
    double P = 0, Q = 0, DK3 = 0;
    int signQ = 0;
    double R = 0, U = 0, V = 0, phi = 0;
};

struct ErrorStatistics {
    double meanError = 0;
    double errorDeviation = 0;
    double maxAbsError = 0;
    double bestMaxError = 0;  // during the delay search
};

struct LabState {
    // The series.
    int ordinateCount = 0;
    double sampleInterval = 0;
    std::string ordinateCountText;
    std::string sampleIntervalText;
    std::array<std::string, ordinateSlots> ordinateTexts;
    Ordinates sourceOrdinates{};
    Ordinates ordinates{};
    Ordinates workOrdinates{};

    // The last approximation.
    Ordinates standardOrdinates{};
    Ordinates computedOrdinates{};
    Ordinates approximationErrors{};
    ModelParameters model;
    ErrorStatistics errors;

    // Time constants of the last modelling.
    int T1 = 0, T2 = 0, T3 = 0;

    bool dataReady = false;
    bool protocolRestart = true;
    bool protocolStarted = false;

    // The system's bytes of the names, as the dialogs return them (firno/lab/file_names.h).
    std::string protocolFileName;
    std::string dataFileName;
    std::string experimentalGraphFileName;
    std::string computedGraphFileName;
    std::string errorGraphFileName;
};

}  // namespace firno
