#include "game/scenes/LevelTemplates.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/flow/LevelFile.h"
#include "game/scenes/LevelBuilder.h"

LevelTemplates::Report LevelTemplates::RegisterAll() {
    return RegisterFolder(engine::Resources::ContentRoot() / "levels");
}

LevelTemplates::Report LevelTemplates::RegisterFolder(const std::filesystem::path& folder) {
    Report report;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // Every ".json" entry goes to the reader, which refuses what is not a regular file (a folder, a
    // pipe, a symlink loop) with the reason, so nothing here tests file types and nothing can throw.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json")
            files.push_back(it->path());
    if (error) {
        engine::Log::Error("levels: cannot list {}: {}", folder.string(), error.message());
        return report;
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        LevelFile::Result result = LevelFile::Read(file);
        if (!result) {
            const std::string problem = result.Failure->ToString();
            engine::Log::Error("levels: {}; the level is not loaded", problem);
            report.Rejected.push_back(problem);
            continue;
        }
        report.Registered.push_back(result.Level->Name);
        Register(std::move(*result.Level));
    }
    return report;
}

void LevelTemplates::Register(LevelData level) {
    const std::string name = level.Name;
    auto data = std::make_shared<const LevelData>(std::move(level));
    engine::Resources::Register(name, engine::MakePrefab(name, [data](engine::GameObject& root) {
                                    LevelBuilder::Build(root, *data);
                                }));
}
