#include "folioext/tests/core_double.h"

#include "platform/kernel/export_binding.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/modules.h"

#include <array>

namespace folioext::tests {

namespace {

CoreDoubleLog& log() { return CoreDoubleLog::of(platform::Machine::current()); }

CoreCall named(const char* name, HWND window = 0)
{
    CoreCall call;
    call.name = name;
    call.window = window;
    return call;
}

void note(CoreCall call)
{
    call.researchClientRunning = GetModuleHandle("QUIRA") != 0;
    log().calls.push_back(std::move(call));
}

int16_t dialog(HWND window, const char* request, const char* client, const char* title, const char* version,
               int16_t function, int16_t, int16_t)
{
    CoreCall call = named("QUIRADialog", window);
    call.request = request ? request : "(null)";
    call.client = client ? client : "(null)";
    call.title = title ? title : "(null)";
    call.version = version ? version : "(null)";
    call.function = function;
    note(std::move(call));
    return log().dialogResult;
}
int16_t data(HWND window)
{
    note(named("QUIRAData", window));
    return 2;
}
int16_t downloadToApp(HWND window)
{
    note(named("QUIRADownloadToApp", window));
    return 1;
}
int16_t configOptions(const char*, int16_t, int16_t, int16_t, const char*, const char*, const char*, int16_t,
                      const char*)
{
    note(named("QUIRAConfigOptions"));
    return 1;
}
int16_t endSession()
{
    note(named("QUIRAEndSession"));
    return 1;
}
int16_t getAppType()
{
    note(named("QUIRAGetAppType"));
    return 1;
}
int16_t about()
{
    note(named("dQUIRAAbout"));
    return 1;
}

platform::Image makeImage(int missing)
{
    using platform::exportOf;
    platform::Image image = platform::libraryImage("COREDOUBLE" + std::to_string(missing + 1), "QUIRA-VK");
    const platform::Export all[] = {
        exportOf<&dialog>("QUIRADIALOG", 114),
        exportOf<&data>("QUIRADATA", 160),
        exportOf<&downloadToApp>("QUIRADOWNLOADTOAPP", 157),
        exportOf<&configOptions>("QUIRACONFIGOPTIONS", 179),
        exportOf<&endSession>("QUIRAENDSESSION", 159),
        exportOf<&getAppType>("QUIRAGETAPPTYPE", 162),
        exportOf<&about>("DQUIRAABOUT", 180),
    };
    for (int i = 0; i < static_cast<int>(std::size(all)); ++i)
        if (i != missing)
            image.exports.push_back(all[i]);
    image.libMain = [](HINSTANCE) -> BOOL { return TRUE; };
    return image;
}

}  // namespace

CoreDoubleLog& CoreDoubleLog::of(platform::Machine& machine) { return machine.service<CoreDoubleLog>(); }

std::vector<std::string> CoreDoubleLog::names() const
{
    std::vector<std::string> out;
    for (const CoreCall& call : calls)
        out.push_back(call.name);
    return out;
}

const platform::Image& coreDoubleImage(int missing)
{
    static const std::array<platform::Image, 8> images = [] {
        std::array<platform::Image, 8> made;
        for (int i = 0; i < 8; ++i)
            made[static_cast<size_t>(i)] = makeImage(i - 1);
        return made;
    }();
    return images[static_cast<size_t>(missing + 1)];
}

}  // namespace folioext::tests
