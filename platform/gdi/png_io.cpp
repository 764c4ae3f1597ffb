/*
 * Converts between surfaces and PNG files using libpng's simplified png_image interface. Both
 * directions go through a packed buffer of 3 bytes per pixel, red first, rows top-down. Failures
 * are returned with an optional text, not thrown as PNG errors.
 */
#include "platform/gdi/png_io.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace platform::gdi {

namespace {

// Callers may pass null when they do not want the reason.
void setError(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
}

}  // namespace

bool writePng(const Surface& surface, const std::filesystem::path& path, std::string* error)
{
    std::vector<png_byte> rgb(static_cast<size_t>(surface.width()) * surface.height() * 3);
    size_t i = 0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            COLORREF c = surface.at(x, y);
            rgb[i++] = GetRValue(c);
            rgb[i++] = GetGValue(c);
            rgb[i++] = GetBValue(c);
        }
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng checks the version field, so it must be set after the clearing and before the first
    // call.
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.width());
    image.height = static_cast<png_uint_32>(surface.height());
    image.format = PNG_FORMAT_RGB;
    // The zero stride means tightly packed rows, matching how the buffer was filled.
    if (!png_image_write_to_file(&image, path.string().c_str(), 0, rgb.data(), 0, nullptr)) {
        setError(error, "cannot write " + path.string() + ": " + image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

std::optional<Surface> readPng(const std::filesystem::path& path, std::string* error)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.string().c_str())) {
        setError(error, "cannot read " + path.string() + ": " + image.message);
        return std::nullopt;
    }
    // Only the header has been read so far, so an outsized image is turned away before its pixel
    // buffer is allocated.
    if (image.width == 0 || image.height == 0 || image.width > 32767 || image.height > 32767) {
        setError(error, path.string() + " has a size no surface takes");
        png_image_free(&image);
        return std::nullopt;
    }
    // The format must be set before PNG_IMAGE_SIZE, which depends on it: 10 x 4 pixels need 120
    // bytes. It also makes libpng convert grey, palette or 16-bit files to 8-bit RGB.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    // With no background given, transparent pixels are blended over the buffer's contents, which
    // start as zeros, so over black.
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        setError(error, "cannot read " + path.string() + ": " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    Surface s(static_cast<int>(image.width), static_cast<int>(image.height));
    size_t i = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x, i += 3)
            s.put(x, y, RGB(rgb[i], rgb[i + 1], rgb[i + 2]));
    return s;
}

}  // namespace platform::gdi
