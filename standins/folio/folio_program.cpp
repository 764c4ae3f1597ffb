/*
 * Sets up two programs that share one main function and differ in their profile. folioManifest
 * puts both on the drive with their configuration files; when one is started, its entry function
 * passes its profile to folioMain. That makes the application, registers it with the machine's
 * FolioControl, opens the files of the command line, attaches the extensions and runs the message
 * loop.
 */
#include "standins/folio/folio_program.h"

#include "standins/folio/folio_app.h"
#include "standins/folio/folio_control.h"

#include "platform/kernel/machine.h"
#include "platform/user/mdi/mdi_api.h"
#include "platform/user/message_pump.h"
#include "platform/user/user.h"

#include <sstream>
#include <string_view>

extern const std::string_view kFolioResourceScript;
extern const std::string_view kFolioResourceIdsHeader;
extern const std::string_view kFolioViewsIni;
extern const std::string_view kFolioBoundViewsIni;
extern const std::string_view kFolioSampleInfobase;

namespace standin::folio {

namespace {

constexpr ProductProfile kViews{Product::Views,         "VIEWS",       "VIEWS",    "C:\\VIEWS",
                                "C:\\VIEWS\\VIEWS.EXE", "Folio VIEWS", "VIEWS.INI"};
constexpr ProductProfile kBoundViews{Product::BoundViews, "BVIEWS",    "BVIEWS", "C:\\BVIEWS", "C:\\BVIEWS\\BVIEWS.EXE",
                                     "Folio Bound VIEWS", "BVIEWS.INI"};

// Splits at white space and gives quotes no meaning, so a path with a space becomes two words. A
// null or blank command line gives none.
std::vector<std::string> words(const char* commandLine)
{
    std::istringstream in(commandLine ? commandLine : "");
    std::vector<std::string> out;
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

int folioMain(const ProductProfile& profile, HINSTANCE instance, LPSTR commandLine, int show)
{
    FolioControl& control = FolioControl::of(platform::Machine::current());
    // The second copy hands over to the running one before it registers classes or makes windows.
    // Its command line is not read.
    if (control.running(profile.product)) {
        SetActiveWindow(control.window(profile.product));
        return 0;
    }
    if (!registerFolioClasses(instance))
        return 1;
    FolioApplication app(profile, instance, control);
    // However the program ends (also when the machine stops it), the
    // control forgets it before the application goes.
    struct Detach {
        FolioControl& control;
        Product product;
        ~Detach() { control.detach(product); }
    } detach{control, profile.product};
    if (!app.createWindows())
        return 1;
    // Needs the frame's handle, and from here running is true for this product.
    control.attach(profile.product, &app, app.frame(), platform::Task::current()->handle());
    app.show(show);
    for (const std::string& path : words(commandLine))
        app.open(path);
    // Follows the files, so an extension that asks about the active infobase as it attaches can
    // already find one.
    app.attachExtensions();
    // The MDI keys, such as Ctrl+F4 for closing a child, are tried on a message first. The client
    // is read anew for each one, since it becomes 0 when the frame is destroyed.
    return platform::user::runMessageLoop([&app](MSG& msg) { return TranslateMDISysAccel(app.client(), &msg) != 0; });
}

// The resources are the same for both programs; the names and the entry function tell them apart.
platform::Image folioImage(const ProductProfile& profile, int (*entry)(HINSTANCE, HINSTANCE, LPSTR, int))
{
    platform::Image i = platform::programImage(profile.imageName, profile.moduleName);
    i.winMain = entry;
    i.resourceScript = kFolioResourceScript;
    i.resourceFile = "folio.rc";
    i.resourceHeaders = {{"standins/folio/folio_resource_ids.h", kFolioResourceIdsHeader}};
    return i;
}

// The image takes a plain function pointer, which cannot carry a profile, so each program has its
// own entry.
int viewsMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show)
{
    return folioMain(kViews, instance, commandLine, show);
}

int boundViewsMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show)
{
    return folioMain(kBoundViews, instance, commandLine, show);
}

}  // namespace

const ProductProfile& profileOf(Product product) { return product == Product::Views ? kViews : kBoundViews; }

const platform::Image& viewsImage()
{
    // Built at the first call and kept, so the reference stays valid and later calls share one
    // image.
    static const platform::Image image = folioImage(kViews, viewsMain);
    return image;
}

const platform::Image& boundViewsImage()
{
    static const platform::Image image = folioImage(kBoundViews, boundViewsMain);
    return image;
}

platform::Manifest folioManifest()
{
    platform::Manifest m;
    m.directory(kViews.programFolder).module(kViews.programPath, viewsImage());
    m.directory(kBoundViews.programFolder).module(kBoundViews.programPath, boundViewsImage());
    m.text("C:\\WINDOWS\\VIEWS.INI", kFolioViewsIni);
    m.text("C:\\WINDOWS\\BVIEWS.INI", kFolioBoundViewsIni);
    m.text("C:\\VIEWS\\SAMPLE.NFO", kFolioSampleInfobase);
    return m;
}

}  // namespace standin::folio
