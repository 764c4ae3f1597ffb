/*
 * Pairs each bitmap's file name with its contents, which are defined in another source file. The
 * list is built anew on every call, but its entries only refer to the contents and copy no bytes.
 */
#include "core/resources/bitmaps/dialog_bitmaps.h"

// Declared outside namespace core, since inside it these would name different objects and fail to
// link.
extern const std::string_view kDialogBitmap200;
extern const std::string_view kDialogBitmap201;
extern const std::string_view kDialogBitmap202;
extern const std::string_view kDialogBitmap203;
extern const std::string_view kDialogBitmap204;
extern const std::string_view kDialogBitmap205;
extern const std::string_view kDialogBitmap206;
extern const std::string_view kDialogBitmap207;
extern const std::string_view kDialogBitmap208;
extern const std::string_view kDialogBitmap209;
extern const std::string_view kDialogBitmap210;
extern const std::string_view kDialogBitmap211;

namespace core {

std::vector<BitmapFile> dialogBitmapFiles()
{
    return {
        {"qvk200.bmp", kDialogBitmap200}, {"qvk201.bmp", kDialogBitmap201}, {"qvk202.bmp", kDialogBitmap202},
        {"qvk203.bmp", kDialogBitmap203}, {"qvk204.bmp", kDialogBitmap204}, {"qvk205.bmp", kDialogBitmap205},
        {"qvk206.bmp", kDialogBitmap206}, {"qvk207.bmp", kDialogBitmap207}, {"qvk208.bmp", kDialogBitmap208},
        {"qvk209.bmp", kDialogBitmap209}, {"qvk210.bmp", kDialogBitmap210}, {"qvk211.bmp", kDialogBitmap211},
    };
}

}  // namespace core
