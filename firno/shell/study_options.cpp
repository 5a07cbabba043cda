/*
 * Turns the batch options into a checked StudyOptions and then runs the studies they ask for on a
 * finished approximation. Parsing collects the Monte-Carlo values in a local request, which
 * reaches the result only after the options have been checked against each other. Running yields
 * two texts, the protocol sections and the NAME VALUE lines, and leaves printing to the caller.
 */
#include "firno/shell/study_options.h"

#include <cmath>
#include <sstream>

#include "firno/ident/least_squares.h"
#include "firno/report/least_squares_section.h"
#include "firno/report/monte_carlo_section.h"
#include "firno/shell/identification_values.h"
#include "platform/text/quoted_word.h"
#include "platform/text/whole_number.h"

namespace firno {

namespace {

// The whole text must be one finite number: in "0.5x" the reading stops before the x, so eof is
// not reached and the text is refused. The classic locale keeps the point as decimal sign whatever
// the global locale is.
std::optional<double> realNumber(std::string_view text) {
    const std::string copy(text);
    std::istringstream in(copy);
    in.imbue(std::locale::classic());
    double value = 0;
    if (!(in >> value) || !in.eof() || !std::isfinite(value)) return std::nullopt;
    return value;
}

platform::Outcome bad(const std::string& what, std::string_view text) {
    return platform::Outcome::failure(what + ", not " + platform::quotedWord(text));
}

}  // namespace

platform::Result<StudyOptions> parseStudyOptions(std::span<const std::string_view> args) {
    StudyOptions options;
    MonteCarloRequest request;
    bool monteCarlo = false, noise = false, seed = false, autoregression = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view option = args[i];
        // Tells whether `count` values follow the option. A last "--seed" without its value fails
        // this and falls through to the "unknown or incomplete" branch.
        const auto needs = [&](std::size_t count) { return i + count < args.size(); };
        if (option == "--values") {
            options.values = true;
        } else if (option == "--least-squares") {
            options.leastSquares = true;
        } else if (option == "--monte-carlo" && needs(1)) {
            // Each ++i steps onto a value, so the loop does not read it as an option and args[i]
            // in the message is the refused text. An option given twice keeps its last value.
            const std::optional<long long> runs = platform::readWholeNumber(args[++i]);
            if (!runs || *runs < 1 || *runs > maxMonteCarloRuns) {
                return bad("the number of runs must be 1.." + std::to_string(maxMonteCarloRuns),
                           args[i]);
            }
            request.runs = static_cast<int>(*runs);
            monteCarlo = true;
        } else if (option == "--noise" && needs(2)) {
            const std::optional<long long> kind = platform::readWholeNumber(args[++i]);
            if (!kind || *kind < 0 || *kind > 2) {
                return bad(
                    "the noise kind must be 0 (additive white), 1 (multiplicative white) "
                    "or 2 (autoregressive)",
                    args[i]);
            }
            const std::optional<double> variance = realNumber(args[++i]);
            if (!variance || *variance < 0) {
                return bad("the noise variance must be a number of at least 0", args[i]);
            }
            // The cast relies on the check of 0..2 above and on NoiseKind numbering its kinds as
            // the message lists them.
            request.noise.kind = static_cast<NoiseKind>(*kind);
            request.noise.variance = *variance;
            noise = true;
        } else if (option == "--autoregression" && needs(1)) {
            const std::optional<double> a = realNumber(args[++i]);
            if (!a || !(std::abs(*a) < 1)) {
                // |a| >= 1 grows without limit instead of a stationary noise.
                return bad("the autoregression coefficient must be a number above -1 and below 1",
                           args[i]);
            }
            request.noise.autoregression = *a;
            autoregression = true;
        } else if (option == "--seed" && needs(1)) {
            const std::optional<long long> value = platform::readWholeNumber(args[++i]);
            if (!value || *value < 0 || *value > 4294967295LL) {
                return bad("the seed must be a whole number 0..4294967295", args[i]);
            }
            request.seed = static_cast<std::uint32_t>(*value);
            seed = true;
        } else {
            return platform::Outcome::failure("unknown or incomplete option " +
                                              platform::quotedWord(option));
        }
    }
    // Checked after the loop, so the options may come in any order. A noise without runs, runs
    // without a noise, and a seed or coefficient without runs are refused.
    if (monteCarlo != noise || ((seed || autoregression) && !monteCarlo)) {
        return platform::Outcome::failure(
            "--monte-carlo, --noise, --seed and --autoregression go together (--seed and "
            "--autoregression may be left out)");
    }
    if (monteCarlo) {
        // Copied only now because --least-squares may stand after --monte-carlo on the command
        // line.
        request.leastSquares = options.leastSquares;
        options.monteCarlo = request;
    }
    return options;
}

// The fit works on the state inside `run`, the Monte-Carlo study on the loaded series `state`.
// Sections are appended in a fixed order, least squares first, whatever the order of the options.
StudyTexts runStudies(const ApproximationRun& run, const LabState& state, ModelKind kind,
                      const StudyOptions& options) {
    StudyTexts results;
    std::optional<LeastSquaresFit> fit;
    std::ostringstream sections;
    if (options.leastSquares) {
        fit = fitLeastSquares(run.state, kind);
        writeLeastSquaresSection(sections, run.state, kind, *fit);
    }
    // This assignment must follow the fit, whose values it takes (none when not asked for), and
    // precede the Monte-Carlo lines, which are appended to it.
    if (options.values) results.values = approximationValues(run, kind, fit);
    if (options.monteCarlo) {
        // A copy is changed because the options are const: the parser does not know the model
        // kind, so it is filled in here before the run.
        MonteCarloRequest request = *options.monteCarlo;
        request.kind = kind;
        const MonteCarloStudy study = runMonteCarlo(state, request);
        writeMonteCarloSection(sections, state, study);
        if (options.values) results.values += monteCarloValues(study);
    }
    results.sections = sections.str();
    return results;
}

}  // namespace firno
