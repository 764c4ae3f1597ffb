/*
 * Follows settings through the profile functions to the bytes of the INI file and back. A name
 * without a directory is looked for in the Windows directory, while a full path is used as it is.
 * Writes that are refused or made to fail must return false and leave the earlier contents whole.
 */
#include "platform/kernel/dos.h"
#include "platform/kernel/tests/host_files.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/profile_api.h"

#include <gtest/gtest.h>

using namespace platform;
using platform::testing::hostRead;

TEST(ProfileApi, ABareNameLivesInTheWindowsDirectory)
{
    Machine m;
    install(m, kernelManifest());
    m.run("main", [&] {
        EXPECT_TRUE(WritePrivateProfileString("OPTIONS", "Timeout", "30", "QUIRA-VK.INI"));
        EXPECT_EQ(hostRead(m, "C:\\WINDOWS\\QUIRA-VK.INI"), "[OPTIONS]\r\nTimeout=30\r\n");
        // The full path, in other case, finds the file written by its bare name; a miss would give
        // the default 5.
        EXPECT_EQ(GetPrivateProfileInt("options", "TIMEOUT", 5, "c:\\windows\\quira-vk.ini"), 30);
        char buf[16];
        // The length returned leaves out the terminating zero: 4 for "dflt".
        EXPECT_EQ(GetPrivateProfileString("OPTIONS", "Missing", "dflt", buf, sizeof buf, "QUIRA-VK.INI"), 4);
        EXPECT_STREQ(buf, "dflt");
        EXPECT_TRUE(WriteProfileString("windows", "Beep", "yes"));
        EXPECT_EQ(GetProfileString("windows", "beep", "", buf, sizeof buf), 3);
    });
}

TEST(ProfileApi, AnUnwritableFileKeepsItsContents)
{
    Machine m;
    install(m, kernelManifest());
    m.run("main", [&] {
        ASSERT_TRUE(WritePrivateProfileString("A", "k", "old", "C:\\TEMP\\X.INI"));
        m.faults().makeUnwritable(Dos::key("C:\\TEMP\\X.INI"));
        EXPECT_FALSE(WritePrivateProfileString("A", "k", "new", "C:\\TEMP\\X.INI"));
        EXPECT_EQ(hostRead(m, "C:\\TEMP\\X.INI"), "[A]\r\nk=old\r\n");
        EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", "Z:\\NO\\DRIVE.INI"));
    });
}

TEST(ProfileApi, AProfileWriteCountsAmongTheFileWritesThatCanFail)
{
    Machine m;
    install(m, kernelManifest());
    m.run("main", [&] {
        ASSERT_TRUE(WritePrivateProfileString("A", "k", "old", "C:\\TEMP\\X.INI"));
        // Armed after the setup write, which is therefore not counted: "first" is write 1 and
        // "second" is write 2, the one that fails.
        m.faults().failFileWrite(2);
        EXPECT_TRUE(WritePrivateProfileString("A", "k", "first", "C:\\TEMP\\X.INI"));
        EXPECT_FALSE(WritePrivateProfileString("A", "k", "second", "C:\\TEMP\\X.INI")) << "the second write fails";
        EXPECT_EQ(hostRead(m, "C:\\TEMP\\X.INI"), "[A]\r\nk=first\r\n");
        EXPECT_TRUE(WritePrivateProfileString("A", "k", "third", "C:\\TEMP\\X.INI")) << "only the one fails";
    });
}
