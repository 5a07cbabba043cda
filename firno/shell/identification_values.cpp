/*
 * Turns the results of an approximation run and of a Monte-Carlo study into plain text, one entry
 * to a line with its name in front. Both public builders append to one string and share a scheme:
 * modelOrder and searchesDelay decide which coefficients get a line, and the prefix tells the area
 * method (empty) from least squares ("ls."). Nothing is stored between calls.
 */
#include "firno/shell/identification_values.h"

#include <cmath>
#include <cstdio>

namespace firno {

namespace {

std::string line(const std::string& name, double value) {
    return name + " " + valueText(value) + "\n";
}

// The area method computes S1 and S2 for every kind (S3 too, shown for the third order); a
// least-squares model has the coefficients of its order only.
std::string parameterLines(const std::string& prefix, int order, bool delay, double s1, double s2,
                           double s3, double tau) {
    // The empty prefix stands for the area method and keeps S2 for a first-order kind: order 1
    // gives S1 and S2 with "", but only ls.S1 with "ls.".
    const bool areas = prefix.empty();
    std::string text = line(prefix + "S1", s1);
    if (order >= 2 || areas) text += line(prefix + "S2", s2);
    if (order >= 3) text += line(prefix + "S3", s3);
    if (delay) text += line(prefix + "tau", tau);
    return text;
}

std::string bandLine(const std::string& name, const Band& band) {
    // A band without samples gives no line at all rather than zeros, so a reader must find lines
    // by name, not by position.
    if (band.count == 0) return {};
    return "band " + name + " " + valueText(band.p5) + " " + valueText(band.mean) + " " +
           valueText(band.p95) + "\n";
}

std::string bandLines(const std::string& prefix, ModelKind kind, const MethodBands& bands) {
    const int order = modelOrder(kind);
    std::string text = bandLine(prefix + "S1", bands.S1);
    if (order >= 2 || prefix.empty()) text += bandLine(prefix + "S2", bands.S2);
    if (order >= 3) text += bandLine(prefix + "S3", bands.S3);
    if (searchesDelay(kind)) text += bandLine(prefix + "tau", bands.tau);
    return text + prefix + "refused " + std::to_string(bands.refused.size()) + "\n";
}

}  // namespace

std::string valueText(double value) {
    if (!std::isfinite(value)) return "0";  // never the case for a done run's numbers
    // The longest %.17g text has 24 characters (sign, point, 17 digits, e-308), so 40 leaves room
    // for the ending zero.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string approximationValues(const ApproximationRun& run, ModelKind kind,
                                const std::optional<LeastSquaresFit>& fit) {
    const ModelParameters& m = run.state.model;
    const int order = modelOrder(kind);
    const bool delay = searchesDelay(kind);
    std::string text = parameterLines("", order, delay, m.S1, m.S2, m.S3, m.tau);
    text += line("maxerror", run.state.errors.maxAbsError);
    text += std::string("settled ") + (run.outcome.settling.settled ? "yes" : "no") + "\n";
    if (!fit) return text;
    // Only a converged fit goes on to its numbers; the other statuses end the text with their
    // ls.status line.
    switch (fit->status) {
        case FitStatus::Converged: text += "ls.status converged\n"; break;
        case FitStatus::NotConverged: return text + "ls.status notconverged\n";
        case FitStatus::Refused:
        case FitStatus::TooFewOrdinates: return text + "ls.status refused\n";
    }
    const LagModel& f = fit->model;
    text += line("ls.gain", f.gain);
    text += parameterLines("ls.", order, delay, f.S1, f.S2, f.S3, f.tau);
    text += line("ls.rms", fit->rms);
    text += line("area.rms", areaRms(run.state));
    return text;
}

std::string monteCarloValues(const MonteCarloStudy& study) {
    const ModelKind kind = study.request.kind;
    std::string text = "runs " + std::to_string(study.done) + "\n";
    text += bandLines("", kind, study.area);
    if (study.request.leastSquares) text += bandLines("ls.", kind, study.leastSquares);
    return text;
}

}  // namespace firno
