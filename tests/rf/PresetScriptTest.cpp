// The "Load" button of the frame "Data rate setting" driven by scripts in both programs: the frames
// the board receives, in the order of the preset table.
#include "scripts/ScriptHarness.h"

#include <gtest/gtest.h>

using Tavrik::Testing::ScriptHarness;

TEST(PresetScript, LoadWritesTheSevenRegistersInOrder)
{
    const QStringList threeM = {"$WC15002F\\r", "$WC160030\\r", "$WC1C00EC\\r", "$WC2300C5\\r",
                                "$WC280050\\r", "$WC2B00C3\\r", "$WC370057\\r"};
    const struct
    {
        bool g1;
        const char* script;
    } cases[] = {
        {false, "click Cmd_AutoScan(0)\nclick Option_IFDatarate(2)\nclick Command_Config\nprint Option_IFDatarate(2)\n"},
        {true, "click Cmd_AutoScan\nclick Option_IFDatarate(2)\nclick Command_Config\nprint Option_IFDatarate(2)\n"},
    };
    for (const auto& c : cases) {
        ScriptHarness harness;
        const auto result = harness.run(QString::fromLatin1(c.script), c.g1);
        EXPECT_EQ(result.exitCode, 0) << c.g1;
        EXPECT_EQ(result.output.last(), QStringLiteral("Option_IFDatarate(2)=1"));
        // After the scan's probe and device ID.
        EXPECT_EQ(harness.frames().mid(2), threeM) << (c.g1 ? "G1" : "G2");
    }
}
