#include "phaseplane/shell/screen_run.h"

namespace phaseplane {

void runOnScreen(Session& session, double& x0, double& y0) {
    (void)session;
    (void)x0;
    (void)y0;
}

}  // namespace phaseplane
