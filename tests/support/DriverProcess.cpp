/*
 * Talks to a child process over two pipes, one into its stdin and one from its stdout. The
 * constructor forks and keeps one end of each; a command is written as a line, and answers are cut
 * from a buffer that outlives the call, so bytes after a line break wait for the next one.
 * Finishing closes the input, reaps the child and remembers its status, and the destructor kills a
 * child that was not finished.
 */
#include "tests/support/DriverProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

namespace test {

std::filesystem::path DriverProcess::Executable() {
    if (const char* env = std::getenv("RF_ROTORFALL"))
        return env;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    // For a test binary <build>/tests/x this tries <build>/tests/app/rotorfall, then
    // <build>/app/rotorfall, and it gives up before the root folder.
    for (auto dir = self.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        auto candidate = dir / "app" / "rotorfall";
        if (std::filesystem::exists(candidate))
            return candidate;
    }
    return "rotorfall";
}

std::filesystem::path DriverProcess::FreshDir(const std::string& tag) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               ("rotorfall-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

DriverProcess::DriverProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& extra,
                             Display display) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<std::string> args{Executable().string(),
                                  display == Display::Offscreen ? "--offscreen" : "--headless", "--driver",
                                  "--data-dir", dataDir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    _pid = fork();
    if (_pid == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        // The child must not keep a write end of its own stdin, or it would never read end of file
        // there.
        close(toChild[1]);
        close(fromChild[0]);
        int devnull = open("/dev/null", O_WRONLY);
        if (!std::getenv("RF_TEST_SHOW_LOG") && devnull >= 0)
            dup2(devnull, 2);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit keeps the child from running the test program's
        // exit handlers, and Finish() then returns 127.
        _exit(127);
    }
    close(toChild[0]);
    // With this copy left open, read() in Send would not see end of file after the child died.
    close(fromChild[1]);
    _in = toChild[1];
    _out = fromChild[0];
    // Writing to a dead child now fails with an error, which Send turns into null, instead of a
    // signal that ends the tests.
    signal(SIGPIPE, SIG_IGN);
}

DriverProcess::~DriverProcess() {
    if (!_finished && _pid > 0) {
        // Killed first, since a hung child would keep the wait in Finish() from returning.
        kill(_pid, SIGKILL);
        Finish();
    }
}

nlohmann::json DriverProcess::Send(const std::string& line) {
    std::string data = line + "\n";
    if (write(_in, data.data(), data.size()) != static_cast<ssize_t>(data.size()))
        return nullptr;
    for (;;) {
        size_t nl = _buffer.find('\n');
        if (nl != std::string::npos) {
            std::string answer = _buffer.substr(0, nl);
            _buffer.erase(0, nl + 1);
            return nlohmann::json::parse(answer, nullptr, false);
        }
        char chunk[4096];
        ssize_t n = read(_out, chunk, sizeof chunk);
        if (n <= 0)
            return nullptr;
        _buffer.append(chunk, static_cast<size_t>(n));
    }
}

int DriverProcess::Finish() {
    if (_finished)
        return _status;
    if (_in >= 0)
        close(_in);
    _in = -1;
    int status = 0;
    waitpid(_pid, &status, 0);
    if (_out >= 0)
        close(_out);
    _out = -1;
    _finished = true;
    // A child ended by a signal gives 128 plus the signal's number, so SIGKILL (9) reads as 137.
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return _status;
}

}  // namespace test
