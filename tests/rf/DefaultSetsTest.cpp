// The three default register sets on the whole tool, and the data-rate presets of the "Load" button
// on the field editor: values, refresh before each write, and the order of the writes.
#include "app/ScriptedShell.h"
#include "tool/Tool.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/OptionButton.h"
#include "controls/TextField.h"
#include "fields/FieldHarness.h"
#include "programs/Variants.h"
#include "registers/RegisterFile.h"
#include "rf/DataRatePresets.h"
#include "rf/DefaultRegisterSets.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Tavrik;

namespace {

// One row per data rate: the loader to call and the literal values its set must leave. These
// values are checked against the tool's image separately from the set's own table.
struct Column
{
    Rf::DataRate rate;
    const char* name;
    // Member of DefaultRegisterSets that loads this rate's set into the running tool; it is called
    // through tool.defaultSets().
    void (Rf::DefaultRegisterSets::*load)();
    // The entries in which the three sets differ: address or bank entry, value.
    std::vector<std::pair<int, int>> registers;
    // Expected CodePageBank[19]: 0xE4 for 4 Mbps, 0xC0 for the other two rates.
    int codeIIPage6;
    // Expected ROMP bank as a whole; the 2 Mbps and 1 Mbps columns hold the same twelve entries.
    std::vector<int> romp;
};

// Each of the eight listed registers holds a different value in at least one of the three columns.
const Column Mbps4{Rf::DataRate::Rate4Mbps, "4 Mbps", &Rf::DefaultRegisterSets::InitRFConfig_ZQ740_4Mbps,
                   {{0x15, 0x2D}, {0x1C, 0x3C}, {0x23, 0xE4}, {0x28, 0x30}, {0x2B, 0xFF}, {0x2D, 0x64}, {0x31, 0x33},
                    {0x37, 0x33}},
                   0xE4, {0x80, 0x56, 0x20, 0x64, 0x20, 0x00, 0x60, 0x04, 0x00, 0x00, 0x00, 0x00}};
const Column Mbps2{Rf::DataRate::Rate2Mbps, "2 Mbps", &Rf::DefaultRegisterSets::InitRFConfig_ZQ740_2Mbps,
                   {{0x15, 0x2C}, {0x1C, 0x1C}, {0x23, 0xA4}, {0x28, 0x30}, {0x2B, 0xFF}, {0x2D, 0xA4}, {0x31, 0x73},
                    {0x37, 0x11}},
                   0xC0, {0x8C, 0x53, 0x1E, 0x64, 0x1A, 0x40, 0x60, 0x04, 0x00, 0x00, 0x00, 0x00}};
const Column Mbps1{Rf::DataRate::Rate1Mbps, "1 Mbps", &Rf::DefaultRegisterSets::InitRFConfig_ZQ740_1Mbps,
                   {{0x15, 0x2B}, {0x1C, 0x0C}, {0x23, 0x84}, {0x28, 0x10}, {0x2B, 0xC0}, {0x2D, 0xA4}, {0x31, 0x33},
                    {0x37, 0x01}},
                   0xC0, {0x8C, 0x53, 0x1E, 0x64, 0x1A, 0x40, 0x60, 0x04, 0x00, 0x00, 0x00, 0x00}};

// Entries all three sets share.
const std::vector<std::pair<int, int>> Common = {{0x01, 0x60}, {0x03, 0x3F}, {0x0B, 0x21}, {0x0E, 0x41}, {0x0F, 0x1E},
                                                 {0x10, 0x59}, {0x11, 0x74}, {0x12, 0x01}, {0x1D, 0xCA}, {0x30, 0xF3},
                                                 {0x3F, 0x00}};
// Expected DASP bank, checked as the same for every rate.
const std::vector<int> Dasp = {0x00, 0x01, 0xF0, 0x80, 0x80, 0x48, 0x07, 0xC0, 0x3A, 0x3E, 0xE8, 0x80, 0x00};

// Copies a bank's elements into a vector<int>. EXPECT_EQ can then compare banks of any iterable
// type with each other or with a literal list, and print them on failure.
template<class Bank>
std::vector<int> asVector(const Bank& bank)
{
    return std::vector<int>(bank.begin(), bank.end());
}

} // namespace

