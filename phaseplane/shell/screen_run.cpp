#include "phaseplane/shell/screen_run.h"

#include "phaseplane/shell/plot_frame_view.h"
#include "phaseplane/shell/portrait_view.h"
#include "phaseplane/shell/screen_bars.h"
#include "phaseplane/shell/screen_keys.h"
#include "phaseplane/sim/optimal_run.h"
#include "phaseplane/sim/relay_run.h"
#include "phaseplane/switching/switching_source.h"
#include "platform/text/cp866_literal.h"

#include <optional>

namespace phaseplane {
namespace {

using namespace platform::literals;

RunEnd runOptimal(Session& session, const SwitchingSource& source, RunView& view, double& x0,
                  double& y0, EscapeWatch& escape) {
    long double x = x0, y = y0;
    const RunEnd end = runOptimalSystem(session.plant->plant, source, x, y, view, escape);
    x0 = double(x);
    y0 = double(y);
    return end;
}

// The run of the session's controller type; the investigation has checked that what it
// needs is there.
RunEnd runSystem(Session& session, RunView& view, double& x0, double& y0) {
    KeyboardEscape escape(session.pc.keyboard());
    switch (session.controller) {
        case ControllerType::OptimalCurve:
            return runOptimal(session, optimalCurveSwitching(), view, x0, y0, escape);
        case ControllerType::HandLine:
            return runOptimal(session, handLineSwitching(session.handLine), view, x0, y0, escape);
        case ControllerType::Relay: break;
    }
    return runRelaySystem(session.plant->plant, session.relay->relay, x0, y0, view, escape);
}

// Why a run stopped before its time, for the status line; none for the ordinary ends.
std::optional<std::string_view> stopReason(RunEndReason reason) {
    switch (reason) {
        case RunEndReason::Overflow:
        case RunEndReason::Diverged:
            return "Расчет остановлен: траектория уходит в бесконечность. Нажмите клавишу"_cp866;
        case RunEndReason::Stalled:
            return "Расчет остановлен: переключения не удается найти. Нажмите клавишу"_cp866;
        default: return std::nullopt;
    }
}

// The world point of a left click inside the phase frame.
std::optional<std::pair<double, double>> clickedPoint(const platform::InputEvent& event,
                                                      const PlotFrame& phase) {
    if (!event.isMouse()) return std::nullopt;
    const platform::MouseEvent& mouse = event.mouse;
    if (mouse.kind != platform::MouseEvent::Kind::Down || mouse.button != platform::mouse::Left) {
        return std::nullopt;
    }
    if (!phase.inside(mouse.x, mouse.y)) return std::nullopt;
    return std::pair{(mouse.x - phase.originX) / phase.xScale,
                     (phase.originY - mouse.y) / phase.yScale};
}

}  // namespace

void runOnScreen(Session& session, double& x0, double& y0) {
    platform::Pc& pc = session.pc;
    PlotFramesView screen(pc.graphics(), session.frames.phase, session.frames.time);
    PortraitView portrait(screen);
    RunEnd end = runSystem(session, screen, x0, y0);
    for (;;) {
        if (end.reason == RunEndReason::Escape) return;
        session.frames.phase.RedrawLabels();
        session.frames.time.RedrawLabels();
        if (const auto reason = stopReason(end.reason)) {
            const auto status = drawStatusLine(pc, std::string(*reason));
            status->colors[entry::background] = 4;
            status->colors[entry::text] = 15;
            status->Draw();
        } else if (end.sliding) {
            // Not a failure: the relay holds the point on its line.
            drawStatusLine(pc, "Скользящий режим. Нажмите клавишу"_cp866);
        }
        const platform::InputEvent event = pc.keyboard().readEvent();
        if (event.isKey() && handleProgramKey(pc, event.key)) continue;
        if (event.isKey()) return;
        if (const auto point = clickedPoint(event, session.frames.phase)) {
            x0 = point->first;
            y0 = point->second;
            end = runSystem(session, portrait, x0, y0);
        }
    }
}

}  // namespace phaseplane
