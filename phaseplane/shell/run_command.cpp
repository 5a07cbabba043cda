/*
 * Carries out one run described on the command line, without a student at the keyboard, and writes
 * its events and results as lines of text. The arguments become Options, the description becomes a
 * RunRequest, and a machine with no keys is built to hold the plot frames. The run reports to
 * Lines, which prints events as they come and also keeps them as a RunRecord for the cycle
 * measurement or the score. With --png the run draws into the real frames and the picture is saved
 * at the end; otherwise it works on a view that has only their geometry.
 */
#include "phaseplane/shell/run_command.h"

#include "phaseplane/shell/plot_frame_view.h"
#include "phaseplane/shell/program_frames.h"
#include "phaseplane/shell/run_command_request.h"
#include "phaseplane/shell/run_results.h"
#include "phaseplane/sim/optimal_run.h"
#include "phaseplane/sim/pixel_pen.h"
#include "phaseplane/sim/relay_run.h"
#include "phaseplane/switching/switching_source.h"
#include "phaseplane/theory/describing_function.h"
#include "phaseplane/theory/hand_line_score.h"
#include "phaseplane/theory/limit_cycle.h"
#include "phaseplane/theory/run_record.h"
#include "platform/console/console.h"
#include "platform/graphics/graphics.h"
#include "platform/host/shot.h"
#include "platform/keyboard/keyboard.h"
#include "platform/machine/backend.h"
#include "platform/machine/pc.h"
#include "platform/machine/program_exit.h"
#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"

#include <cmath>
#include <optional>
#include <string>

