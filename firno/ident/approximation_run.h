#pragma once
// One approximation of the current series by a model of the area method, and for the models
// with a delay the search of the delay with the smallest maximum error. It returns the numbers
// its protocol section and graph files show (firno/report/approximation_steps.h,
// result_graphs.h).

#include <string>

#include "firno/ident/delay_search.h"
#include "firno/ident/model_kind.h"
#include "firno/ident/settling.h"
#include "firno/ident/third_order_parameters.h"
#include "firno/lab/lab_state.h"

namespace firno {

struct ResultFileNames {
    std::string computedGraph;  // the system's bytes (firno/lab/file_names.h)
    std::string errorGraph;     // the system's bytes
};

// programDirectory + "Results.grf" and "Mistakes.grf", the presets of the names dialog.
ResultFileNames defaultResultFileNames();

enum class ApproximationStatus {
    Done,          // the settling check tells whether the record had settled
    NoData,        // nothing written
    Unusable,      // the series is out of range or cannot be standardised; nothing written
    Inadmissible,  // the areas do not give a model, or its numbers overflow: the protocol section
                   // ends after the areas; no graph file written
};

// Which check found an unusable series.
enum class UnusableSeries {
    OutOfRange,       // an ordinate outside the lab's range: rangeFault says which
    EqualEnds,        // the last ordinate equals the first
    SmallRise,        // the last ordinate differs too little from the first
    AreasNotNumbers,  // S1, S2, S3 overflow
};

// What the run found; the texts for the message box and standard error are made from it by the
// shell (firno/shell/approximation_messages.h).
struct ApproximationVerdict {
    ApproximationStatus status = ApproximationStatus::NoData;
    UnusableSeries unusable = UnusableSeries::OutOfRange;  // when Unusable
    std::string rangeFault;  // when OutOfRange: the lab's reason (CP866)
    int order = 0;           // the model's, when Inadmissible
    // When done with its text: whether the record had settled. When it had not, the shell puts
    // the settling section after the run's (its own closing line after the approximation's).
    SettlingCheck settling;
};

// A model and how it fits the standardised series.
struct ModelFit {
    ModelParameters parameters;
    ErrorStatistics statistics;
    Ordinates computedOrdinates{};
    Ordinates approximationErrors{};
};

// The model of the state and its fit as they stand.
ModelFit modelFitOf(const LabState& state);

// One run computed, nothing written yet.
struct ApproximationRun {
    ApproximationVerdict outcome;
    ModelKind kind = ModelKind::SecondOrder;
    // The state after the run; the caller's state when the series is refused. Of an inadmissible
    // model it holds the standardised ordinates and the areas.
    LabState state;
    // When done: the model as computed from the roots, before the delay search (tau = 0), and
    // which solution of the cubic gave its roots (third order).
    ModelFit undelayed;
    CubicCase cubic = CubicCase::ThreeReal;
    DelaySearchEnd delaySearch = DelaySearchEnd::BestDelayKept;  // kinds that search the delay
};

// Every number of the section and the graphs is finite: a result that would overflow is refused
// as inadmissible. A done run's state records `files` as the names of its graph files.
ApproximationRun computeApproximation(const LabState& state, ModelKind kind,
                                      const ResultFileNames& files);

// The same run without the settling check, the names of its graph files left empty. For the
// studies that repeat the identification.
ApproximationRun identifyByAreas(const LabState& state, ModelKind kind);

}  // namespace firno
