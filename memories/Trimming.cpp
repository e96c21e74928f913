/*
 * Handles the older board's trim values, which live in an 8-byte block read and written at the
 * USID register. Each step sets the EFUSE control bits (EFB, EFRE, EFWE, EFSW) in their ROMP page
 * 9 fields and then writes that page. Cmd_Trimming(0) reads the block into the value fields and
 * checks its checksum. Cmd_Trimming(1) copies the first four values into their ROMP fields and
 * writes pages 0, 1, 2 and 4. Cmd_Trimming(2) validates the values, computes the checksum, sends
 * the block, programs five banks one after another and switches the EFUSE off again.
 */
#include "memories/Trimming.h"

#include "app/Delay.h"
#include "app/Prompts.h"
#include "controls/Button.h"
#include "link/HexText.h"
#include "memories/Efuse.h"
#include "registers/RegisterAddresses.h"

#include <numeric>

namespace Tavrik::Memories {

namespace {

// The EFUSE's control page of the ROMP register.
constexpr int ControlPage = Efuse::ControlPage;
// The EFUSE banks programmed one after the other, each given this long.
constexpr int EfuseBanks = 5;
// Five banks at 0.01 s each add about 50 ms of waiting to a write.
constexpr double BankSeconds = 0.01;
// A block whose first byte reads as this was never programmed.
constexpr int Unprogrammed = 255;

// Names by byte index, used only in the refusal message of writeTrimmingValue.
const char* const ByteLabels[Trimming::BlockBytes] = {"FBG", "CTR", "BDC", "STM", "Csum", "CSXTL", "Csum", "*"};

// The ROMP pages of the four trim values, in the order they are written.
constexpr int TrimPages[] = {0, 1, 2, 4};

Controls::TextField& text(Controls::ControlSet& controls, const char* name)
{
    return controls.get<Controls::TextField>(QLatin1String(name));
}

Controls::CheckBox& check(Controls::ControlSet& controls, const char* name)
{
    return controls.get<Controls::CheckBox>(QLatin1String(name));
}

} // namespace

// m_trimFields pairs with m_values[0..3]: value 0 goes to Text_ROMP1(0), 1 to Text_ROMP2(0), 2 to
// Text_ROMP0(2) and 3 to Text_ROMP4(0).
Trimming::Trimming(BlockTransfer& transfer, const Link::Connection& connection, App::Reporting& reporting,
                   App::Shell& shell, const App::ProgramIdentity& identity, Fields::PageWriter& pages,
                   Controls::ControlSet& controls)
    : m_transfer(transfer), m_connection(connection), m_reporting(reporting), m_shell(shell), m_identity(identity),
      m_pages(pages), m_efb(text(controls, "Text_ROMP9(0)")), m_efre(check(controls, "Check_ROMP9(5)")),
      m_efwe(check(controls, "Check_ROMP9(6)")), m_efsw(check(controls, "Check_ROMP9(7)")),
      m_trimFields{&text(controls, "Text_ROMP1(0)"), &text(controls, "Text_ROMP2(0)"), &text(controls, "Text_ROMP0(2)"),
                   &text(controls, "Text_ROMP4(0)")}
{
    for (int i = 0; i < BlockBytes; ++i)
        m_values[size_t(i)] =
            &controls.get<Controls::TextField>(Controls::indexedName(QStringLiteral("Text_TrimmingValue"), i));
    for (int index = 0; index < 3; ++index)
        controls.get<Controls::Button>(Controls::indexedName(QStringLiteral("Cmd_Trimming"), index))
            .onClick([this, index] { Cmd_Trimming_Click(index); });
}

int Trimming::checksum(std::span<const quint8> block)
{
    // Only the bytes before ChecksumByte are summed, modulo 256: for example, 200 and 100 give 300
    // % 256 = 44. The checksum byte and everything after it are left out.
    return std::accumulate(block.begin(), block.begin() + ChecksumByte, 0) % 256;
}

std::optional<quint8> Trimming::decimalByte(const QString& text)
{
    // One to three ASCII digits, at most 255: "007" gives 7, while "256", "-1", "" and "1 2" are
    // refused.
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value <= 255 ? std::optional<quint8>(quint8(value)) : std::nullopt;
}

void Trimming::Cmd_Trimming_Click(int index)
{
    if (!m_connection.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_shell);
        return;
    }
    switch (index) {
    case 0:
        readTrimmingValue();
        break;
    case 1:
        replaceToConfig();
        break;
    case 2:
        writeTrimmingValue();
        break;
    default:
        break;
    }
}

bool Trimming::writeControl(int efb, bool efre, bool efwe, bool efsw)
{
    // An efb of -1 leaves the EFB field as it is; the result is whether the page write succeeded.
    if (efb >= 0)
        m_efb.setText(QString::number(efb));
    m_efre.setValue(efre ? 1 : 0);
    m_efwe.setValue(efwe ? 1 : 0);
    m_efsw.setValue(efsw ? 1 : 0);
    return m_pages.writeRompPage(ControlPage);
}

