// Folio VIEWS and Bound VIEWS on the machine's drive: the programs
// C:\VIEWS\VIEWS.EXE (module "VIEWS") and C:\BVIEWS\BVIEWS.EXE (module
// "BVIEWS"), the paths of the default application table's types 1 and 8,
// and their configuration files VIEWS.INI and BVIEWS.INI in the Windows
// directory. Each program's main window, class "FolioFrame", is titled
// "Folio VIEWS" or "Folio Bound VIEWS"; infobases open as MDI children of
// its client (id 1), each with a text view of class "FolioFwnd".
//
// The command line names infobase files to open. One copy of each program
// runs at a time: a second start activates the first one's window and ends.
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/installation.h"

#include <string>

namespace standin::folio {

enum class Product { Views, BoundViews };

struct ProductProfile {
    Product product;
    const char* imageName;
    const char* moduleName;
    const char* programFolder;
    const char* programPath;
    const char* frameTitle;
    const char* iniFile;  // in the Windows directory; handed to extensions as it is
};

const ProductProfile& profileOf(Product product);

inline constexpr const char kFrameClass[] = "FolioFrame";
inline constexpr const char kInfobaseClass[] = "FolioInfobase";
inline constexpr const char kTextViewClass[] = "FolioFwnd";
inline constexpr int kMdiClientId = 1;

// Configuration sections of VIEWS.INI and BVIEWS.INI.
inline constexpr const char kFiltersSection[] = "Text Import Filters";
// Each key's value names an extension library to load at start.
inline constexpr const char kExtensionsSection[] = "Extensions";

const platform::Image& viewsImage();
const platform::Image& boundViewsImage();

// Both programs, their folders and their configuration files.
platform::Manifest folioManifest();

}  // namespace standin::folio
