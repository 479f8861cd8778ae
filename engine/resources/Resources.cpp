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

std::map<std::string, PrefabRef, std::less<>>& Registry() {
    static std::map<std::string, PrefabRef, std::less<>> registry;
    return registry;
}

std::optional<std::filesystem::path>& ContentRootOverride() {
    static std::optional<std::filesystem::path> root;
    return root;
}

bool NameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '/';
}

std::filesystem::path FindContentRoot() {
    if (const char* env = std::getenv("RF_CONTENT_DIR"); env && *env)
        return env;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path beside = exe.parent_path() / ".." / "content";
        if (std::filesystem::is_directory(beside, ec))
            return beside.lexically_normal();
    }
    return RF_SOURCE_CONTENT_DIR;
}

}  // namespace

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

bool Resources::Register(std::string_view path, PrefabRef prefab) {
    auto key = NormalizeName(path);
    if (!key) {
        Log::Error("Resources: rejected template path '{}'", Log::Printable(path, 80));
        return false;
    }
    if (!prefab) {
        Log::Error("Resources: no template given for '{}'", *key);
        return false;
    }
    Registry()[*key] = std::move(prefab);
    return true;
}

PrefabRef Resources::Load(std::string_view path) {
    auto key = NormalizeName(path);
    if (!key) {
        Log::Error("Resources: rejected template path '{}'", Log::Printable(path, 80));
        return nullptr;
    }
    auto it = Registry().find(*key);
    if (it == Registry().end()) {
        Log::Error("Resources: no template at '{}'", *key);
        return nullptr;
    }
    return it->second;
}

bool Resources::Has(std::string_view path) {
    auto key = NormalizeName(path);
    return key && Registry().contains(*key);
}

std::vector<PrefabRef> Resources::LoadAll(std::string_view folder) {
    std::vector<PrefabRef> out;
    auto key = NormalizeName(folder);
    if (!key) {
        Log::Error("Resources: rejected folder '{}'", Log::Printable(folder, 80));
        return out;
    }
    const std::string prefix = *key + '/';
    for (auto it = Registry().lower_bound(prefix); it != Registry().end() && it->first.starts_with(prefix);
         ++it)
        out.push_back(it->second);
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

std::filesystem::path Resources::ContentRoot() {
    auto& root = ContentRootOverride();
    return root ? *root : FindContentRoot();
}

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
