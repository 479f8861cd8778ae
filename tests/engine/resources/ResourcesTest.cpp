/*
 * Checks how resource names are normalised, how prefabs are registered and loaded by name, and how
 * level text is found under the content root. Resources keeps its registry and content root in
 * static state shared by the whole process, so the fixture clears both before and after a test.
 * Names pass through the same rules on registering, loading and reading level files, and a refused
 * name gives false, null or an empty optional. The fixture also lays out a small content tree on
 * disk for the level tests.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::Clear();
        Resources::ResetContentRoot();
        // The process id keeps test processes running at the same time out of each other's
        // folders. A folder left by an earlier run with the same id is removed next.
        _dir = fs::temp_directory_path() / ("rf_resources_" + std::to_string(::getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir / "content" / "levels" / "sub");
        Write("content/levels/Level_12.json", R"({"GameChildType":1})");
        Write("content/levels/sub/G_Level_4.json", "{}");
        // These two files really exist just outside the levels folder, so a name that escaped
        // would return their text instead of failing as merely missing.
        Write("content/secret.json", "outside the levels folder");
        Write("secret.json", "outside the content folder");
    }
    void TearDown() override {
        Resources::Clear();
        Resources::ResetContentRoot();
        fs::remove_all(_dir);
    }
    // The parent folder must exist already, as ofstream creates none. The temporary stream closes
    // at the end of the statement, so the text is on disk when this returns.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(_dir / rel) << text; }
    fs::path _dir;
};

TEST_F(ResourcesTest, NamesStayInsideTheirFolder) {
    struct Row {
        const char* name;
        std::optional<std::string> normalized;
    };
    // An empty optional marks a refused name. Trailing and doubled slashes are folded away, but a
    // leading slash is refused, and so are dots, spaces, backslashes, colons, tildes, control
    // characters and non-ASCII letters.
    const Row rows[] = {
        {"Level_12", "Level_12"},
        {"G_Level-4", "G_Level-4"},
        {"Effects/FX_Blood", "Effects/FX_Blood"},
        {"Effects/FX_Blood/", "Effects/FX_Blood"},
        {"Effects//FX_Blood", "Effects/FX_Blood"},
        {"a/b/c/0", "a/b/c/0"},
        {"", std::nullopt},
        {"/", std::nullopt},
        {"///", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"..", std::nullopt},
        {"../secret", std::nullopt},
        {"Effects/../../secret", std::nullopt},
        {"./Level_1", std::nullopt},
        {"Level_1.json", std::nullopt},
        {"Level 1", std::nullopt},
        {"Effects\\FX_Blood", std::nullopt},
        {"C:Level", std::nullopt},
        {"~/Level", std::nullopt},
        {"Level_1\n", std::nullopt},
        {"L\xc3\xa9vel", std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(Resources::NormalizeName(row.name), row.normalized) << row.name;
    // The explicit length of 8 carries the embedded NUL into the check. As a plain C string in the
    // table, the name would end at "Level" and be accepted.
    EXPECT_EQ(Resources::NormalizeName(std::string_view("Level\0_1", 8)), std::nullopt);
    // The length limit is inclusive: 256 characters pass and 257 do not.
    EXPECT_EQ(Resources::NormalizeName(std::string(256, 'a')), std::string(256, 'a'));
    EXPECT_EQ(Resources::NormalizeName(std::string(257, 'a')), std::nullopt);
}

TEST_F(ResourcesTest, TemplatesLoadByTheirPathAndMissingOnesYieldNothing) {
    PrefabRef level = MakePrefab("Level_1", nullptr);
    PrefabRef blood = MakePrefab("FX_Blood", nullptr);
    PrefabRef hit = MakePrefab("FX_Bullet_Hit", nullptr);
    EXPECT_TRUE(Resources::Register("Level_1", level));
    EXPECT_TRUE(Resources::Register("Effects/FX_Blood", blood));
    EXPECT_TRUE(Resources::Register("Effects/Hits/FX_Bullet_Hit/", hit));
    // Shares the leading text "Effects" without being in that folder, so LoadAll below would pick
    // it up if it compared bare prefixes.
    EXPECT_TRUE(Resources::Register("EffectsOld/FX_Blood", MakePrefab("old", nullptr)));
    EXPECT_FALSE(Resources::Register("../Level_2", MakePrefab("Level_2", nullptr)));
    EXPECT_FALSE(Resources::Register("Level_3", nullptr));

    EXPECT_EQ(Resources::Load("Level_1"), level);
    EXPECT_EQ(Resources::Load("Effects/FX_Blood"), blood);
    EXPECT_EQ(Resources::Load("Effects/FX_Blood/"), blood);
    EXPECT_EQ(Resources::Load("Effects/Hits/FX_Bullet_Hit"), hit);
    EXPECT_EQ(Resources::Load("FX_Blood"), nullptr);  // a folder path is part of the name
    EXPECT_EQ(Resources::Load("Level_2"), nullptr);
    EXPECT_EQ(Resources::Load("Level_3"), nullptr);
    // The path would resolve to a registered name, but ".." is refused outright and not resolved.
    EXPECT_EQ(Resources::Load("Level_1/../Level_1"), nullptr);

    // Subfolders are included, and the order of the result is part of the check.
    EXPECT_EQ(Resources::LoadAll("Effects"), (std::vector<PrefabRef>{blood, hit}));
    EXPECT_TRUE(Resources::LoadAll("Nothing").empty());

    PrefabRef newer = MakePrefab("Level_1", nullptr);
    EXPECT_TRUE(Resources::Register("Level_1", newer));
    EXPECT_EQ(Resources::Load("Level_1"), newer);
}

TEST_F(ResourcesTest, ATemplateRegisteredForLaterIsMadeOnceAtItsFirstUse) {
    int made = 0;
    PrefabRef zombie = MakePrefab("Zombie", nullptr);
    PrefabRef walker = MakePrefab("Walker", nullptr);
    // The comma expression counts the call and then returns the prefab. The makers capture locals
    // by reference, so they may run only while this test body does; TearDown clears whatever is
    // still registered.
    EXPECT_TRUE(Resources::RegisterLater("Actors/Zombie", [&] { return ++made, zombie; }));
    EXPECT_TRUE(Resources::RegisterLater("Actors/Broken", [&] { return ++made, PrefabRef(); }));
    EXPECT_TRUE(Resources::RegisterLater("Walker", [&] { return ++made, walker; }));
    EXPECT_FALSE(Resources::RegisterLater("../Zombie", [&] { return zombie; }));
    EXPECT_FALSE(Resources::RegisterLater("Runner", nullptr));
    EXPECT_EQ(made, 0);

    EXPECT_TRUE(Resources::Has("Walker"));
    EXPECT_EQ(Resources::Load("Walker"), walker);
    EXPECT_EQ(made, 1);
    // A folder makes every template in it; one whose maker gives nothing is left out, and gone.
    EXPECT_EQ(Resources::LoadAll("Actors"), std::vector<PrefabRef>{zombie});
    // One call for Walker, then one each for Zombie and Broken.
    EXPECT_EQ(made, 3);
    EXPECT_FALSE(Resources::Has("Actors/Broken"));
    EXPECT_EQ(Resources::Load("Actors/Broken"), nullptr);
    EXPECT_EQ(Resources::Load("Actors/Zombie"), zombie);
    // Still 3: the finished Zombie is reused, and the maker that gave nothing is not tried again.
    EXPECT_EQ(made, 3);

    // Either kind of registration replaces the other.
    EXPECT_TRUE(Resources::RegisterLater("Walker", [&] { return ++made, zombie; }));
    EXPECT_EQ(Resources::Load("Walker"), zombie);
    EXPECT_TRUE(Resources::Register("Walker", walker));
    EXPECT_EQ(Resources::Load("Walker"), walker);
    // The replacement maker for Walker ran once, taking the count from 3 to 4. Registering a ready
    // prefab calls no maker.
    EXPECT_EQ(made, 4);
}

TEST_F(ResourcesTest, LevelFilesAreReadByBareNameFromTheContentFolderOnly) {
    Resources::SetContentRoot(_dir / "content");
    // A bare name maps to <root>/levels/<name>.json, so the caller leaves out both the folder and
    // the extension.
    EXPECT_EQ(Resources::LoadLevelText("Level_12"), std::string(R"({"GameChildType":1})"));
    EXPECT_EQ(Resources::LoadLevelText("sub/G_Level_4"), std::string("{}"));
    EXPECT_EQ(Resources::LoadLevelText("Level_99"), std::nullopt);
    EXPECT_EQ(Resources::LoadLevelText("sub"), std::nullopt);  // a folder is not a level
    // From the levels folder the first two would reach the files planted in SetUp.
    for (const char* escape : {"../secret", "../../secret", "Level_12.json", "/tmp/secret", ""})
        EXPECT_EQ(Resources::LoadLevelText(escape), std::nullopt) << escape;
}

TEST_F(ResourcesTest, TheContentRootComesFromTheAppThenTheEnvironmentThenTheSourceTree) {
    const char* saved = std::getenv("RF_CONTENT_DIR");
    // The value is copied because the pointer from getenv may stop being valid once setenv changes
    // the variable.
    const std::optional<std::string> restore = saved ? std::optional<std::string>(saved) : std::nullopt;

    ::setenv("RF_CONTENT_DIR", (_dir / "content").c_str(), 1);
    // The variable was set after SetUp reset the root, so it is looked up on demand and not
    // remembered from the reset.
    EXPECT_EQ(Resources::ContentRoot(), _dir / "content");
    EXPECT_TRUE(Resources::LoadLevelText("Level_12").has_value());

    Resources::SetContentRoot(_dir / "elsewhere");
    // A root set by the app wins over the variable even though this folder does not exist, and the
    // level lookup then fails with no fallback to the environment.
    EXPECT_EQ(Resources::ContentRoot(), _dir / "elsewhere");
    EXPECT_FALSE(Resources::LoadLevelText("Level_12").has_value());
    // Without this reset the app's root would hide the source-tree default checked next.
    Resources::ResetContentRoot();

    ::unsetenv("RF_CONTENT_DIR");
    // Both sides are normalised so that different spellings of one path, such as a "..", compare
    // equal.
    EXPECT_EQ(Resources::ContentRoot().lexically_normal(),
              fs::path(RF_TEST_SOURCE_CONTENT_DIR).lexically_normal());

    // If the variable was unset at the start, the unsetenv above has already put things back.
    if (restore)
        ::setenv("RF_CONTENT_DIR", restore->c_str(), 1);
}

}  // namespace
}  // namespace engine
