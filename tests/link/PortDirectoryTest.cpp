// COM numbers to device paths.
#include "link/PortDirectory.h"

#include <gtest/gtest.h>

using namespace Tavrik::Link;

// Entries are comma-separated and counted from zero, so entry 0 is COM1. Spaces around an entry
// are dropped, so " /dev/ttyS0" becomes COM2.
TEST(PortDirectory, EnvironmentEntryNIsComNPlusOne)
{
    qputenv("TAVRIK_PORTS", "/dev/pts/7, /dev/ttyS0,,/dev/ttyUSB1");
    const auto directory = PortDirectory::fromEnvironment();
    // The variable is removed at once so that no later test sees it. The checks that follow show
    // the directory keeps what it had read.
    qunsetenv("TAVRIK_PORTS");
    EXPECT_EQ(directory.devicePath(1), QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(directory.devicePath(2), QStringLiteral("/dev/ttyS0"));
    // The empty entry still holds its place, so /dev/ttyUSB1 stays at COM4.
    EXPECT_EQ(directory.devicePath(3), QString()) << "an empty entry leaves the port unmapped";
    EXPECT_EQ(directory.devicePath(4), QStringLiteral("/dev/ttyUSB1"));
    EXPECT_EQ(directory.devicePath(5), QString());
    // COM0 and any number past the list map to nothing.
    EXPECT_EQ(directory.devicePath(0), QString());
    // A mapped port shows its path in parentheses; an unmapped one shows only its COM name.
    EXPECT_EQ(directory.displayName(1), QStringLiteral("COM1 (/dev/pts/7)"));
    EXPECT_EQ(directory.displayName(16), QStringLiteral("COM16"));
}

// ACM and USB devices come first and the rest follow. Numbers are compared by value, so USB2 comes
// before USB10 and S2 before S10.
TEST(PortDirectory, UsbAndAcmDevicesComeFirstInNaturalOrder)
{
    const QStringList ordered = PortDirectory::orderDevices(
        {"/dev/ttyS10", "/dev/ttyS2", "/dev/ttyACM0", "/dev/ttyUSB10", "/dev/ttyUSB2", "/dev/ttyAMA0"});
    EXPECT_EQ(ordered, (QStringList{"/dev/ttyACM0", "/dev/ttyUSB2", "/dev/ttyUSB10", "/dev/ttyAMA0", "/dev/ttyS2",
                                    "/dev/ttyS10"}));
}
