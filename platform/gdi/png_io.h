// PNG files of surfaces, through libpng: the window layer's snapshots, the
// golden images of the tests, `tessaline run --shots`.
#pragma once

#include "platform/gdi/surface.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform::gdi {

// Writes an 8-bit RGB PNG; false with the reason in `error` when it cannot.
bool writePng(const Surface& surface, const std::filesystem::path& path, std::string* error = nullptr);
// Reads any PNG libpng reads, flattened to RGB; nothing, with the reason, when it cannot.
std::optional<Surface> readPng(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace platform::gdi
