/*
 * Keeps built navigation meshes on disk, one file per key. WriteImage packs an image into memory
 * through Writer, ends it with a checksum and puts the finished file in place. ReadImage tests
 * length, magic, format, key and checksum in that order, and then parses the tiles through Reader,
 * so both functions must list the same fields in the same order. A failed read yields null, which
 * tells the caller to build the mesh; a failed write is logged and costs nothing but that next
 * build.
 */
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/nav/detail/NavBuild.h"

namespace engine::nav_detail {

namespace {

// The file: magic, format, key, Detour's mesh parameters, the tile grid, the tiles (column, row,
// size, data), and last a checksum of every byte before it. All numbers as this machine stores them.
constexpr char kMagic[8] = {'R', 'F', 'N', 'A', 'V', 'M', 'S', 'H'};
constexpr uint32_t kFormat = 1;
// With the limit below, bounds what a number in the file can make ReadImage allocate: 16384 tiles,
// and 64 MiB for the data of one tile.
constexpr uint32_t kMaxTiles = 1u << 14;
constexpr uint32_t kMaxTileBytes = 64u << 20;

class Writer {
public:
    // Stores the raw bytes of the object, so T must be trivially copyable and hold no pointers.
    template <class T>
    void Put(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        data.insert(data.end(), b, b + n);
    }
    std::vector<unsigned char> data;
};

class Reader {
public:
    explicit Reader(const std::vector<unsigned char>& d, size_t end) : _d(d), _end(end) {}
    template <class T>
    bool Get(T& v) {
        return Bytes(&v, sizeof v);
    }
    bool Bytes(void* p, size_t n) {
        // Compares with what is left instead of adding n to _at, which could wrap; _at stays at or
        // below _end, so the subtraction cannot. A failed read copies nothing and does not
        // advance.
        if (_end - _at < n)
            return false;
        std::memcpy(p, _d.data() + _at, n);
        _at += n;
        return true;
    }
    bool AtEnd() const { return _at == _end; }

private:
    // Held by reference, so the buffer must outlive the reader.
    const std::vector<unsigned char>& _d;
    size_t _end;
    size_t _at = 0;
};

}  // namespace

std::filesystem::path CacheFile(const std::filesystem::path& folder, uint64_t key) {
    char name[32];
    // Pads the key to 16 hex digits: key 255 gives 00000000000000ff.navmesh, 24 characters and a
    // terminator.
    std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(key));
    return folder / name;
}

std::shared_ptr<const MeshImage> ReadImage(const std::filesystem::path& file, uint64_t key) {
    std::error_code ec;
    // A missing file is the ordinary first run and is not logged.
    if (!std::filesystem::exists(file, ec))
        return nullptr;
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        Log::Error("navigation cache: '{}' could not be read; building the mesh", file.string());
        return nullptr;
    }
    auto corrupt = [&](const char* what) {
        Log::Error("navigation cache: '{}' is damaged ({}); building the mesh again", file.string(), what);
        return nullptr;
    };
    // At least 28 bytes (8 + 4 + 8 + 8), which keeps the subtraction below from wrapping and lets
    // the first three reads go unchecked.
    if (d.size() < sizeof kMagic + sizeof(uint32_t) + 2 * sizeof(uint64_t))
        return corrupt("too short");
    Reader r(d, d.size() - sizeof(uint64_t));
    char magic[sizeof kMagic];
    uint32_t format = 0;
    uint64_t storedKey = 0;
    r.Bytes(magic, sizeof magic);
    r.Get(format);
    r.Get(storedKey);
    if (std::memcmp(magic, kMagic, sizeof kMagic) != 0)
        return corrupt("not a navigation mesh file");
    // Tested before the checksum, so a file of another format is reported as such and not as
    // damaged.
    if (format != kFormat || storedKey != key) {
        Log::Error(
            "navigation cache: '{}' holds a mesh of another build (format {}, key {:016x}); building the "
            "mesh again",
            file.string(), format, storedKey);
        return nullptr;
    }
    uint64_t sum = 0;
    std::memcpy(&sum, d.data() + d.size() - sizeof sum, sizeof sum);
    if (sum != Checksum64(d.data(), d.size() - sizeof sum))
        return corrupt("its checksum does not match");
    auto image = std::make_shared<MeshImage>();
    uint32_t tiles = 0;
    if (!r.Get(image->params) || !r.Get(image->grid) || !r.Get(tiles) || tiles > kMaxTiles)
        return corrupt("bad header");
    image->tiles.resize(tiles);
    for (MeshImage::Tile& t : image->tiles) {
        uint32_t size = 0;
        if (!r.Get(t.x) || !r.Get(t.y) || !r.Get(size) || size > kMaxTileBytes)
            return corrupt("bad tile");
        t.data.resize(size);
        if (!r.Bytes(t.data.data(), size))
            return corrupt("cut short");
    }
    if (!r.AtEnd())
        return corrupt("bytes past the last tile");
    return image;
}

void WriteImage(const std::filesystem::path& file, uint64_t key, const MeshImage& image) {
    Writer w;
    w.Bytes(kMagic, sizeof kMagic);
    w.Put(kFormat);
    w.Put(key);
    w.Put(image.params);
    w.Put(image.grid);
    w.Put(static_cast<uint32_t>(image.tiles.size()));
    for (const MeshImage::Tile& t : image.tiles) {
        w.Put(t.x);
        w.Put(t.y);
        w.Put(static_cast<uint32_t>(t.data.size()));
        w.Bytes(t.data.data(), t.data.size());
    }
    // The checksum is computed before Put appends it, so it covers exactly the bytes ahead of it.
    w.Put(Checksum64(w.data.data(), w.data.size()));
    // Written aside and renamed over, so a run that stops halfway leaves no half file under the name.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path part = file;
    part += ".part";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(w.data.data()), static_cast<std::streamsize>(w.data.size()));
        if (!out.good()) {
            Log::Warn("navigation cache: '{}' could not be written; the next load builds the mesh again",
                      file.string());
            out.close();
            std::filesystem::remove(part, ec);
            return;
        }
    }
    std::filesystem::rename(part, file, ec);
    if (ec) {
        Log::Warn("navigation cache: '{}' could not be written ({}); the next load builds the mesh again",
                  file.string(), ec.message());
        std::filesystem::remove(part, ec);
    }
}

}  // namespace engine::nav_detail