// Loading any set must leave the register image and the frequency fields in one fixed state,
// whatever they held before and whichever set ran last.
TEST(DefaultSets, EachSetLeavesExactlyItsColumn)
{
    App::ScriptedShell shell;
    Tavrik::Tool tool(Programs::g2Variant(), shell, Link::PortDirectory({}));
    tool.startUp("/opt");
    auto& image = tool.registers();
    // Reads the current text of a text field by its control name.
    const auto text = [&tool](const char* name) { return tool.controls().get<Controls::TextField>(name).text(); };

    // 1 Mbps runs first and again last, after 4 and 2 Mbps, so its second load must undo every
    // entry the other two sets changed.
    for (const Column* column : {&Mbps1, &Mbps4, &Mbps2, &Mbps1}) {
        // Whatever the image held before, nothing of it survives.
        image.Value.fill(0xA5);
        // The banks are filled too, since the load replaces them as well as the registers.
        image.CodePageBank.fill(0xA5);
        image.DaspPageBank.fill(0xA5);
        image.RompPageBank.fill(0xA5);
        // Values different from the ones the load writes, so the text checks below see them
        // replaced.
        tool.controls().get<Controls::TextField>("Text_QC_CHN").setText("3");
        tool.controls().get<Controls::TextField>("Text_RFBaseFreq").setText("2400");
        (tool.defaultSets().*column->load)();

        const Rf::DefaultSet& set = Rf::defaultSet(column->rate);
        // This compares with the set's own table, which would pass even if the table were wrong.
        // The literal checks that follow pin the table's values themselves.
        EXPECT_EQ(asVector(image.Value), asVector(set.registers))
            << column->name << ": the refresh keeps every value of the set";
        for (const auto& [address, value] : column->registers)
            EXPECT_EQ(image.Value[size_t(address)], value) << column->name << " register " << address;
        for (const auto& [address, value] : Common)
            EXPECT_EQ(image.Value[size_t(address)], value) << column->name << " register " << address;
        // Entry 19 varies by rate; entries 0, 30 and 31 are pinned as the same for all three.
        EXPECT_EQ(image.CodePageBank[19], column->codeIIPage6) << column->name;
        EXPECT_EQ(image.CodePageBank[0], 0x0E);
        EXPECT_EQ(image.CodePageBank[31], 0x04);
        EXPECT_EQ(image.CodePageBank[30], 0x00);
        EXPECT_EQ(asVector(image.CodePageBank), asVector(set.codePages));
        EXPECT_EQ(asVector(image.DaspPageBank), Dasp) << column->name;
        EXPECT_EQ(asVector(image.RompPageBank), column->romp) << column->name;
        // The whole image is the set's, the DSSS9 numbers aside, which no set holds.
        Registers::RegisterImage expected = set.image();
        // Dsss9Bank is copied from the tool's image, so it alone is left out of the equality.
        expected.Dsss9Bank = image.Dsss9Bank;
        EXPECT_TRUE(image.image == expected) << column->name;

        // The load also rewrites the frequency fields, replacing the channel 3 and base 2400
        // entered above with 65 and 5725.001.
        EXPECT_EQ(text("Text_CrystalFreq"), QStringLiteral("16"));
        EXPECT_EQ(text("Text_CompFreq"), QStringLiteral("16"));
        EXPECT_EQ(text("Text_RFBaseFreq"), QStringLiteral("5725.001"));
        EXPECT_EQ(text("Text_QC_CHN"), QStringLiteral("65"));
        EXPECT_EQ(text("Text_Chn(0)"), QStringLiteral("65"));
        EXPECT_EQ(text("Text_ID(7)"), QStringLiteral("34"));
        EXPECT_EQ(text("Text_ID(0)"), QStringLiteral("E7"));
        EXPECT_EQ(text("Text_IDcode(7)"), QStringLiteral("34"));
        EXPECT_EQ(text("Text_IDcode(4)"), QStringLiteral("8C"));
        EXPECT_EQ(text("Text_IDcode(0)"), QStringLiteral("E7"));
        // 5790.001 is the base 5725.001 plus channel 65 at the 1 MHz resolution checked next; it
        // is the same for every rate.
        EXPECT_EQ(tool.controls().get<Controls::Label>("Lbl_RFFreq").caption(), QStringLiteral("5790.001MHz"))
            << column->name;
        EXPECT_EQ(tool.controls().get<Controls::Label>("Lbl_ChannelResolution").caption(), QStringLiteral("1 MHz"))
            << column->name;
    }
}

