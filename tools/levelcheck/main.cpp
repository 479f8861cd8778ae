// levelcheck [FOLDER|FILE...]: checks level files (default: the content folder's levels) and prints
// one line per problem to stdout; exits 1 when any file has a problem.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tools/levelcheck/LevelCheck.h"

int main(int argc, char** argv) {
    engine::Log::Init(spdlog::level::warn);
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> inputs(argv + 1, argv + argc);
    if (inputs.empty())
        inputs.push_back(engine::Resources::ContentRoot() / "levels");
    for (const auto& input : inputs) {
        if (std::filesystem::is_directory(input)) {
            for (const auto& entry : std::filesystem::directory_iterator(input))
                if (entry.path().extension() == ".json")
                    files.push_back(entry.path());
        } else {
            files.push_back(input);
        }
    }
    std::sort(files.begin(), files.end());
    int bad = 0;
    for (const auto& file : files) {
        auto problems = LevelCheck::CheckFile(file);
        bad += !problems.empty();
        for (const auto& p : problems) std::cout << p.File << ": " << p.Message << "\n";
    }
    std::cout << files.size() << " level files, " << bad << " with problems\n";
    return bad == 0 && !files.empty() ? 0 : 1;
}
