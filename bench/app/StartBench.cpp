// The executable's cold start to the menu, headless.
//
// BM_ColdStartToMenu: `rotorfall --headless --driver` told to wait for the menu and quit, timed beyond
// the process start: each run is paired with a `rotorfall --version` just before it (loading the
// executable and its libraries, parsing the options) and the iteration's time is the difference,
// so what it measures is the game's own start (store, registrations, the splash's frames, the menu)
// and its exit. /returning: the same player folder every run; /fresh: a new player each run (the
// stores are created). The `process_start_ms` counter is the `--version` run itself.
// Pin to one core: taskset -c N rf_start_bench.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A folder of its own, removed with it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "rf_start_bench_XXXXXX").string();
        if (mkdtemp(pattern.data()))
            _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return _path; }

private:
    fs::path _path;
};

// Runs the game with `args`, stdin from `input` and stdout into `output`; the wall time in seconds,
// or a negative number when it could not be started or did not exit with status 0.
double Run(const std::vector<std::string>& args, const fs::path& input, const fs::path& output) {
    std::vector<char*> argv;
    std::string binary = RF_ROTORFALL_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary.c_str(), &files, nullptr, argv.data(), environ);
    int status = 0;
    const bool exited = spawned == 0 && waitpid(pid, &status, 0) == pid;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    posix_spawn_file_actions_destroy(&files);
    return exited && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took.count() : -1;
}

std::string Text(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_ColdStartToMenu(benchmark::State& state, bool freshPlayer) {
    TempFolder work;
    const fs::path commands = work.path() / "commands.txt";
    const fs::path answers = work.path() / "answers.txt";
    std::ofstream(commands) << R"({"op":"waitScene","name":"MenuScene","timeout":30})" << '\n'
                            << R"({"op":"quit"})" << '\n';
    const fs::path returning = work.path() / "player";
    fs::create_directories(returning);
    // The returning player has been through one start already.
    Run({"--headless", "--driver", "--data-dir", returning.string()}, commands, answers);
    double processStart = 0;
    for (auto _ : state) {
        TempFolder fresh;
        const fs::path& player = freshPlayer ? fresh.path() : returning;
        const double version = Run({"--version"}, "/dev/null", answers);
        const double menu = Run({"--headless", "--driver", "--data-dir", player.string()}, commands, answers);
        if (version < 0 || menu < 0 || Text(answers).find(R"("scene":"MenuScene")") == std::string::npos) {
            state.SkipWithError("the game did not reach the menu and quit");
            break;
        }
        processStart += version;
        state.SetIterationTime(menu - version);
    }
    state.counters["process_start_ms"] =
        benchmark::Counter(processStart * 1000, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(BM_ColdStartToMenu, returning, false)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColdStartToMenu, fresh, true)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
