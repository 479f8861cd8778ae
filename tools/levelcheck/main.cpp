// levelcheck [FOLDER|FILE...]: checks level files (default: the content folder's levels) and prints
// one line per problem to stdout; exits 1 when any file has a problem.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/Log.h"
#include "engine/loop/EngineServices.h"
#include "engine/resources/Resources.h"
#include "tools/levelcheck/LevelCheck.h"

int main(int argc, char** argv) {
    engine::Log::Init(spdlog::level::warn);
    engine::EngineServices::Install();
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> inputs(argv + 1, argv + argc);
    if (inputs.empty())
        inputs.push_back(engine::Resources::ContentRoot() / "levels");
    int bad = 0;
    for (const auto& input : inputs) {
        // The error-code forms throughout: a symlink loop or an unreadable folder is a problem to
        // report, not a crash.
        std::error_code error;
        if (!std::filesystem::is_directory(input, error)) {
            files.push_back(input);
            continue;
        }
        for (std::filesystem::directory_iterator it(input, error), end; !error && it != end;
             it.increment(error))
            if (it->path().extension() == ".json")
                files.push_back(it->path());
        if (error) {
            std::cout << input.string() << ": cannot be listed: " << error.message() << "\n";
            ++bad;
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        auto problems = LevelCheck::CheckFile(file);
        bad += !problems.empty();
        for (const auto& p : problems) std::cout << p.File << ": " << p.Message << "\n";
    }
    std::cout << files.size() << " level files, " << bad << " with problems\n";
    return bad == 0 && !files.empty() ? 0 : 1;
}
