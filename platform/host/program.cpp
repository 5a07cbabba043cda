/*
 * Takes a program from its command line to its exit status. The options choose between a window
 * and a key script; either way a host is made and runOnHost builds the machine around it and calls
 * the body. Whatever can be refused (options, script, window) is refused before the body starts,
 * with a message and status 2. Each outcome comes back as a return value, so the status can be
 * announced in one place at the end.
 */
#include "platform/host/program.h"

#include "platform/graphics/graphics.h"
#include "platform/host/host_options.h"
#include "platform/host/host_window.h"
#include "platform/host/key_script.h"
#include "platform/host/program_messages.h"
#include "platform/host/script_host.h"
#include "platform/host/window_host.h"
#include "platform/text/whole_file.h"

#include <sys/stat.h>

#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

namespace platform {

namespace {

constexpr int badStartStatus = 2;
constexpr int failureStatus = 1;

// The script's text, or why the file cannot be read.
Result<std::string> readKeyScript(const std::string& file) {
    // Standard input is read to its end here, before the program starts.
    if (file == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
    // A script may come through a pipe the user named (a shell's <(...)): read it as it comes.
    struct stat status {};
    // When stat fails, the file goes on to readWholeFile, whose outcome carries the error for the
    // message.
    if (::stat(file.c_str(), &status) == 0 && S_ISFIFO(status.st_mode)) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    return readWholeFile(file);
}

// The machine's parts live only for this call, so they are gone before the backend and the
// display, which the caller owns.
int runOnHost(Backend& backend, Display& display, const ProgramBody& body,
              const std::vector<std::string>& args, const std::string& name) {
    try {
        Graphics graphics(display);
        Console console(display.text(), backend);
        Keyboard keyboard(backend);
        Pc pc(backend, display, graphics, console, keyboard);
        return body(pc, args);
    } catch (const ProgramExit& exit) {
        return exit.status;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return failureStatus;
    }
}

int runScript(std::string_view scriptText, const std::filesystem::path& shotsFolder, bool visible,
              const ProgramBody& body, const std::vector<std::string>& args,
              const std::string& name) {
    // The script is parsed before a window opens, so a bad one ends the run without showing
    // anything.
    Result<std::vector<ScriptStep>> steps = parseKeyScript(scriptText);
    if (!steps.ok()) {
        std::cerr << name << ": " << steps.message() << '\n';
        return badStartStatus;
    }
    // The display is declared before the window and the host, so it is destroyed after both of
    // them.
    Display display;
    std::unique_ptr<HostWindow> window;
    if (visible) {
        Result<std::unique_ptr<HostWindow>> opened = openHostWindow(display, name);
        if (!opened.ok()) {
            std::cerr << name
                      << ": cannot open a window to play the key script in: " << opened.message()
                      << '\n';
            return badStartStatus;
        }
        window = std::move(opened).value();
    }
    // Without a visible window the pointer is null and the host plays the script unseen. The
    // window stays owned here and outlives the host.
    ScriptHost host(std::move(steps).value(), display, shotsFolder, window.get(), name);
    return runOnHost(host, display, body, args, name);
}

int runInWindow(const ProgramBody& body, const std::vector<std::string>& args,
                const std::string& name) {
    Display display;
    Result<std::unique_ptr<HostWindow>> window = openHostWindow(display, name);
    if (!window.ok()) {
        std::cerr << name << ": needs a display or a key script (--keys FILE): " << window.message()
                  << '\n';
        return badStartStatus;
    }
    WindowHost host(*window.value());
    return runOnHost(host, display, body, args, name);
}

}  // namespace

namespace {

int runProgramWithOptions(int argc, char** argv, const ProgramUsage& usage, ProgramBody body) {
    const std::string name = programName(argc, argv);
    // With argc 3 the range is argv + 1 to argv + 3. With argc 0 both ends are argv, which gives
    // an empty list rather than a step past the array.
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + std::max(argc, 1));
    const Result<HostOptions> parsed = parseHostOptions(args);
    if (!parsed.ok()) {
        std::cerr << name << ": " << parsed.message() << " (" << name << " --help tells more)\n";
        return badStartStatus;
    }
    const HostOptions& options = parsed.value();
    // Help comes before any script is read or window opened.
    if (options.help) {
        writeUsage(std::cout, name, usage);
        return 0;
    }
    if (!options.keysFile) return runInWindow(body, options.programArgs, name);
    const auto script = readKeyScript(*options.keysFile);
    if (!script.ok()) {
        std::cerr << name << ": cannot read the key script " << *options.keysFile << ": "
                  << std::strerror(script.outcome().systemError()) << '\n';
        return badStartStatus;
    }
    return runScript(script.value(), options.shotsFolder, options.window, body, options.programArgs,
                     name);
}

}  // namespace

int runProgram(int argc, char** argv, const ProgramUsage& usage, ProgramBody body) {
    // The end is told on each normal return, after help and refused options too.
    const int status = runProgramWithOptions(argc, argv, usage, std::move(body));
    tellProgramEnded(status);
    return status;
}

int runProgram(int argc, char** argv, ProgramBody body) {
    return runProgram(argc, argv, ProgramUsage{}, std::move(body));
}

}  // namespace platform
