// A sweep of time-optimal runs over every plant kind and the field ranges of T1, T2, K, the
// frame ranges and the start point, each parameter at an end of its range half of the time and
// log-uniform inside it otherwise. Every run goes through the batch mode as a user would give
// it; the sweep reports the CPU time per run and how the runs ended, and lists the runs that
// took more than the limit or ended stalled or overflowed, each as the command that repeats it.
//   build/bench/phaseplane_sweep [--runs N] [--seed S] [--jobs J] [--slow SECONDS] [--tau]
// Runs are spread over J processes (default 4). "diverged" runs are counted apart: a start
// outside the region the control can bring back diverges whatever the control does.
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
    bool tau = false;  // also delays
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

std::string describe(std::mt19937& random, bool tau) {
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
    d += " control=optimal X=" + text(X) + " Y=" + text(Y) + " x0=" + text(start(X)) +
         " y0=" + text(start(Y)) + " T=" + text(pick(random, 0.1, 1000));
    return d;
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
                     "[--tau]\n");
        return 2;
    }
    std::mt19937 random(o.seed);
    std::vector<std::string> descriptions;
    for (int i = 0; i < o.runs; ++i) descriptions.push_back(describe(random, o.tau));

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
            std::istringstream words(line);
            std::size_t i = 0;
            Result r;
            words >> i >> r.cpu >> r.reason >> r.t >> r.x >> r.y >> r.switchings;
            std::getline(words >> std::ws, r.description);
            if (i < results.size()) results[i] = r;
        }
        std::fclose(in);
    }
    for (pid_t pid : workers) waitpid(pid, nullptr, 0);

    std::map<std::string, int> reasons;
    double total = 0, most = 0;
    std::vector<const Result*> listed;
    for (const Result& r : results) {
        ++reasons[r.reason.empty() ? "lost" : r.reason];
        total += r.cpu;
        most = std::max(most, r.cpu);
        if (r.cpu > o.slow || r.reason == "stalled" || r.reason == "overflow" || r.reason.empty()) {
            listed.push_back(&r);
        }
    }
    std::vector<double> times;
    for (const Result& r : results) times.push_back(r.cpu);
    std::sort(times.begin(), times.end());
    std::printf("runs %zu, seed %u%s: CPU total %.2f s, median %.4f s, 99th %.3f s, most %.3f s\n",
                results.size(), o.seed, o.tau ? ", delays" : "", total, times[times.size() / 2],
                times[times.size() * 99 / 100], most);
    for (const auto& [reason, count] : reasons)
        std::printf("  end %-9s %d\n", reason.c_str(), count);
    int slow = 0;
    for (const Result& r : results) slow += r.cpu > o.slow;
    std::printf("  over %.3g s CPU: %d\n", o.slow, slow);
    std::sort(listed.begin(), listed.end(),
              [](const Result* a, const Result* b) { return a->cpu > b->cpu; });
    for (const Result* r : listed) {
        std::printf("%8.3f s  %-8s t=%-12.6g sw=%-6d phaseplane --run \"%s\"\n", r->cpu,
                    r->reason.c_str(), r->t, r->switchings, r->description.c_str());
    }
    return listed.empty() ? 0 : 3;
}