namespace phaseplane {
namespace {

using namespace platform::literals;

// Exit codes: 2 when the arguments or the description cannot be used, 1 when the picture cannot be
// written, 0 otherwise.
constexpr int badArguments = 2;
constexpr int pictureFailed = 1;

const char* const usage =
    "использование: phaseplane --run \"plant=1..8 T1= T2= tau= K= control=relay|optimal|line "
    "relay=1..7 a= b= line=x1,y1;x2,y2;... x0= y0= T= X= Y= describing=0|1\" [--trace] [--png "
    "ФАЙЛ]\n";

// The views point into the caller's arguments, which must live as long as the Options.
struct Options {
    std::string_view description;
    bool trace = false;
    std::optional<std::string_view> png;
};

// The first argument is taken as the description whatever it holds. Each option may come once, in
// either order; a repeated or unknown one gives no Options, and the caller prints the usage.
std::optional<Options> readOptions(std::span<const std::string_view> args) {
    if (args.empty()) return std::nullopt;
    Options options;
    options.description = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--trace" && !options.trace) {
            options.trace = true;
        } else if (args[i] == "--png" && !options.png && i + 1 < args.size()) {
            // Steps over the file name so the loop does not read it as an option. The name is not
            // examined: after "--png --trace" the file is called "--trace" and tracing stays off.
            options.png = args[++i];
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// A PC with a graphics screen and no keyboard: the run is told of no key.
class NoKeys final : public platform::Backend {
public:
    // No key can ever come, so a wait would have no end; the program is left with code 3 instead.
    platform::KeyEvent waitKey() override { throw platform::ProgramExit{3}; }
    bool keyWaiting() override { return false; }
    // Delays take no time and the clock stands still, so the run neither waits nor depends on the
    // time of day.
    void delay(int) override {}
    void beep(int, int) override {}
    platform::DateTime now() override { return {}; }
    long long elapsedMilliseconds() override { return 0; }
};

class NoEscape final : public EscapeWatch {
public:
    bool escapePressed() override { return false; }
};

// Finite numbers in 17 significant digits; the run kept for what follows it.
class Lines final : public RunRecord {
public:
    // The precision is set on the caller's stream and stays set after the run.
    Lines(std::ostream& out, bool trace) : out_(out), trace_(trace) { out_.precision(17); }

    void evaluated(long double t, long double x, long double y) override {
        // Points are printed only when tracing and are not handed to RunRecord here, unlike
        // switchings and slides.
        if (trace_) write("point", {t, x, y});
    }
    // The first four columns as they always were; then the output before, the line crossed
    // (its kind and number), the time since the previous switching and when it was found.
    void switching(const SwitchEvent& e) override {
        // The base class has to get the event too, since the cycle measurement and the score work
        // from the record after the run.
        RunRecord::switching(e);
        // The line is built in three pieces: the numbers without a line end, the name of the
        // crossed line, then the rest. The empty head of the last piece adds nothing, because
        // write puts a blank before each value.
        write("switch", {e.t, e.x, e.y, (long double)e.after, (long double)e.before}, false);
        out_ << ' ' << lineText(e.line.kind);
        write("", {e.line.c, e.t - previous_, e.detected});
        // Must follow the output, which still needs the earlier time. Switchings at 1.5 and 4
        // print intervals of 1.5 and 2.5, the first counted from 0.
        previous_ = e.t;
    }
    void sliding(bool starts, long double t, long double x, long double y) override {
        RunRecord::sliding(starts, t, x, y);
        write(starts ? "slide" : "leave", {t, x, y});
    }
    void cycle(const MeasuredCycle& c) { write("cycle", {c.A, c.period}); }
    void predicted(const std::vector<PredictedCycle>& cycles) {
        if (cycles.empty()) out_ << "predicted none\n";
        for (const PredictedCycle& c : cycles) {
            // The line is left open for the word on stability that ends it.
            write("predicted", {c.A, c.period()}, false);
            out_ << (c.stable ? " stable\n" : " unstable\n");
        }
    }
    // No score is printed as "none", so a reader of the output still finds a score line for a
    // hand-built line.
    void score(const std::optional<LineScore>& s) {
        if (!s) {
            out_ << "score none\n";
            return;
        }
        write("score", {s->lineTime, s->optimalTime, s->penalty, (long double)s->switchings,
                        (long double)s->slides});
    }
    // A stalled run says after its numbers what stopped it, as the status line does.
    void ended(const RunEnd& end) {
        write(std::string("end ") + reasonText(end.reason), {end.t, end.x, end.y}, false);
        if (end.reason == RunEndReason::Stalled) {
            // The message is put together in CP866, like the texts on the screen, and turned into
            // UTF-8 for the stream.
            out_ << ' '
                 << platform::cp866ToUtf8("расчет остановлен: "_cp866 + stallText(end.stall));
        }
        out_ << '\n';
    }

private:
    static const char* reasonText(RunEndReason reason) {
        switch (reason) {
            case RunEndReason::Time: return "time";
            case RunEndReason::Origin: return "origin";
            case RunEndReason::Overflow: return "overflow";
            case RunEndReason::Diverged: return "diverged";
            case RunEndReason::Escape: return "escape";
            case RunEndReason::Stalled: return "stalled";
        }
        return "";
    }
    static const char* lineText(CrossedLine::Kind kind) {
        switch (kind) {
            case CrossedLine::Kind::Abscissa: return "x";
            case CrossedLine::Kind::Lead: return "lead";
            case CrossedLine::Kind::Curve: return "curve";
        }
        return "";
    }
    // Writes the head, then each value after a blank. With endLine false the caller adds more to
    // the line and ends it.
    void write(const std::string& head, std::initializer_list<long double> values,
               bool endLine = true) {
        out_ << head;
        // copysign keeps the direction: minus infinity is written as about -1.798e308. The output
        // thus holds plain numbers and no "inf" or "nan".
        for (long double v : values) {
            // Beyond the range of double the value is written as that limit.
            out_ << ' ' << (std::isfinite(v) ? v : std::copysign(1.7976931348623157e308L, v));
        }
        if (endLine) out_ << '\n';
    }

    std::ostream& out_;
    bool trace_;
    long double previous_ = 0;  // time of the last switching
};

// The time plot shows X upwards, so its y range comes from request.X, not request.Y. The ranges
// are symmetrical about 0 except that of time, whose lower end is left as it was. Rescale comes
// last, once the limits of both frames are in place.
void setRanges(ProgramFrames& frames, const RunRequest& request) {
    frames.time.xMax = request.T;
    frames.time.yMin = -request.X;
    frames.time.yMax = request.X;
    frames.phase.xMin = -request.X;
    frames.phase.xMax = request.X;
    frames.phase.yMin = -request.Y;
    frames.phase.yMax = request.Y;
    frames.phase.Rescale();
    frames.time.Rescale();
}

// The run, then what it and the theory tell of it, then how it ended.
void runRequest(const RunRequest& request, RunView& view, Lines& lines) {
    NoEscape noEscape;
    if (request.control == ControllerType::Relay) {
        const FrameGeometry phase = view.phaseFrame().geometry();
        const RunEnd end = runRelaySystem(request.plant, request.relay, request.x0, request.y0,
                                          view, noEscape, &lines);
        // The measurement reads what the run left in lines, so it can only follow the run. It also
        // takes the phase frame's geometry, and with no cycle found nothing is printed.
        if (const std::optional<MeasuredCycle> c = measureCycle(lines, request.plant, phase)) {
            lines.cycle(*c);
        }
        if (request.describing) lines.predicted(predictCycles(request.plant, request.relay));
        lines.ended(end);
        return;
    }
    long double x0 = request.x0, y0 = request.y0;
    // The relay case has returned by now; a hand-built line brings its own switching source and
    // any other type uses the optimal curve.
    const SwitchingSource source = request.control == ControllerType::HandLine
                                       ? handLineSwitching(request.line)
                                       : optimalCurveSwitching();
    const FrameGeometry phase = view.phaseFrame().geometry();
    const FrameGeometry time = view.timeFrame().geometry();
    const RunEnd end = runOptimalSystem(request.plant, source, x0, y0, view, noEscape, &lines);
    // The score sets the line's time against the optimal time, so it is asked for only with a
    // hand-built line. It needs the run's end and record, and the same start point and frame
    // geometries.
    if (request.control == ControllerType::HandLine) {
        lines.score(scoreHandLine(request.plant, x0, y0, end, lines, phase, time));
    }
    lines.ended(end);
}

}  // namespace

int runRunCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    const std::optional<Options> options = readOptions(args);
    if (!options) {
        err << usage;
        return badArguments;
    }
    const platform::Result<RunRequest> request = readRunRequest(options->description);
    if (!request.ok()) {
        // The request's message is in CP866 and is converted for the error stream.
        err << platform::cp866ToUtf8(request.message()) << '\n';
        return badArguments;
    }

