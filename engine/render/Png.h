#pragma once
// Minimal PNG files for screenshots and reference images: 8-bit RGBA, written with zlib; the reader
// takes 8-bit RGB or RGBA, non-interlaced (what this encoder and common tools write). Pixel rows are
// bottom-up in memory, as GL reads them.
#include <string>
#include <vector>

#include "engine/render/Color32.h"

namespace engine::Png {

bool Write(const std::string& path, int width, int height, const std::vector<Color32>& pixels);
bool Read(const std::string& path, int& width, int& height, std::vector<Color32>& pixels);

}  // namespace engine::Png
