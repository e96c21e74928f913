// libFuzzer target for the configuration reader: any bytes either give a configuration whose
// numbers are in range and which reads back unchanged from its own text, or a refusal that names a
// line of the file.
#include "files/ConfigFormat.h"

#include <cstdint>
#include <cstdlib>

using namespace Tavrik::Files;

namespace {

template<class Bank>
bool within(const Bank& bank, int maximum)
{
    for (int value : bank)
        if (value < 0 || value > maximum)
            return false;
    return true;
}

bool inRange(const ConfigData& data)
{
    const auto& image = data.image;
    for (size_t address = 0; address < image.Value.size(); ++address)
        if (image.Value[address] < 0 || image.Value[address] > (address == 3 ? 4095 : 255))
            return false;
    return within(image.CodePageBank, 255) && within(image.Dsss9Bank, 65535) && within(image.DaspPageBank, 255)
           && within(image.RompPageBank, 255);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ConfigParse parsed = parseConfig(bytes);
    if (!parsed.data) {
        if (parsed.error.line < 1 || parsed.error.reason.isEmpty())
            std::abort();
        return 0;
    }
    if (!inRange(*parsed.data))
        std::abort();
    const QByteArray written = writeConfig(*parsed.data);
    const ConfigParse again = parseConfig(written);
    if (!again.data || !(*again.data == *parsed.data) || writeConfig(*again.data) != written)
        std::abort();
    return 0;
}
