// FMT_QRFRM on any download, with the flags, layout and width the input's
// first three bytes choose: a result code, and every file and block it
// opened closed again.
#include "formatter/quirafmt.h"
#include "formatter/result_codes.h"
#include "platform/kernel/dos.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first three bytes are spent on flags, layout and width, so a shorter input cannot fill
    // the arguments; exactly three bytes give an empty input file.
    if (size < 3)
        return 0;
    platform::Machine machine;
    platform::Manifest manifest = platform::kernelManifest();
    manifest.directory("C:\\WORK").append(formatter::quirafmtManifest());
    platform::install(machine, manifest);
    auto input = *machine.dos().hostPath("C:\\WORK\\IN.TXT");
    std::ofstream(input, std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 3), static_cast<std::streamsize>(size - 3));
    const uint8_t flags = data[0];
    // Layout runs from 0 to 3 and width from 0 to 255, so a negative width is not tried here.
    const int16_t layout = static_cast<int16_t>(data[1] % 4);
    const int16_t width = static_cast<int16_t>(data[2]);
    int16_t result = -100;
    machine.run("fuzz", [&] {
        HINSTANCE library = LoadLibrary(formatter::kLibraryPath);
        if (library < 32)
            std::abort();
        auto format = reinterpret_cast<formatter::FormatProc>(GetProcAddress(library, formatter::kExportName));
        // Bits 0 to 3 of the first byte become the four switches and bit 4 chooses appending: 0x15
        // sets the first and third switch and appends.
        result = format(flags & 1, (flags >> 1) & 1, (flags >> 2) & 1, (flags >> 3) & 1, layout, width,
                        "C:\\WORK\\IN.TXT", "C:\\WORK\\OUT.TXT", (flags & 0x10) ? formatter::kOpenModeAppend : 0);
        FreeLibrary(library);
    });
    if (std::string(formatter::resultMeaning(result)) == "unknown result code")
        std::abort();
    // Counted only after the library is freed and the task has ended, so that nothing still in use
    // is taken for something left open.
    if (machine.accounting().live(platform::Counted::File) != 0 ||
        machine.accounting().live(platform::Counted::Global) != 0)
        std::abort();
    return 0;
}
