/*
 * Passes the viewer as a callback that finishes before showInTextMode returns, so capturing pc by
 * reference holds.
 */
#include "phaseplane/shell/show_help.h"

#include "phaseplane/shell/help_viewer.h"
#include "phaseplane/shell/text_mode_aside.h"
#include "platform/text/cp866_literal.h"

namespace phaseplane {

using namespace platform::literals;

void showHelp(platform::Pc& pc) {
    showInTextMode(pc, [&] { viewText(pc.console(), pc.keyboard(), "Помощь"_cp866, "MAIN.HLP"); });
}

}  // namespace phaseplane
