/*
 * Loads the registered levels into the game scene one after another and keeps the navigation mesh
 * files those loads produce. BakeAll points the engine's mesh cache at a side folder, then for
 * each level LoadedAt can place it sets the save's progress and the game type, which decide what
 * the scene load picks. The side folder replaces the target at the end. Save record, game type and
 * mesh folders are global state, so they must be set before the load they steer.
 */
#include "game/scenes/NavMeshBake.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/Constants.h"
#include "game/models/VeskSave.h"
#include "game/scenes/GameSetup.h"
#include "game/ui/GameManager.h"
#include "sdk/EventLog.h"

namespace NavMeshBake {

namespace {

namespace fs = std::filesystem;

struct Progress {
    GameEnum::GameType Type = GameEnum::GameType::Rescue;
    int Level = 0;
};

// The game type and level number at which the game loads the level `name`; nothing for a name it
// never loads.
std::optional<Progress> LoadedAt(const std::string& name) {
    // Splits at the last underscore, so "Level_12" gives 12. A name with no digits after it, or
    // with text behind them as in "Level_12b", gets no place.
    const size_t cut = name.rfind('_');
    if (cut == std::string::npos)
        return std::nullopt;
    int level = 0;
    const char* end = name.data() + name.size();
    if (auto [at, error] = std::from_chars(name.data() + cut + 1, end, level);
        error != std::errc{} || at != end)
        return std::nullopt;
    GameData data;
    // The type is not known yet, so all three counters get the level; the first type whose
    // template name then matches wins.
    data.MaxLevelRescue = data.MaxLevelGiant = data.MaxLevelMatrix = level;
    for (GameEnum::GameType type :
         {GameEnum::GameType::Rescue, GameEnum::GameType::Giant, GameEnum::GameType::Matrix})
        if (GameManager::LevelTemplateName(type, data) == name)
            return Progress{type, level};
    return std::nullopt;
}

int CountFiles(const fs::path& folder) {
    int count = 0;
    std::error_code error;
    // The error code form ends the loop instead of throwing, so an absent folder counts as 0.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        count += it->path().extension() == ".navmesh";
    return count;
}

}  // namespace

Report BakeAll(const fs::path& folder) {
    Report report;
    // Must precede Init, so that the save record lives in memory.
    engine::PlayerPrefs::SetStore(nullptr);
    VeskSave::Init();
    sdk::EventLog::Current().Open({});
    const LevelTemplates::Report levels = GameSetup::RegisterScenesAndTemplates({});

    // Written aside and put in place whole, so the folder never holds a bake half done.
    fs::path part = folder;
    // Appends to the last name itself: "navmesh" becomes its sibling "navmesh.part".
    part += ".part";
    std::error_code error;
    // Leftovers of an interrupted run would otherwise be counted and moved into place.
    fs::remove_all(part, error);
    fs::create_directories(part, error);
    if (error) {
        report.Failed.push_back(part.string() + ": cannot be made: " + error.message());
        return report;
    }
    engine::NavMesh::SetBakedFolder(std::nullopt);
    engine::NavMesh::SetBuildCacheFolder(part);
    engine::NavMesh::ForgetEarlierBuilds();
    for (const std::string& name : levels.Registered) {
        const std::optional<Progress> at = LoadedAt(name);
        if (!at)
            continue;
        GameData& data = VeskSave::SubRecord(VeskSave::VeskConfig.GameData);
        data.MaxLevelRescue = data.MaxLevelGiant = data.MaxLevelMatrix = at->Level;
        GameManager::GameType = at->Type;
        // Registration merely listed the file; this question makes it be read, so a malformed
        // level is reported before a scene load.
        if (!GameManager::LevelShipped(at->Type, data)) {
            report.Failed.push_back(name + ": the level file could not be read");
            continue;
        }
        engine::SceneManager::LoadSceneNow(std::string(Constants::GameScene));
        ++report.Levels;
    }
    engine::SceneManager::Reset();
    engine::NavMesh::SetBuildCacheFolder(std::nullopt);
    engine::NavMesh::ForgetEarlierBuilds();
    sdk::EventLog::Current().Close();

    report.Meshes = CountFiles(part);
    // A rename onto a folder that still has files fails, so the old one goes first.
    fs::remove_all(folder, error);
    fs::rename(part, folder, error);
    if (error)
        report.Failed.push_back(folder.string() + ": cannot be put in place: " + error.message());
    return report;
}

}  // namespace NavMeshBake
