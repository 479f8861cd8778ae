#pragma once
// Templates and level files found by name.
//
// Templates are builders registered at start-up under a path ("Level_12", "Effects/FX_Blood"): pieces
// of letters, digits, '_' and '-' separated by '/'. Load takes the same path; empty pieces are dropped,
// so "Effects//FX_Blood/" is "Effects/FX_Blood". A template may also be registered as a maker that
// is run the first time anything asks for the path (level files: a start reads none of them).
//
// Level files are JSON text in <content root>/levels/<name>.json, read by bare name ("Level_12"). The
// content root is RF_CONTENT_DIR when set, else <executable dir>/../content when it exists, else the
// source tree's content folder; the app may set it instead.
//
// What the build makes from the content for the game to read (the levels' navigation meshes) is in the
// baked folder, <executable dir>/../baked: the build tree's own beside its executable, or an installed
// game's beside its content.
//
// A name is accepted only if it stays inside its folder: no "..", no absolute path, nothing but
// letters, digits, '_', '-' and '/'. A rejected or missing name is a logged error and yields nothing.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Prefab.h"

namespace engine {

class Resources {
public:
    // The path with empty pieces dropped, or nothing when the name is not acceptable.
    static std::optional<std::string> NormalizeName(std::string_view name);

    // False (logged) for a rejected path or a null template; a second registration replaces the first.
    static bool Register(std::string_view path, PrefabRef prefab);
    // A template made by `make` when Load, Has or LoadAll first reaches the path, once. A maker that
    // gives nothing (it logs why) leaves nothing at the path. False (logged) for a rejected path or
    // no maker; replaces an earlier registration like Register.
    static bool RegisterLater(std::string_view path, std::function<PrefabRef()> make);
    static PrefabRef Load(std::string_view path);
    // Whether a template is registered at the path (quietly false for a rejected one).
    static bool Has(std::string_view path);
    // Every template directly or indirectly under `folder`, in path order.
    static std::vector<PrefabRef> LoadAll(std::string_view folder);
    // Forgets every registered template (tests).
    static void Clear();

    static void SetContentRoot(std::filesystem::path root);
    // Forgets a root set by the app, so the next use finds it again (tests).
    static void ResetContentRoot();
    static std::filesystem::path ContentRoot();
    // The baked folder, when there is one.
    static std::optional<std::filesystem::path> BakedRoot();
    // The text of content/levels/<name>.json.
    static std::optional<std::string> LoadLevelText(std::string_view name);

private:
    static std::optional<std::string> TemplateKey(std::string_view path);
};

}  // namespace engine
