// Starts the program's probe and the baseline probe in turn, each many times, on the offscreen
// platform, and reports the median time from process start to its window shown, from process
// start to its end (launch to quit) and the resident memory when shown, with the ratios.
// Usage: startup_compare PROBE BASELINE [ROUNDS]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// One launch's figures. Both times count from just before the spawn, so the quit time includes the
// time to the window shown.
struct Run {
    double shownMilliseconds;
    double quitMilliseconds;
    long kilobytes;
};

// Launches the program with its standard output on a pipe, times its first line, then waits for
// its exit. False if the pipe or the spawn fails, or the launch does not report and end with 0;
// `run` is filled only on success.
bool startOnce(const char* program, Run& run) {
    int out[2];
    if (pipe(out) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0) {
        return false;
    }
    // The parent's copy of the write end has to go: while it stayed open, a child that died
    // without a newline would never give end of file, and the loop below would block.
    close(out[1]);
    std::string line;
    char c = 0;
    // Byte by byte, so that the clock is read as soon as the newline arrives.
    while (read(out[0], &c, 1) == 1 && c != '\n') {
        line += c;
    }
    const auto shown = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const auto ended = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (line.rfind("shown ", 0) != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return false;
    }
    using Milliseconds = std::chrono::duration<double, std::milli>;
    run.shownMilliseconds = Milliseconds(shown - start).count();
    run.quitMilliseconds = Milliseconds(ended - start).count();
    // Skips the six characters of "shown ": "shown 51200" gives 51200.
    run.kilobytes = std::atol(line.c_str() + 6);
    return true;
}

// Sorts its own copy, so the caller's order stays. Needs at least one value; 21 values give the
// eleventh, an even count the upper of the middle two.
template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROBE BASELINE [ROUNDS]\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char runtime[] = "/tmp/startup-XXXXXX";  // Qt warns on every launch without one of its own
    // The directory is made only when the variable is unset; mkdtemp writes the final name into
    // `runtime`.
    const bool ownRuntime = getenv("XDG_RUNTIME_DIR") == nullptr && mkdtemp(runtime) != nullptr;
    if (ownRuntime) {
        setenv("XDG_RUNTIME_DIR", runtime, 1);
    }
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 21;
    // Index 0 is the program, 1 the baseline, in the order of the arguments.
    std::vector<double> time[2];
    std::vector<double> whole[2];
    std::vector<long> memory[2];
    for (int round = -2; round < rounds; ++round) {  // two rounds to warm the caches
        // Alternating the two lets a drift in the machine's pace fall on both.
        for (int which = 0; which < 2; ++which) {
            Run run{};
            if (!startOnce(argv[1 + which], run)) {
                std::fprintf(stderr, "%s did not report its window and quit\n", argv[1 + which]);
                return 1;
            }
            if (round >= 0) {
                time[which].push_back(run.shownMilliseconds);
                whole[which].push_back(run.quitMilliseconds);
                memory[which].push_back(run.kilobytes);
            }
        }
    }
    const double t0 = median(time[0]), t1 = median(time[1]);
    const double q0 = median(whole[0]), q1 = median(whole[1]);
    const long m0 = median(memory[0]), m1 = median(memory[1]);
    // Program over baseline: 120 ms against 100 ms prints 1.200.
    std::printf(
        "start-up to window shown, median of %d: program %.1f ms, baseline %.1f ms, "
        "ratio %.3f (target 1.2)\n",
        rounds, t0, t1, t0 / t1);
    std::printf(
        "launch to quit, median of %d: program %.1f ms, baseline %.1f ms, ratio %.3f "
        "(target 1.2)\n",
        rounds, q0, q1, q0 / q1);
    std::printf(
        "resident memory when shown, median of %d: program %ld KiB, baseline %ld KiB, "
        "ratio %.3f (target 1.1)\n",
        rounds, m0, m1, static_cast<double>(m0) / static_cast<double>(m1));
    if (ownRuntime) {
        rmdir(runtime);
    }
    return 0;
}
