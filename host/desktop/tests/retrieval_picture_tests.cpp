// The screen a person sees while a retrieval runs: Word, the research
// dialog and the hourglass the system shows while it drives the research
// client. The script runs as `tessaline run` runs it, on virtual time, so
// the picture is the same on every run.
#include "host/run_command.h"

#include "platform/gdi/golden_image.h"
#include "platform/gdi/png_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

const char* const kScript = R"lua(
IniWrite("QUIRA-VK.INI", "OPTIONS", "SaveSearchMode", "2")
Quira.SetLogonId("QMV100A")
local word = MacroWindow()
Doc.Insert("As held in 214 ARD 771")
local cursor
User(function()
  WinActivate(word)
  Send("+{LEFT 11}")
  WinMenuSelectItem(word, "QUIRA-&MERVA", "&Citation...")
  local dialog = assert(WinWait("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"))
  for _ = 1, 100 do
    if ControlCommand(dialog, 104, "IsVisible") then break end
    Sleep(50)
  end
  ControlSetText(dialog, 112, "HLC-01")
  ControlCommand(dialog, 104, "Check")
  ControlClick(dialog, 200)
  -- The first picture the hourglass is in.
  for _ = 1, 400 do
    local ok
    ok, cursor = DesktopScreenshot("retrieving.png")
    if cursor == "wait" then break end
    Sleep(25)
  end
end)
while not UserDone() do Sleep(100) end
Print("cursor: " .. tostring(cursor))
)lua";

}  // namespace

TEST(RetrievalPicture, TheHourglassShowsWhileTheSystemDrivesTheResearchClient)
{
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "tessaline-retrieval-picture";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    host::RunOptions options;
    options.output = folder.string();
    std::ostringstream out, err;
    ASSERT_EQ(host::runScriptText(options, "retrieval_picture.lua", kScript, out, err), host::kRunOk) << err.str();
    EXPECT_NE(out.str().find("cursor: wait"), std::string::npos) << out.str();
    std::string error;
    auto picture = platform::gdi::readPng(folder / "retrieving.png", &error);
    ASSERT_TRUE(picture) << error;
    auto golden = platform::gdi::compareWithGolden(
        *picture, platform::gdi::sourceTreePath("host/desktop/tests/golden/retrieval-hourglass.png"));
    EXPECT_TRUE(golden.matches) << golden.message;
    std::filesystem::remove_all(folder);
}