    // The machine is put together from its parts: each object refers to ones declared before it,
    // so this order also has them destroyed after whatever uses them.
    platform::Display display;
    platform::Graphics graphics(display);
    graphics.start(platform::VideoMode::Graphics640x480x16);
    NoKeys backend;
    platform::Console console(display.text(), backend);
    platform::Keyboard keyboard(backend);
    platform::Pc pc(backend, display, graphics, console, keyboard);
    ProgramFrames frames(pc);
    // The ranges must be set before the geometries are read below, or the view without a picture
    // would keep the scale of the default ranges.
    setRanges(frames, request.value());

    Lines lines(out, options->trace);
    PlotFramesView drawn(graphics, frames.phase, frames.time);
    PixelPenView headless(drawn.phaseFrame().geometry(), drawn.timeFrame().geometry());
    // Both views are built from the same frames, so the run meets the same geometry with or
    // without a picture. The cast gives the two unrelated view classes a common type for the
    // conditional.
    RunView& view = options->png ? static_cast<RunView&>(drawn) : headless;
    runRequest(request.value(), view, lines);

    if (options->png) {
        // As the screen shows a finished run: the labels over the curves.
        frames.phase.RedrawLabels();
        frames.time.RedrawLabels();
        const platform::Outcome written =
            platform::writePng(display.render(), std::string(*options->png));
        // The run's lines have already gone to out by now; a failed picture changes only the exit
        // code and the error text.
        if (!written.ok()) {
            err << written.message() << '\n';
            return pictureFailed;
        }
    }
    return 0;
}

}  // namespace phaseplane
