/*
 * Checks which folder engine::DataFolder picks, that the folder exists afterwards, and that
 * nothing comes back when a file blocks the path. ScopedEnv steers HOME and XDG_DATA_HOME, and the
 * expected folders lie inside a TempDir, so the user's real data folder stays out of play.
 * Environment and working directory belong to the whole process, so whatever a test changes there
 * it also puts back.
 */
#include "engine/prefs/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = getenv(name)) {
            // Copied into a string, because the setenv or unsetenv below may invalidate what
            // getenv returned.
            _old = old;
        }
        // A null value removes the variable, while "" leaves it set but empty; the table below
        // needs both.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolder, IsMadeWhereTheOverrideOrTheUserDataHomeSays) {
    prefs_test::TempDir dir;
    const std::string home = (dir / "home").string();
    const std::string xdg = (dir / "xdg").string();
    struct Case {
        const char* Name;
        std::optional<std::filesystem::path> Override;
        // Null for unset, "" for set but empty; both must fall back to HOME.
        const char* Xdg;
        std::filesystem::path Expected;
    } cases[] = {
        {"override", dir / "a" / "b", xdg.c_str(), dir / "a" / "b"},
        {"XDG_DATA_HOME", std::nullopt, xdg.c_str(), dir / "xdg" / "Rotorfall" / "Rotorfall"},
        {"empty XDG_DATA_HOME", std::nullopt, "",
         dir / "home" / ".local" / "share" / "Rotorfall" / "Rotorfall"},
        {"home", std::nullopt, nullptr, dir / "home" / ".local" / "share" / "Rotorfall" / "Rotorfall"},
    };
    ScopedEnv homeEnv("HOME", home.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.Xdg);
        EXPECT_EQ(engine::DataFolder(c.Override), c.Expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.Expected));
        EXPECT_EQ(engine::DataFolder(c.Override), c.Expected) << "an existing folder is fine";
    }
}

// Names that once opened the wrong file: a relative "file:" name (an SQLite URI to the event log) and
// ".." climbing past the root. The folder comes back absolute and normal, so both stores agree.
TEST(DataFolder, ComesBackAbsoluteAndWithoutDotSegments) {
    prefs_test::TempDir dir;
    const std::filesystem::path before = std::filesystem::current_path();
    // A relative name resolves against the working directory, so it is moved into the temporary
    // folder for the two calls and restored before the folder is deleted.
    std::filesystem::current_path(dir.Path());
    const auto relative = engine::DataFolder(std::filesystem::path("file:saves"));
    // ".." at the root stays at the root, so for a temporary folder /tmp/d the path
    // "/../../tmp/d/./x" must come back as /tmp/d/x.
    const auto climbed = engine::DataFolder(std::filesystem::path("/../.." + dir.Path().string() + "/./x"));
    std::filesystem::current_path(before);
    EXPECT_EQ(relative, std::filesystem::path(dir.Path()) / "file:saves");
    EXPECT_EQ(climbed, std::filesystem::path(dir.Path()) / "x");
}

TEST(DataFolder, FileInTheWayGivesNothingAndIsLogged) {
    prefs_test::TempDir dir;
    const auto blocker = dir / "taken";
    std::ofstream(blocker) << "x";
    prefs_test::LogCapture log;
    // First the file stands where the folder should be, then where its parent should be.
    for (const auto& folder : {blocker, blocker / "below"}) {
        EXPECT_EQ(engine::DataFolder(folder), std::nullopt) << folder;
        EXPECT_TRUE(log.HasError({folder.string()})) << log.Errors();
    }
}

}  // namespace
