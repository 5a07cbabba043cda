// A sweep of time-optimal runs over every plant kind and the field ranges of T1, T2, K, the
// frame ranges and the start point, each parameter at an end of its range half of the time and
// log-uniform inside it otherwise. Every run goes through the batch mode as a user would give
// it; the sweep reports the CPU time per run and how the runs ended, and lists the runs that
// took more than the limit, ended stalled or overflowed, or diverged from a start that the
// control can hold (a check from the plant's modes alone), each as the command that repeats it.
//   build/bench/phaseplane_sweep [--runs N] [--seed S] [--jobs J] [--slow SECONDS] [--tau]
//                                [--relay]
// --relay sweeps relay runs of the seven kinds in place of time-optimal ones.
// Runs are spread over J processes (default 4). A start outside the region the control can
// bring back diverges whatever the control does.
#include "phaseplane/shell/run_command.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Options {
    int runs = 2000;
    unsigned seed = 1;
    int jobs = 4;
    double slow = 1;
    bool tau = false;    // also delays
    bool relay = false;  // relay control in place of the time-optimal one
};

struct Result {
    double cpu = 0;
    std::string reason;
    double t = 0, x = 0, y = 0;
    int switchings = 0;
    std::string description;
};

std::string text(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

// One value of [low, high] (low > 0): an end half of the time, else log-uniform.
double pick(std::mt19937& random, double low, double high) {
    std::uniform_real_distribution<double> unit(0, 1);
    const double u = unit(random);
    if (u < 0.25) return low;
    if (u < 0.5) return high;
    return low * std::pow(high / low, unit(random));
}

double signed_(std::mt19937& random, double value) {
    return std::uniform_int_distribution<int>(0, 1)(random) ? value : -value;
}

// A relay of one of the seven kinds with the thresholds it asks (0..100, b >= a; the lead
// relay's T from 1e-5), each at an end of its range half of the time.
std::string relayOf(std::mt19937& random) {
    const int kind = std::uniform_int_distribution<int>(1, 7)(random);
    std::string d = " control=relay relay=" + std::to_string(kind);
    if (kind == 1) return d;
    const double a = kind == 7 ? pick(random, 1e-5, 100) : pick(random, 1e-3, 100);
    d += " a=" + text(a);
    if (kind == 5 || kind == 6) d += " b=" + text(pick(random, a, 100));
    return d;
}

std::string describe(std::mt19937& random, bool tau, bool relay) {
    const int plant = std::uniform_int_distribution<int>(1, 8)(random);
    std::string d = "plant=" + std::to_string(plant);
    if (plant != 5) d += " T1=" + text(pick(random, 1e-5, 100));
    if (plant == 2 || plant == 4 || plant >= 6) d += " T2=" + text(pick(random, 1e-5, 100));
    if (tau && std::uniform_int_distribution<int>(0, 4)(random) == 0) {
        d += " tau=" + text(pick(random, 1e-3, 100));
    }
    d += " K=" + text(signed_(random, pick(random, 1e-2, 1e5)));
    const double X = pick(random, 0.1, 1000), Y = pick(random, 0.1, 1000);
    std::uniform_real_distribution<double> within(-1, 1);
    const auto start = [&](double range) {
        const int end = std::uniform_int_distribution<int>(0, 3)(random);
        if (end == 0) return range;
        if (end == 1) return -range;
        return range * within(random);
    };
    d += (relay ? relayOf(random) : std::string(" control=optimal")) + " X=" + text(X) +
         " Y=" + text(Y) + " x0=" + text(start(X)) + " y0=" + text(start(Y)) +
         " T=" + text(pick(random, 0.1, 1000));
    return d;
}

// The value of KEY= in a description, or the default.
double valueOf(const std::string& description, const std::string& key, double fallback) {
    const std::size_t at = (" " + description).find(" " + key + "=");
    if (at == std::string::npos) return fallback;
    return std::atof(description.c_str() + at + key.size() + 1);
}

// Whether the control +-K can bring the start back, from the plant A x'' + B x' + C x = K u
// alone: with distinct real roots l1, l2 the modes z1 = (y - l2 x)/(l1 - l2) and
// z2 = (y - l1 x)/(l2 - l1) move as z' = l z + u K/A/(l1 - l2) (and its negative), so an
// unstable mode is held only while |z| < (|K|/A)/(|l1 - l2| l). "unchecked" for complex or
// double roots and within a millionth of the bound.
const char* controllable(const std::string& d) {
    const int kind = int(valueOf(d, "plant", 0));
    const double T1 = valueOf(d, "T1", 1), T2 = valueOf(d, "T2", 0);
    double K = std::fabs(valueOf(d, "K", 1));
    if (K == 0) K = 1;
    const double coefficients[8][3] = {
        {T1, 1, 0},
        {T1, T2, 1},
        {T1, -1, 0},
        {T1, -T2, 1},
        {1, 0, 0},
        {T1 * T2, T1 + T2, 1},
        {T1 * T2, T1 - T2, -1},
        {T1 * T2, -(T1 + T2), 1},
    };
    const double A = coefficients[kind - 1][0], B = coefficients[kind - 1][1],
                 C = coefficients[kind - 1][2];
    const double D = B * B - 4 * A * C;
    if (!(D > 0)) return "unchecked";
    const double l1 = (-B - std::sqrt(D)) / (2 * A), l2 = (-B + std::sqrt(D)) / (2 * A);
    const double x = valueOf(d, "x0", 1), y = valueOf(d, "y0", 1), U = K / A;
    const double z[2] = {(y - l2 * x) / (l1 - l2), (y - l1 * x) / (l2 - l1)};
    const double l[2] = {l1, l2};
    bool inside = true;
    for (int i = 0; i < 2; ++i) {
        if (!(l[i] > 0)) continue;
        const double bound = U / (std::fabs(l1 - l2) * l[i]);
        if (std::fabs(std::fabs(z[i]) - bound) < 1e-6 * bound) return "unchecked";
        inside = inside && std::fabs(z[i]) < bound;
    }
    return inside ? "inside" : "outside";
}

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

Result runOne(const std::string& description) {
    Result r;
    r.description = description;
    std::ostringstream out, err;
    const std::string_view args[] = {description};
    const double before = cpuSeconds();
    const int status = phaseplane::runRunCommand(args, out, err);
    r.cpu = cpuSeconds() - before;
    if (status != 0) {
        r.reason = "refused";
        return r;
    }
    std::istringstream lines(out.str());
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("switch ", 0) == 0) ++r.switchings;
        if (line.rfind("end ", 0) == 0) {
            std::istringstream words(line.substr(4));
            words >> r.reason >> r.t >> r.x >> r.y;
        }
    }
    return r;
}