// applyTo writes the registers and the code, DASP and ROMP banks from the set, but leaves
// Dsss9Bank as it was; image() holds zeros there.
TEST(DefaultSets, ASetStoresItsRegistersAndBanksAndKeepsTheDsss9Numbers)
{
    for (const Rf::DataRate rate : {Rf::DataRate::Rate4Mbps, Rf::DataRate::Rate2Mbps, Rf::DataRate::Rate1Mbps}) {
        const Rf::DefaultSet& set = Rf::defaultSet(rate);
        Registers::RegisterImage image;
        image.Value.fill(0xA5);
        // A marker that must survive applyTo unchanged in all 32 entries.
        image.Dsss9Bank.fill(4660);
        set.applyTo(image);
        EXPECT_EQ(asVector(image.Value), asVector(set.registers));
        EXPECT_EQ(asVector(image.CodePageBank), asVector(set.codePages));
        EXPECT_EQ(asVector(image.DaspPageBank), asVector(set.daspPages));
        EXPECT_EQ(asVector(image.RompPageBank), asVector(set.rompPages));
        EXPECT_EQ(asVector(image.Dsss9Bank), std::vector<int>(32, 4660));

        // With only Dsss9Bank made equal, image() must match what applyTo produced, so both paths
        // agree on every other entry.
        Registers::RegisterImage own = set.image();
        EXPECT_EQ(asVector(own.Dsss9Bank), std::vector<int>(32, 0));
        own.Dsss9Bank.fill(4660);
        EXPECT_TRUE(own == image);
    }
}

// Clicking Command_Config stores the chosen rate's seven values and writes them in table order.
// Each dependent text field is refreshed before the register it shows is written.
TEST(DataRatePresets, StoreRefreshAndWriteEachRegisterInTableOrder)
{
    const struct
    {
        int option; // -1: none selected
        // Expected values, in the same order as the addresses in order.
        std::vector<int> values;
    } cases[] = {
        {-1, {0x2D, 0x40, 0xCC, 0x85, 0x70, 0x42, 0x17}}, // "1M" when nothing is chosen
        {1, {0x2E, 0x40, 0xDC, 0xA5, 0x70, 0x83, 0x37}},
        {2, {0x2F, 0x30, 0xEC, 0xC5, 0x50, 0xC3, 0x57}},
        {3, {0x2F, 0x40, 0xFC, 0xE5, 0x70, 0xC3, 0x77}},
    };
    // The addresses written, in this order, for every option.
    const std::vector<int> order = {0x15, 0x16, 0x1C, 0x23, 0x28, 0x2B, 0x37};
    for (const auto& c : cases) {
        // A new harness for each case, so no earlier selection carries over.
        FieldsTest::FieldHarness h;
        struct Write
        {
            int address;
            int value;
            QString tx2;        // Text_TX2(0), the whole of 0x16
            QString channelCHI; // Text_ChannelSelect(4), bits 7..4 of 0x37
        };
        std::vector<Write> writes;
        // The write callback records the address, the image value and two text fields as they
        // stand at each write.
        Rf::DataRatePresets presets(h.controls, h.registers, h.editor, [&](int address) {
            writes.push_back({address, h.value(address), h.text("Text_TX2(0)").text(),
                              h.text("Text_ChannelSelect(4)").text()});
        });
        // With -1 no option is selected, so the preset used when nothing is chosen is the one
        // tested.
        if (c.option >= 0)
            h.controls.get<Controls::OptionButton>(Controls::indexedName("Option_IFDatarate", c.option)).select();
        h.controls.get<Controls::Button>("Command_Config").click();

        // ASSERT ends the case before a short writes list could be indexed past its end.
        ASSERT_EQ(writes.size(), order.size()) << c.option;
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(writes[i].address, order[i]) << c.option;
            EXPECT_EQ(writes[i].value, c.values[i]) << c.option << " register " << order[i];
            EXPECT_EQ(h.value(order[i]), c.values[i]) << "the image keeps the preset";
        }
        const QString newTx2 = QString::number(c.values[1]);
        // Bits 7..4 of 0x37; for option 2, 0x57 >> 4 gives 5.
        const QString newChi = QString::number(c.values[6] >> 4);
        EXPECT_NE(writes[0].tx2, newTx2) << "0x16 is refreshed only after 0x15 was written";
        EXPECT_EQ(writes[1].tx2, newTx2) << "0x16 is refreshed before it is written";
        // The same holds for 0x37: its CHI field is still old while 0x2B is written and new when
        // 0x37 is.
        EXPECT_NE(writes[5].channelCHI, newChi);
        EXPECT_EQ(writes[6].channelCHI, newChi);
        // The shadow is uppercase hex without a prefix; for option 3, 0x77 shows as "77".
        EXPECT_EQ(h.hex(0x37), QString::number(c.values[6], 16).toUpper()) << "the shadow follows the refresh";
    }
}