void Trimming::readTrimmingValue()
{
    // Read enable and the EFUSE switch; EFWE as the page holds it.
    m_efre.setValue(1);
    m_efsw.setValue(1);
    m_pages.writeRompPage(ControlPage);
    auto& commands = m_transfer.commands();
    if (!commands.ReadBytesRegister(Registers::UsidRegister, BlockBytes)) {
        m_reporting.setStatus(QStringLiteral("Read Trimming value Fail"));
        return;
    }
    // A fixed copy of the first BlockBytes scratch bytes, used for both the display and the
    // checksum.
    const std::array<quint8, BlockBytes> block = [&commands] {
        std::array<quint8, BlockBytes> bytes{};
        std::copy_n(commands.ByteScratch.begin(), BlockBytes, bytes.begin());
        return bytes;
    }();
    m_reporting.setStatus(QStringLiteral("Read Trimming Completed"));
    // The values are shown even when the block turns out to be unprogrammed.
    for (int i = 0; i < BlockBytes; ++i)
        m_values[size_t(i)]->setText(QString::number(block[size_t(i)]));
    if (block[0] == Unprogrammed) {
        m_reporting.setStatus(QStringLiteral("Read Trimming value Fail"));
        return;
    }
    m_efre.setValue(0);
    m_efsw.setValue(0);
    m_pages.writeRompPage(ControlPage);
    // The stored checksum byte is compared with the computed sum, and the log shows the computed
    // value in upper-case hex: 44 appears as "0x2C".
    const int sum = checksum(block);
    m_reporting.clearLog();
    m_reporting.log((block[ChecksumByte] == sum ? QStringLiteral(" Check Sum Pass =") : QStringLiteral(" Check Sum Fail ="))
                    + QStringLiteral("0x") + QString::number(sum, 16).toUpper());
}

void Trimming::replaceToConfig()
{
    // The fields' own handlers put the values into the ROMP bank.
    for (size_t i = 0; i < m_trimFields.size(); ++i)
        m_trimFields[i]->setText(m_values[i]->text());
    // All four pages are written, whatever their order in m_trimFields.
    for (const int page : TrimPages)
        m_pages.writeRompPage(page);
}

void Trimming::writeTrimmingValue()
{
    m_reporting.clearLog();
    // Programming an EFUSE cannot be undone: every byte must be a plain decimal 0 to 255 before
    // anything goes out. The checksum's own field is neither read nor changed.
    std::array<quint8, BlockBytes> block{};
    for (int i = 0; i < BlockBytes; ++i) {
        if (i == ChecksumByte)
            continue;
        const auto value = decimalByte(m_values[size_t(i)]->text());
        if (!value) {
            m_shell.messageBox(QStringLiteral("Trimming value %1 (%2) holds \"%3\", which is not a decimal number "
                                              "from 0 to 255.\nNothing was written.")
                                   .arg(QLatin1String(ByteLabels[i]), m_values[size_t(i)]->name(),
                                        m_values[size_t(i)]->text()),
                               m_identity.Label_Name, App::MessageButtons::Ok, App::MessageIcon::Error);
            return;
        }
        block[size_t(i)] = *value;
    }
    block[ChecksumByte] = quint8(checksum(block));

    auto& commands = m_transfer.commands();
    std::copy(block.begin(), block.end(), commands.ByteScratch.begin());
    // Only EFSW is on while the block is sent; read and write enable are off.
    writeControl(-1, false, false, true);
    const bool written = commands.WriteBytesRegister(Registers::UsidRegister, BlockBytes);
    bool programmed = written;
    if (written) {
        m_reporting.setStatus(QStringLiteral("Write Control Register Completed"));
        for (int efb = 0; efb < EfuseBanks; ++efb) {
            // Each bank gets its number in EFB with EFWE and EFSW on. writeControl comes first in
            // the && so every bank is still attempted after an earlier failure, while programmed
            // stays false from then on.
            programmed = writeControl(efb, false, true, true) && programmed;
            App::DelaySeconds(BankSeconds);
        }
    }
    // A block the board did not take is not programmed: the banks would burn whatever the chip holds.
    // Either way the EFUSE switch goes off again.
    const bool switchedOff = writeControl(-1, false, false, false);
    m_reporting.log(QStringLiteral(" > Write Trimming value..."));
    if (programmed && switchedOff) {
        m_reporting.log(QStringLiteral(" ... Ok"));
        return;
    }
    // "Write Control Register Fail..." means the block itself was refused; "Write Trimming value
    // Fail" means the block went out but a bank or the switch-off page write failed.
    m_reporting.setStatus(written ? QStringLiteral("Write Trimming value Fail")
                                  : QStringLiteral("Write Control Register Fail..."));
    m_reporting.log(QStringLiteral(" ... Fail"));
}

} // namespace Tavrik::Memories
