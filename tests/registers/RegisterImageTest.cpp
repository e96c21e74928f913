// The register image as a value: equality, change notices to several listeners, bank entries.
#include "registers/RegisterImage.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Tavrik::Registers;

namespace {

using Notices = std::vector<ImageChange>;

// Records every notice of an image.
struct Recorder
{
    // Registers its listener on construction and removes it by id on destruction, so a Recorder
    // must not outlive the image it watches.
    explicit Recorder(RegisterImage& observed)
        : image(observed), id(observed.addListener([this](const ImageChange& change) { notices.push_back(change); }))
    {
    }
    ~Recorder() { image.removeListener(id); }

    RegisterImage& image;
    int id;
    Notices notices;
};

struct Entry
{
    ImagePart part;
    int index;
};

// The last entry of every part.
const Entry LastEntries[] = {{ImagePart::Value, 63},
                             {ImagePart::CodePageBank, 31},
                             {ImagePart::Dsss9Bank, 31},
                             {ImagePart::DaspPageBank, 12},
                             {ImagePart::RompPageBank, 11}};

} // namespace

namespace Tavrik::Registers {

// Lets googletest print an ImageChange as its part number and index in failure messages; it is
// found because it sits in the namespace of ImageChange.
void PrintTo(const ImageChange& change, std::ostream* os)
{
    *os << "{part " << int(change.part) << ", " << change.index << "}";
}

} // namespace Tavrik::Registers

// Storing 1 at the last index of each part breaks equality and a matching store restores it, so
// equality covers the full range of every part.
TEST(RegisterImage, EqualOnlyWhenEveryEntryOfEveryPartIs)
{
    for (const Entry& entry : LastEntries) {
        RegisterImage a;
        RegisterImage b;
        EXPECT_TRUE(a == b);
        b.store(entry.part, entry.index, 1);
        EXPECT_FALSE(a == b) << int(entry.part);
        a.store(entry.part, entry.index, 1);
        EXPECT_TRUE(a == b) << int(entry.part);
    }
}

TEST(RegisterImage, PartsHaveTheirSizesAndOutsideIndexesChangeNothing)
{
    RegisterImage image;
    EXPECT_EQ(RegisterImage::size(ImagePart::Value), 64);
    EXPECT_EQ(RegisterImage::size(ImagePart::CodePageBank), 32);
    EXPECT_EQ(RegisterImage::size(ImagePart::Dsss9Bank), 32);
    EXPECT_EQ(RegisterImage::size(ImagePart::DaspPageBank), 13);
    EXPECT_EQ(RegisterImage::size(ImagePart::RompPageBank), 12);

    Recorder recorder(image);
    // DaspPageBank has 13 entries and RompPageBank has 12, so index 13 and index -1 are both
    // outside: no notice, no change, and at() gives 0 for them.
    image.store(ImagePart::DaspPageBank, 13, 5);
    image.store(ImagePart::RompPageBank, -1, 5);
    EXPECT_TRUE(recorder.notices.empty());
    EXPECT_TRUE(image == RegisterImage());
    EXPECT_EQ(image.at(ImagePart::DaspPageBank, 13), 0);

    // The DSSS9 numbers are wider than a byte; the image keeps them whole.
    image.Dsss9Bank[31] = 65535;
    EXPECT_EQ(image.at(ImagePart::Dsss9Bank, 31), 65535);
    // Value keeps 4095, a value wider than a byte, for the FIFO pointer register.
    image.store(ImagePart::Value, 0x03, 4095);
    EXPECT_EQ(image.Value[0x03], 4095);
}

