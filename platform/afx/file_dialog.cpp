#include "platform/afx/file_dialog.h"

#include "platform/shell/file_filter.h"

#include <cstring>

namespace afx {

std::string fileFilter(const std::string& bars) { return platform::shell::filterFromBars(bars); }

FileDialog::FileDialog(bool open, std::string defaultExtension, std::string fileName, DWORD flags, std::string filter,
                       HWND parent)
    : open_(open),
      defaultExtension_(std::move(defaultExtension)),
      filter_(filter.empty() ? std::string() : fileFilter(filter))
{
    std::strncpy(buffer_, fileName.c_str(), sizeof buffer_ - 1);
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = parent;
    ofn.Flags = flags;
}

int FileDialog::doModal()
{
    // The pointers are taken here and not in the constructor, since title and initialDirectory are
    // assigned in between.
    ofn.lpstrFile = buffer_;
    ofn.nMaxFile = sizeof buffer_;
    ofn.lpstrFilter = filter_.empty() ? nullptr : filter_.c_str();
    ofn.nFilterIndex = static_cast<DWORD>(filterIndex);
    ofn.lpstrDefExt = defaultExtension_.empty() ? nullptr : defaultExtension_.c_str();
    ofn.lpstrTitle = title.empty() ? nullptr : title.c_str();
    ofn.lpstrInitialDir = initialDirectory.empty() ? nullptr : initialDirectory.c_str();
    BOOL ok = open_ ? GetOpenFileName(&ofn) : GetSaveFileName(&ofn);
    if (!ok)
        return IDCANCEL;
    file_ = buffer_;
    filterIndex = static_cast<int>(ofn.nFilterIndex);
    return IDOK;
}

std::string FileDialog::fileName() const
{
    size_t slash = file_.rfind('\\');
    return slash == std::string::npos ? file_ : file_.substr(slash + 1);
}

}  // namespace afx
