/*
 * Compares a drawn surface with a reference PNG pixel by pixel and reports the outcome as a flag
 * and a message. Checks run in order of missing reference, unreadable reference, size, then
 * pixels, and the first failure ends the comparison. Failures that leave the reference in place
 * also save the drawn surface through writeActual, whose result is appended to the message.
 */
#include "platform/gdi/golden_image.h"

#include "platform/gdi/png_io.h"

#include <cstdio>
#include <cstdlib>

namespace platform::gdi {

namespace {

std::string hex(COLORREF c)
{
    // Exactly "#rrggbb" and its terminator: 1 + 6 + 1 = 8 bytes.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

// Answers a message tail rather than a status, so a failed write adds its reason without hiding
// the mismatch that led here.
std::string writeActual(const Surface& actual, const std::filesystem::path& reference)
{
    auto path = actualPathFor(reference);
    std::string error;
    if (!writePng(actual, path, &error))
        return "; and " + error;
    return "; wrote " + path.string();
}

}  // namespace

std::filesystem::path actualPathFor(const std::filesystem::path& reference)
{
    auto p = reference;
    // For example, shots/box.png becomes shots/box-ACTUAL.png.
    p.replace_filename(reference.stem().string() + "-ACTUAL.png");
    return p;
}

GoldenResult compareWithGolden(const Surface& actual, const std::filesystem::path& reference)
{
    std::error_code ec;
    if (!std::filesystem::exists(reference, ec)) {
        // An error here is not examined; if the directory is still absent, writePng fails and its
        // message is returned.
        std::filesystem::create_directories(reference.parent_path(), ec);
        std::string error;
        if (!writePng(actual, reference, &error))
            return {false, "no reference image " + reference.string() + ", " + error};
        return {false, "no reference image: wrote " + reference.string() +
                           "; look at it, and commit it if it shows what the test means"};
    }
    std::string error;
    auto expected = readPng(reference, &error);
    if (!expected)
        return {false, error + writeActual(actual, reference)};
    // Sizes must agree before the pixel loop, which uses the drawn surface's bounds to read both
    // images.
    if (expected->width() != actual.width() || expected->height() != actual.height())
        return {false, "size differs from " + reference.string() + ": expected " + std::to_string(expected->width()) +
                           "x" + std::to_string(expected->height()) + ", got " + std::to_string(actual.width()) + "x" +
                           std::to_string(actual.height()) + writeActual(actual, reference)};
    long differing = 0;
    int firstX = -1, firstY = -1;
    // The count goes up only on a mismatch, so the coordinates are stored once, for the topmost
    // row's leftmost difference.
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (expected->at(x, y) != actual.at(x, y) && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
    if (differing > 0)
        return {false, std::to_string(differing) + " pixels differ from " + reference.string() + "; the first at (" +
                           std::to_string(firstX) + "," + std::to_string(firstY) + "): expected " +
                           hex(expected->at(firstX, firstY)) + ", got " + hex(actual.at(firstX, firstY)) +
                           writeActual(actual, reference)};
    // With the error code passed in, a file that was never there or cannot be removed does not
    // fail the match.
    std::filesystem::remove(actualPathFor(reference), ec);
    return {true, "matches " + reference.string()};
}

std::filesystem::path sourceTreePath(const std::filesystem::path& relative)
{
    // A variable set to the empty string counts as unset.
    if (const char* dir = std::getenv("TESSALINE_SOURCE_DIR"); dir && *dir)
        return std::filesystem::path(dir) / relative;
    return std::filesystem::path(TESSALINE_COMPILED_SOURCE_DIR) / relative;
}

}  // namespace platform::gdi