// A worker's results, one a line: cpu reason t x y switchings description.
void work(const std::vector<std::string>& descriptions, int job, int jobs, int fd) {
    for (std::size_t i = std::size_t(job); i < descriptions.size(); i += std::size_t(jobs)) {
        const Result r = runOne(descriptions[i]);
        char head[160];
        std::snprintf(head, sizeof head, "%zu %.6f %s %.10g %.10g %.10g %d ", i, r.cpu,
                      r.reason.c_str(), r.t, r.x, r.y, r.switchings);
        const std::string line = head + r.description + "\n";
        for (std::size_t done = 0; done < line.size();) {
            const ssize_t n = write(fd, line.data() + done, line.size() - done);
            if (n <= 0) std::_Exit(1);
            done += std::size_t(n);
        }
    }
}

bool readOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool valued = i + 1 < argc;
        if (a == "--runs" && valued) {
            o.runs = std::atoi(argv[++i]);
        } else if (a == "--seed" && valued) {
            o.seed = unsigned(std::strtoul(argv[++i], nullptr, 10));
        } else if (a == "--jobs" && valued) {
            o.jobs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--slow" && valued) {
            o.slow = std::atof(argv[++i]);
        } else if (a == "--tau") {
            o.tau = true;
        } else if (a == "--relay") {
            o.relay = true;
        } else {
            return false;
        }
    }
    return o.runs > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!readOptions(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: phaseplane_sweep [--runs N] [--seed S] [--jobs J] [--slow SECONDS] "
                     "[--tau] [--relay]\n");
        return 2;
    }
    std::mt19937 random(o.seed);
    std::vector<std::string> descriptions;
    for (int i = 0; i < o.runs; ++i) descriptions.push_back(describe(random, o.tau, o.relay));

    std::vector<Result> results(descriptions.size());
    std::vector<pid_t> workers;
    std::vector<FILE*> pipes;
    for (int job = 0; job < o.jobs; ++job) {
        int fds[2];
        if (pipe(fds) != 0) return 1;
        const pid_t pid = fork();
        if (pid < 0) return 1;
        if (pid == 0) {
            close(fds[0]);
            work(descriptions, job, o.jobs, fds[1]);
            close(fds[1]);
            std::_Exit(0);
        }
        close(fds[1]);
        workers.push_back(pid);
        pipes.push_back(fdopen(fds[0], "r"));
    }
    for (FILE* in : pipes) {
        char line[4096];
        while (std::fgets(line, sizeof line, in)) {
            // strtod's reading, which takes "inf" too.
            std::size_t i = 0;
            char reason[64] = "";
            int used = 0;
            Result r;
            if (std::sscanf(line, "%zu %lf %63s %lf %lf %lf %d %n", &i, &r.cpu, reason, &r.t, &r.x,
                            &r.y, &r.switchings, &used) < 7) {
                continue;
            }
            r.reason = reason;
            r.description = line + used;
            while (!r.description.empty() && r.description.back() == '\n') r.description.pop_back();
            if (i < results.size()) results[i] = r;
        }
        std::fclose(in);
    }
    for (pid_t pid : workers) waitpid(pid, nullptr, 0);

    std::map<std::string, int> reasons;
    double total = 0, most = 0;
    std::vector<const Result*> listed;
    std::map<std::string, int> diverged;
    for (const Result& r : results) {
        ++reasons[r.reason.empty() ? "lost" : r.reason];
        // A relay's dead zone or hysteresis may let a start the control could hold run away.
        const bool divergedInside = !o.relay && r.reason == "diverged" &&
                                    std::string(controllable(r.description)) == "inside";
        if (r.reason == "diverged") ++diverged[controllable(r.description)];
        total += r.cpu;
        most = std::max(most, r.cpu);
        if (r.cpu > o.slow || r.reason == "stalled" || r.reason == "overflow" || r.reason.empty() ||
            divergedInside) {
            listed.push_back(&r);
        }
    }
    std::vector<double> times;
    for (const Result& r : results) times.push_back(r.cpu);
    std::sort(times.begin(), times.end());
    std::printf(
        "runs %zu, seed %u%s%s: CPU total %.2f s, median %.4f s, 99th %.3f s, most %.3f s\n",
        results.size(), o.seed, o.tau ? ", delays" : "", o.relay ? ", relay" : "", total,
        times[times.size() / 2], times[times.size() * 99 / 100], most);
    for (const auto& [reason, count] : reasons)
        std::printf("  end %-9s %d\n", reason.c_str(), count);
    for (const auto& [where, count] : diverged) {
        std::printf("  diverged, start %s the region the control holds: %d\n", where.c_str(),
                    count);
    }
    int slow = 0;
    for (const Result& r : results) slow += r.cpu > o.slow;
    std::printf("  over %.3g s CPU: %d\n", o.slow, slow);
    std::sort(listed.begin(), listed.end(),
              [](const Result* a, const Result* b) { return a->cpu > b->cpu; });
    for (const Result* r : listed) {
        const bool inside = r->reason == "diverged";
        std::printf("%8.3f s  %-8s%s t=%-12.6g sw=%-6d phaseplane --run \"%s\"\n", r->cpu,
                    r->reason.c_str(), inside ? " (inside)" : "", r->t, r->switchings,
                    r->description.c_str());
    }
    return listed.empty() ? 0 : 3;
}
