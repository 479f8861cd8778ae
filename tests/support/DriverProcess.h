#pragma once
// Runs the game under the automation driver as a child process: send one command line, read one
// answer line. For end-to-end tests of the executable.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace test {

class DriverProcess {
public:
    // Headless runs draw nothing; offscreen ones draw every frame into a window nobody sees, for
    // screenshots and for what the picture shows.
    enum class Display { Headless, Offscreen };

    // Starts `rotorfall --headless --driver --data-dir <dataDir> <extra...>` (--offscreen instead
    // of --headless when asked).
    DriverProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& extra = {},
                  Display display = Display::Headless);
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    // Sends a line and returns the parsed answer (a "null" JSON when the game gave none).
    nlohmann::json Send(const std::string& line);
    nlohmann::json Send(const char* line) { return Send(std::string(line)); }
    nlohmann::json SendJson(const nlohmann::json& command) { return Send(command.dump()); }
    // The registered value `field` of `target` ("get"): null when it is not in the scene.
    nlohmann::json Get(const std::string& target, const std::string& field) {
        return SendJson({{"op", "get"}, {"target", target}, {"field", field}})["value"];
    }
    // Closes stdin and returns the exit status.
    int Finish();

    // The built executable: $RF_ROTORFALL, else <build>/app/rotorfall found from this test binary.
    static std::filesystem::path Executable();
    // A fresh empty folder under the system temp folder.
    static std::filesystem::path FreshDir(const std::string& tag);

private:
    int _pid = -1;
    int _in = -1;
    int _out = -1;
    std::string _buffer;
    bool _finished = false;
    int _status = -1;
};

}  // namespace test