// Every listener hears each changed entry in the order the changes happen; storing an equal value
// tells no one.
TEST(RegisterImage, EveryListenerHearsWhichEntryChangedAndEqualStoresTellNoOne)
{
    RegisterImage image;
    Recorder first(image);
    Recorder second(image);
    std::vector<int> order;
    const int a = image.addListener([&order](const ImageChange&) { order.push_back(1); });
    const int b = image.addListener([&order](const ImageChange&) { order.push_back(2); });

    image.Value[0x35] = 0xB0;
    image.CodePageBank[19] = 0xE4;
    image.Dsss9Bank[5] = 4660;
    image.DaspPageBank[12] = 0x17;
    image.RompPageBank[7] = 0x12;
    image.Value[0x35] = 0xB0; // equal: no notice
    // Page 7 already holds 0x12, so fill() causes notices only for the other 11 pages; the loop
    // below appends them in index order.
    image.RompPageBank.fill(0x12); // only the entries that change

    Notices expected = {{ImagePart::Value, 0x35},       {ImagePart::CodePageBank, 19},
                        {ImagePart::Dsss9Bank, 5},      {ImagePart::DaspPageBank, 12},
                        {ImagePart::RompPageBank, 7}};
    for (int page = 0; page < 12; ++page)
        if (page != 7)
            expected.push_back({ImagePart::RompPageBank, page});
    EXPECT_EQ(first.notices, expected);
    EXPECT_EQ(second.notices, expected);
    // The two counting listeners each push once per notice, so the count is twice the number of
    // notices.
    EXPECT_EQ(order.size(), 2 * expected.size());
    EXPECT_EQ(order.front(), 1) << "in the order the listeners were added";

    image.removeListener(a);
    image.removeListener(b);
    order.clear();
    image.Value[0] = 1;
    EXPECT_TRUE(order.empty());
    // Removing listeners a and b leaves the Recorders registered, and they still hear the change.
    EXPECT_EQ(first.notices.back(), (ImageChange{ImagePart::Value, 0}));
}

// Assignment notifies once for each entry that differs, part by part: Value, then DaspPageBank,
// then RompPageBank. CodePageBank[0] already matched and is not reported.
TEST(RegisterImage, AssignmentStoresPartByPartAndACopyHasNoListeners)
{
    RegisterImage source;
    source.Value[0x0E] = 0x41;
    source.RompPageBank[3] = 0x64;
    source.CodePageBank[0] = 0x0E;

    RegisterImage target;
    target.CodePageBank[0] = 0x0E; // already equal: not told
    target.DaspPageBank[4] = 0x80; // differs from the source's 0
    Recorder recorder(target);
    target = source;
    EXPECT_TRUE(target == source);
    EXPECT_EQ(recorder.notices, (Notices{{ImagePart::Value, 0x0E},
                                         {ImagePart::DaspPageBank, 4},
                                         {ImagePart::RompPageBank, 3}}));

    // The copy is a value of its own: its stores tell the original's listeners nothing.
    RegisterImage copy(target);
    EXPECT_TRUE(copy == target);
    recorder.notices.clear();
    copy.Value[0x0E] = 0;
    EXPECT_TRUE(recorder.notices.empty());
    EXPECT_FALSE(copy == target);
}

// A listener may remove itself while it is being called, and a listener added during a notice is
// called from the next change onward.
TEST(RegisterImage, AListenerMayRemoveItselfOrAddAnotherWhileTold)
{
    RegisterImage image;
    int onceCalls = 0;
    int once = 0;
    once = image.addListener([&](const ImageChange&) {
        ++onceCalls;
        image.removeListener(once);
    });
    int addedCalls = 0;
    bool added = false;
    image.addListener([&](const ImageChange&) {
        if (!added) {
            added = true;
            image.addListener([&addedCalls](const ImageChange&) { ++addedCalls; });
        }
    });

    image.Value[1] = 1;
    EXPECT_EQ(onceCalls, 1);
    EXPECT_EQ(addedCalls, 0) << "a listener added while told hears the next change";
    image.Value[1] = 2;
    EXPECT_EQ(onceCalls, 1);
    EXPECT_EQ(addedCalls, 1);
}
