#include "phaseplane/shell/screen_run.h"

#include "phaseplane/kit/text_fit.h"
#include "phaseplane/shell/plot_frame_view.h"
#include "phaseplane/shell/portrait_view.h"
#include "phaseplane/shell/run_results.h"
#include "phaseplane/shell/screen_bars.h"
#include "phaseplane/shell/screen_keys.h"
#include "phaseplane/sim/optimal_run.h"
#include "phaseplane/sim/relay_run.h"
#include "phaseplane/switching/switching_source.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/saved_drawing_state.h"
#include "platform/text/cp866_literal.h"

#include <optional>

namespace phaseplane {
namespace {

using namespace platform::literals;

RunEnd runOptimal(Session& session, const SwitchingSource& source, RunView& view, double& x0,
                  double& y0, EscapeWatch& escape, RunListener& listener) {
    long double x = x0, y = y0;
    const RunEnd end =
        runOptimalSystem(session.plant->plant, source, x, y, view, escape, &listener);
    x0 = double(x);
    y0 = double(y);
    return end;
}

RunEnd runController(Session& session, RunView& view, double& x0, double& y0,
                     RunListener& listener) {
    KeyboardEscape escape(session.pc.keyboard());
    switch (session.controller) {
        case ControllerType::OptimalCurve:
            return runOptimal(session, optimalCurveSwitching(), view, x0, y0, escape, listener);
        case ControllerType::HandLine:
            return runOptimal(session, handLineSwitching(session.handLine), view, x0, y0, escape,
                              listener);
        case ControllerType::Relay: break;
    }
    return runRelaySystem(session.plant->plant, session.relay->relay, x0, y0, view, escape,
                          &listener);
}

// The run of the session's controller type, kept as the last run; the investigation has
// checked that what it needs is there.
RunEnd runSystem(Session& session, RunView& view, double& x0, double& y0) {
    LastRun run;
    run.controller = session.controller;
    run.plant = session.plant->plant;
    if (session.controller == ControllerType::Relay) run.relay = session.relay->relay;
    run.phase = view.phaseFrame().geometry();
    run.time = view.timeFrame().geometry();
    run.end = runController(session, view, x0, y0, run.record);
    run.x0 = x0;
    run.y0 = y0;
    session.lastRun = std::move(run);
    return session.lastRun->end;
}

// Why a run stopped before its time, for the status line; none for the ordinary ends.
std::optional<std::string> stopReason(const RunEnd& end) {
    switch (end.reason) {
        case RunEndReason::Overflow:
        case RunEndReason::Diverged:
            return "Расчет остановлен: траектория уходит в бесконечность. Нажмите клавишу"_cp866;
        case RunEndReason::Stalled:
            // What stopped it fills the line: no room for the key's word.
            return "Расчет остановлен: "_cp866 + stallText(end.stall);
        default: return std::nullopt;
    }
}

// While the finished run waits, the status line tells its keys over the bottom of the
// picture; what it covered comes back when the key has come, so that the run's picture
// stays as the run drew it.
class KeysHint {
public:
    // A run that ended held on a line says so first, in green: not a failure, and not the
    // red of a stopped run.
    KeysHint(platform::Pc& pc, const std::string& text, bool sliding)
        : g_(pc.graphics()),
          top_(g_.maxY() - g_.maxY() / 24),
          under_(g_.getImage(0, top_, g_.maxX(), g_.maxY())) {
        status_ = drawStatusLine(pc, text);
        if (!sliding) return;
        status_->colors[entry::background] = 2;
        status_->colors[entry::text] = 15;
        status_->Draw();
    }
    ~KeysHint() { g_.putImage(0, top_, under_, platform::PutOperation::Copy); }
    KeysHint(const KeysHint&) = delete;
    KeysHint& operator=(const KeysHint&) = delete;

