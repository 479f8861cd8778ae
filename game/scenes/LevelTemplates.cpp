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
        // The reader checks the stem against the level's own name and refuses what is not a file.
        const std::string name = file.stem().string();
        const bool listed = engine::Resources::RegisterLater(name, [file]() -> engine::PrefabRef {
            LevelFile::Result result = LevelFile::Read(file);
            if (!result) {
                engine::Log::Error("levels: {}; the level is not loaded", result.Failure->ToString());
                return nullptr;
            }
            return Prefab(std::move(*result.Level));
        });
        if (listed)
            report.Registered.push_back(name);
    }
    return report;
}

engine::PrefabRef LevelTemplates::Prefab(LevelData level) {
    const std::string name = level.Name;
    auto data = std::make_shared<const LevelData>(std::move(level));
    return engine::MakePrefab(name, [data](engine::GameObject& root) { LevelBuilder::Build(root, *data); });
}

void LevelTemplates::Register(LevelData level) {
    const std::string name = level.Name;
    engine::Resources::Register(name, Prefab(std::move(level)));
}
