/*
 * Keeps what follows a DOS path's last backslash, slash or colon, so "C:\DOCS\report.doc" and
 * "a:report.doc" both give "REPORT.DOC".
 */
#include "standins/wordproc/document_file.h"

#include <algorithm>
#include <cctype>

namespace standin::wordproc {

std::string fileNameOf(const std::string& dosPath)
{
    size_t slash = dosPath.find_last_of("\\/:");
    std::string name = slash == std::string::npos ? dosPath : dosPath.substr(slash + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

}  // namespace standin::wordproc
