#pragma once
// What is shown of the last run after it: the table of its switchings (a text screen that
// pages and writes events.txt beside the program) and the theory over its picture (the
// measured cycle, the describing function's cycles drawn over the phase frame with a small
// Nyquist panel, or a hand-built line's score).

#include "phaseplane/shell/last_run.h"
#include "platform/machine/pc.h"
#include "platform/text/outcome.h"

#include <filesystem>
#include <string>
#include <vector>

namespace phaseplane {

inline constexpr const char* eventsFileName = "events.txt";

// The table's heading and rows (CP866, one line each, at most 79 characters): a row for
// every switching, the sliding segments' starts and ends, and the end of the run.
std::vector<std::string> switchingTable(const LastRun& run);

// The table written whole into the file, CP866 with CR LF.
platform::Outcome saveSwitchingTable(const LastRun& run, const std::filesystem::path& file);

// The text screen of the table: PgUp/PgDn page, F2 writes events.txt beside the program,
// Esc or Enter goes back; the graphics picture comes back as it was.
void showSwitchingTable(platform::Pc& pc, const LastRun& run);

// The lines that tell what the run did against the theory (CP866): the cycle measured and
// predicted with their difference, or the hand-built line's score.
std::vector<std::string> theoryLines(const LastRun& run);

// What stopped a stalled run (CP866, at most 58 characters), after "Расчет остановлен: ": the
// plant's time constant or the control's time of a rate pixel, whichever is shorter, beside
// the time pixel when it lies more than a hundred times below it; else the work spent.
std::string stallText(const RunStall& stall);

// The status line while the finished run waits: its keys, or for a relay run that settled into
// a cycle the cycle with the keys of the table and the theory.
std::string waitingHint(const LastRun& run);

// Over the run's picture: the predicted cycles, the Nyquist panel (relay runs) and the
// theory lines in a box.
void drawTheory(platform::Pc& pc, const LastRun& run);

}  // namespace phaseplane