    // The key whose name a left click on the line hit ("F2-...": F2; "Enter-...": Enter).
    std::optional<platform::KeyEvent> keyAt(const platform::InputEvent& event) const {
        if (!event.isMouse()) return std::nullopt;
        const platform::MouseEvent& mouse = event.mouse;
        if (mouse.kind != platform::MouseEvent::Kind::Down ||
            mouse.button != platform::mouse::Left || mouse.y < top_) {
            return std::nullopt;
        }
        const platform::SavedDrawingState drawing(g_);
        selectFont(g_, status_->font, status_->fontSize);
        const std::string& text = status_->text;
        const int start = status_->x1 + 10;
        const struct {
            const char* name;
            platform::KeyEvent key;
        } names[] = {{"F1-", {0, platform::scan::F1}},
                     {"F2-", {0, platform::scan::F2}},
                     {"F3-", {0, platform::scan::F3}},
                     {"Enter-", {platform::keys::Enter, 0x1C}}};
        for (const auto& n : names) {
            const std::size_t from = text.find(n.name);
            if (from == std::string::npos) continue;
            const std::size_t to = std::min(text.find(' ', from), text.size());
            const int left = start + g_.textWidth(text.substr(0, from));
            const int right = start + g_.textWidth(text.substr(0, to));
            if (mouse.x >= left && mouse.x < right) return n.key;
        }
        return std::nullopt;
    }

private:
    platform::Graphics& g_;
    int top_;
    platform::Image under_;
    std::unique_ptr<StatusLine> status_;
};

// The world point of a left click inside the phase frame.
std::optional<std::pair<double, double>> clickedPoint(const platform::InputEvent& event,
                                                      const PlotFrame& phase) {
    if (!event.isMouse()) return std::nullopt;
    const platform::MouseEvent& mouse = event.mouse;
    if (mouse.kind != platform::MouseEvent::Kind::Down || mouse.button != platform::mouse::Left) {
        return std::nullopt;
    }
    // A click outside the frame is ignored, since it has no point on the phase plane.
    if (!phase.inside(mouse.x, mouse.y)) return std::nullopt;
    // Pixel rows grow downwards while y grows upwards, hence the reversed difference for y. With
    // the origin at (320, 240) and 16 pixels per unit, a click at (400, 160) gives x = 80 / 16 = 5
    // and y = 80 / 16 = 5.
    return std::pair{(mouse.x - phase.originX) / phase.xScale,
                     (phase.originY - mouse.y) / phase.yScale};
}

}  // namespace

void runOnScreen(Session& session, double& x0, double& y0) {
    platform::Pc& pc = session.pc;
    PlotFramesView screen(pc.graphics(), session.frames.phase, session.frames.time);
    PortraitView portrait(screen);
    RunEnd end = runSystem(session, screen, x0, y0);
    // The theory, once asked for, stays over the labels that each turn draws again.
    bool theory = false;
    for (;;) {
        if (end.reason == RunEndReason::Escape) return;
        session.frames.phase.RedrawLabels();
        session.frames.time.RedrawLabels();
        if (theory) drawTheory(pc, *session.lastRun);
        if (const auto reason = stopReason(end)) {
            const auto status = drawStatusLine(pc, *reason);
            status->colors[entry::background] = 4;
            status->colors[entry::text] = 15;
            status->Draw();
        }
        std::optional<KeysHint> hint;
        if (!stopReason(end)) {
            hint.emplace(pc, waitingHint(*session.lastRun), end.sliding);
        }
        platform::InputEvent event = pc.keyboard().readEvent();
        if (hint) {
            if (const std::optional<platform::KeyEvent> key = hint->keyAt(event)) {
                event = platform::InputEvent{};
                event.key = *key;
            }
        }
        hint.reset();
        if (event.isKey() && handleProgramKey(pc, event.key)) continue;
        if (event.isKey() && event.key.isExtended(platform::scan::F2)) {
            showSwitchingTable(pc, *session.lastRun);
            continue;
        }
        if (event.isKey() && event.key.isExtended(platform::scan::F3)) {
            theory = true;
            continue;
        }
        if (event.isKey()) return;
        if (const auto point = clickedPoint(event, session.frames.phase)) {
            x0 = point->first;
            y0 = point->second;
            end = runSystem(session, portrait, x0, y0);
            theory = false;
        }
    }
}

}  // namespace phaseplane
