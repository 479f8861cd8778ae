/*
 * Encodes and decodes PNG images between files and bottom-up Color32 arrays. Write() filters the
 * rows into one buffer, deflates it with zlib and wraps the result in chunks built by Chunk().
 * Read() goes the other way: it walks the chunks, joins the compressed parts, inflates them and
 * undoes the row filters. Both report failure by returning false, and both turn the row order
 * around, as PNG stores the top row first.
 */
#include "engine/render/Png.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine::Png {

namespace {
const unsigned char Signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

// PNG integers are big-endian, so the highest byte goes out first.
void Put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>(v >> s));
}

// The length counts the data alone, while the checksum covers the type and the data; `start`
// therefore marks the place just after the length.
void Chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<uint32_t>(crc));
}

uint32_t Get32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. The format fixes that
// order, so changing it would garble images. For a = 10, b = 20, c = 12 the estimate is 18, the
// distances are 8, 2 and 6, and b wins.
int Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}
}  // namespace

bool Write(const std::string& path, int width, int height, const std::vector<Color32>& pixels) {
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height)
        return false;
    // Filter type 1 (difference from the left pixel) on every row: small files for flat renders.
    std::vector<unsigned char> raw;
    // One extra byte per row holds its filter type.
    raw.reserve(static_cast<size_t>(height) * (width * 4 + 1));
    for (int y = height - 1; y >= 0; --y) {
        raw.push_back(1);
        const Color32* row = &pixels[static_cast<size_t>(y) * width];
        unsigned char prev[4] = {0, 0, 0, 0};
        for (int x = 0; x < width; ++x) {
            const unsigned char px[4] = {row[x].r, row[x].g, row[x].b, row[x].a};
            // Differences wrap modulo 256: 10 after 250 is stored as 16, and the reader gets 250 +
            // 16 = 266, which is 10 again in a byte.
            for (int k = 0; k < 4; ++k) raw.push_back(static_cast<unsigned char>(px[k] - prev[k]));
            std::memcpy(prev, px, 4);
        }
    }
    // compressBound gives the worst case; compress2 then replaces packedSize with the length used,
    // and the buffer is cut to it.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::vector<unsigned char> file(Signature, Signature + 8);
    std::vector<unsigned char> header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    Chunk(file, "IHDR", header);
    Chunk(file, "IDAT", packed);
    Chunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        Log::Error("png: cannot write '{}'", path);
        return false;
    }
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

// width and height are written before the image data is checked, so the outputs count only when
// the result is true.
bool Read(const std::string& path, int& width, int& height, std::vector<Color32>& pixels) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < 8 || std::memcmp(file.data(), Signature, 8) != 0) {
        Log::Error("png: '{}' is not a PNG file", path);
        return false;
    }
    std::vector<unsigned char> idat;
    int channels = 0;
    width = height = 0;
    // A chunk takes 12 bytes besides its data: length, type and checksum, four each. One that
    // claims to reach past the end of the file ends the walk, and the checks below judge what was
    // gathered.
    for (size_t pos = 8; pos + 12 <= file.size();) {
        uint32_t len = Get32(&file[pos]);
        if (pos + 12 + len > file.size())
            break;
        const char* type = reinterpret_cast<const char*>(&file[pos + 4]);
        const unsigned char* data = &file[pos + 8];
        if (std::memcmp(type, "IHDR", 4) == 0 && len >= 13) {
            width = static_cast<int>(Get32(data));
            height = static_cast<int>(Get32(data + 4));
            int depth = data[8], colour = data[9], interlace = data[12];
            if (depth != 8 || (colour != 2 && colour != 6) || interlace != 0) {
                Log::Error("png: '{}' uses an unsupported format (depth {}, colour type {}, interlace {})",
                           path, depth, colour, interlace);
                return false;
            }
            channels = colour == 6 ? 4 : 3;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // An encoder may split the image over several IDAT chunks; joined in file order they
            // form a single zlib stream.
            idat.insert(idat.end(), data, data + len);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        pos += 12 + len;
    }
    if (width <= 0 || height <= 0 || channels == 0)
        return false;
    size_t stride = static_cast<size_t>(width) * channels;
    std::vector<unsigned char> raw(static_cast<size_t>(height) * (stride + 1));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // The stream must inflate to exactly the size the header implies, or the row loop would work
    // on missing data.
    if (uncompress(raw.data(), &rawSize, idat.data(), static_cast<uLong>(idat.size())) != Z_OK ||
        rawSize != raw.size()) {
        Log::Error("png: '{}' has damaged image data", path);
        return false;
    }
    // The format treats the row above the first one as zeros.
    std::vector<unsigned char> prior(stride, 0), row(stride);
    pixels.assign(static_cast<size_t>(width) * height, Color32());
    for (int y = 0; y < height; ++y) {
        const unsigned char* src = &raw[y * (stride + 1)];
        int filter = src[0];
        for (size_t i = 0; i < stride; ++i) {
            // a is the same channel of the pixel to the left, b the one above and c the one above
            // left. Left of the first pixel counts as zero.
            int a = i >= static_cast<size_t>(channels) ? row[i - channels] : 0;
            int b = prior[i];
            int c = i >= static_cast<size_t>(channels) ? prior[i - channels] : 0;
            int x = src[1 + i], v = x;
            switch (filter) {
                case 1:
                    v = x + a;
                    break;
                case 2:
                    v = x + b;
                    break;
                case 3:
                    // The sum is an int, so it does not wrap before the halving: 200 and 100
                    // average to 150.
                    v = x + (a + b) / 2;
                    break;
                case 4:
                    v = x + Paeth(a, b, c);
                    break;
                default:
                    break;
            }
            row[i] = static_cast<unsigned char>(v);
        }
        // File row 0 is the top of the picture and lands in the last row in memory.
        Color32* dst = &pixels[static_cast<size_t>(height - 1 - y) * width];
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = &row[static_cast<size_t>(x) * channels];
            dst[x] = Color32(p[0], p[1], p[2], channels == 4 ? p[3] : 255);
        }
        // Later filters refer to the unfiltered bytes, so the decoded row is the one kept.
        prior = row;
    }
    return true;
}

}  // namespace engine::Png
