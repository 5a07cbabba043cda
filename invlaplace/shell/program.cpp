/*
 * Sets up a run and turns the way it ends into an exit status. The arguments choose the screen,
 * the screen chooses the colours read from the setup file, and both go into the session that the
 * rest of the program shares.
 */
#include "invlaplace/shell/program.h"

#include "invlaplace/screen/dump_keys.h"
#include "invlaplace/screen/help_viewer.h"
#include "invlaplace/screen/program_end.h"
#include "invlaplace/shell/exit_routine.h"
#include "invlaplace/shell/hidden_mode.h"
#include "invlaplace/shell/main_loop.h"
#include "invlaplace/shell/start_up.h"
#include "platform/graphics/graphics.h"
#include "platform/text/cp866.h"
#include "platform/text/program_directory.h"

namespace invlaplace {

ProgramFiles defaultProgramFiles() {
    ProgramFiles files;
    files.setup = "setup.dat";
    files.help = helpFileFor(platform::programPath("invlaplace"));
    files.dumps = ".";
    return files;
}

int runInvlaplace(platform::Pc& pc, const std::vector<std::string>& args, const ProgramFiles& files,
                  std::ostream& out, std::ostream& err) {
    // Comes first, so this call neither reads nor creates setup.dat and never starts the graphics.
    if (isHiddenModeCall(args)) {
        tellVersion(out);
        return 0;
    }
    ScreenGeometry geometry = screenFor(args);
    // Loaded before the graphics start, so a refusal can go to err as ordinary text.
    const platform::Result<Settings> setup = loadSetup(files.setup, geometry.twoColour);
    if (!setup.ok()) {
        err << platform::cp866ToUtf8(setup.message()) << '\n';
        return 1;
    }
    pc.graphics().start(geometry.twoColour ? platform::VideoMode::Graphics640x200x2
                                           : platform::VideoMode::Graphics640x350x16);
    Session session(pc, geometry, setup.value(), files);
    ScreenDumper dumper;  // one page counter for the whole run
    // The actions hold session and dumper by reference and must not be called after this function
    // returns.
    session.keys().setActions({
        [&session] { showHelp(session); },
        [&session, &dumper](DumpKind kind) { dumpOnRequest(session, kind, dumper); },
    });
    // runMainLoop never returns normally, so the status comes from a handler. Other exceptions
    // pass through without the exit routine.
    try {
        drawFrame(session);
        if (session.settings().showTitle) showTitle(session);
        runMainLoop(session);
    } catch (const ProgramEnd&) {
        runExitRoutine(session, std::nullopt);
        return 0;
    } catch (const RunTimeError& error) {
        runExitRoutine(session, error.number);
        return error.number;
    }
}

}  // namespace invlaplace
