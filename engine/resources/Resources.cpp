/*
 * Keeps a registry of prefab templates by path, and finds the content folders and level files.
 * Names pass through NormalizeName first, so different spellings of a path meet at one key. A
 * template is stored ready by Register or as a maker by RegisterLater; Load, LoadAll and Has go
 * through Made, which runs the maker once and keeps its result. Level text is read below
 * ContentRoot, which SetContentRoot can override. The registry and the override are shared by the
 * whole process.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <map>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/resources/TextFile.h"

namespace engine {

namespace {

// Level files are a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t kMaxLevelBytes = 1u << 20;
constexpr size_t kMaxNameLength = 256;

// A registered template, or the maker of one not made yet.
struct Entry {
    PrefabRef prefab;
    std::function<PrefabRef()> make;
};

using Map = std::map<std::string, Entry, std::less<>>;

// A local static exists from its first use, so templates may be registered while other statics are
// still being built.
Map& Registry() {
    static Map registry;
    return registry;
}

// The template at `it`, made now when it was registered for later; a maker that gives nothing takes
// the entry out (`it` is then end()).
PrefabRef Made(Map::iterator& it) {
    Entry& entry = it->second;
    if (entry.make) {
        // Taken out first: the entry holds either a maker or a template, never both.
        std::function<PrefabRef()> make = std::move(entry.make);
        // A moved-from std::function may still hold something, so it is emptied to stop a second
        // run.
        entry.make = nullptr;
        entry.prefab = make();
    }
    if (!entry.prefab) {
        // Moves `it` to the entry after the erased one, where LoadAll goes on.
        it = Registry().erase(it);
        return nullptr;
    }
    return entry.prefab;
}

std::optional<std::filesystem::path>& ContentRootOverride() {
    static std::optional<std::filesystem::path> root;
    return root;
}

bool NameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '/';
}

// <executable dir>/../<name>, when that folder exists.
std::optional<std::filesystem::path> BesideExecutable(const char* name) {
    std::error_code ec;
    // On Linux this link names the running program: /opt/game/bin/app gives /opt/game/content for
    // "content".
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::nullopt;
    std::filesystem::path beside = exe.parent_path() / ".." / name;
    if (!std::filesystem::is_directory(beside, ec))
        return std::nullopt;
    return beside.lexically_normal();
}

// The environment variable wins if it is not empty, then the folder beside the program, then
// RF_SOURCE_CONTENT_DIR.
std::filesystem::path FindContentRoot() {
    if (const char* env = std::getenv("RF_CONTENT_DIR"); env && *env)
        return env;
    if (std::optional<std::filesystem::path> beside = BesideExecutable("content"))
        return *beside;
    return RF_SOURCE_CONTENT_DIR;
}

}  // namespace

// Splits at slashes, drops empty pieces and joins the rest: "units//tank/" becomes "units/tank". A
// leading slash, a name over 256 characters or a character that NameChar refuses rejects the whole
// name; a dot is such a character, so "../x" gives nothing.
std::optional<std::string> Resources::NormalizeName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '/')
        return std::nullopt;
    std::string out;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        std::string_view piece = name.substr(start, end - start);
        for (char c : piece)
            if (!NameChar(c))
                return std::nullopt;
        if (!piece.empty()) {
            if (!out.empty())
                out += '/';
            out += piece;
        }
        start = end + 1;
    }
    if (out.empty())
        return std::nullopt;
    return out;
}

// The registry's key for a template path, or nothing (logged) for a path it refuses.
std::optional<std::string> Resources::TemplateKey(std::string_view path) {
    auto key = NormalizeName(path);
    if (!key)
        Log::Error("Resources: rejected template path '{}'", Log::Printable(path, 80));
    return key;
}

bool Resources::Register(std::string_view path, PrefabRef prefab) {
    auto key = TemplateKey(path);
    if (!key) {
        return false;
    }
    if (!prefab) {
        Log::Error("Resources: no template given for '{}'", *key);
        return false;
    }
    // Replaces whatever the key held, be it a template or a waiting maker.
    Registry()[*key] = Entry{std::move(prefab), nullptr};
    return true;
}

bool Resources::RegisterLater(std::string_view path, std::function<PrefabRef()> make) {
    auto key = TemplateKey(path);
    if (!key) {
        return false;
    }
    if (!make) {
        Log::Error("Resources: no maker given for '{}'", *key);
        return false;
    }
    Registry()[*key] = Entry{nullptr, std::move(make)};
    return true;
}

PrefabRef Resources::Load(std::string_view path) {
    auto key = TemplateKey(path);
    if (!key) {
        return nullptr;
    }
    auto it = Registry().find(*key);
    PrefabRef prefab = it == Registry().end() ? nullptr : Made(it);
    if (!prefab)
        Log::Error("Resources: no template at '{}'", *key);
    return prefab;
}

// Runs a waiting maker, since only its result tells whether there is a template. A refused path
// gives false without a log entry.
bool Resources::Has(std::string_view path) {
    auto key = NormalizeName(path);
    if (!key)
        return false;
    auto it = Registry().find(*key);
    return it != Registry().end() && Made(it) != nullptr;
}

std::vector<PrefabRef> Resources::LoadAll(std::string_view folder) {
    std::vector<PrefabRef> out;
    auto key = NormalizeName(folder);
    if (!key) {
        Log::Error("Resources: rejected folder '{}'", Log::Printable(folder, 80));
        return out;
    }
    // The slash keeps "units" from matching "units2/tank". Keys are sorted, so the matches stand
    // together and come out in key order, deeper ones such as "units/air/jet" included.
    const std::string prefix = *key + '/';
    for (auto it = Registry().lower_bound(prefix); it != Registry().end() && it->first.starts_with(prefix);) {
        // On null, Made has already moved `it` on, so only the other branch steps.
        if (PrefabRef prefab = Made(it)) {
            out.push_back(std::move(prefab));
            ++it;
        }
    }
    return out;
}

void Resources::Clear() {
    Registry().clear();
}

void Resources::SetContentRoot(std::filesystem::path root) {
    ContentRootOverride() = std::move(root);
}

void Resources::ResetContentRoot() {
    ContentRootOverride().reset();
}

// Without an override the search runs again at each call, so a changed environment variable is
// seen.
std::filesystem::path Resources::ContentRoot() {
    auto& root = ContentRootOverride();
    return root ? *root : FindContentRoot();
}

std::optional<std::filesystem::path> Resources::BakedRoot() {
    return BesideExecutable("baked");
}

// The name "city/day" reads levels/city/day.json below the content root; a refused name or a
// failed read is logged and gives nothing.
std::optional<std::string> Resources::LoadLevelText(std::string_view name) {
    auto key = NormalizeName(name);
    if (!key) {
        Log::Error("Resources: rejected level name '{}'", Log::Printable(name, 80));
        return std::nullopt;
    }
    const std::filesystem::path file = ContentRoot() / "levels" / (*key + ".json");
    TextFileRead read = ReadTextFile(file, kMaxLevelBytes);
    if (!read) {
        Log::Error("Resources: level '{}' at {} {}", *key, file.string(), read.Error);
        return std::nullopt;
    }
    return std::move(*read.Text);
}

}  // namespace engine
