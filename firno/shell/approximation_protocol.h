#pragma once
// The approximation's protocol section whole (its header, the run's steps, the settling section
// when the record had not settled) and the run of the lab action that writes it.

#include <ostream>
#include <string>
#include <vector>

#include "firno/ident/approximation_run.h"
#include "firno/lab/lab_state.h"
#include "platform/text/whole_file.h"

namespace firno {

// The section of `run`, computed on `state` with the graph files `names`: empty when the
// series was refused.
std::string approximationSection(const LabState& state, const ResultFileNames& names,
                                 const ApproximationRun& run);

// The whole run: the protocol section goes to `protocol` (nothing of it when the run is refused),
// the graph files named `names`, which the state records and the protocol quotes, are added to
// `files` (empty when the model is inadmissible, so that no view shows an earlier model as this
// one's), the files the action writes with its protocol (ProtocolSession::files). When the names
// dialog is left with "Выход", the caller passes the presets, so that the protocol names the
// files that are written. The state keeps the last computed model.
ApproximationVerdict runApproximation(LabState& state, ModelKind kind, const ResultFileNames& names,
                                      std::ostream& protocol,
                                      std::vector<platform::FileContent>& files);

}  // namespace firno
