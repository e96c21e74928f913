/*
 * Builds one row per compare point of the board, each holding the image value, and fills the chip
 * column by reading through the board commands after the page writer selects the point's page.
 * readAll resets every row and then reads in order; writeDifferences sends each differing register
 * or page once through the dispatcher or the page writer. openConfig fills a third column from a
 * configuration file. The rows' read flags and values drive differs() and failed(), which the
 * counts and tableLines use.
 */
#include "compare/ChipCompare.h"

#include "app/Prompts.h"
#include "compare/FieldDifferences.h"
#include "files/ConfigReader.h"
#include "registers/RegisterAddresses.h"


#include <set>

namespace Tavrik::Compare {

namespace {

// The page a place goes out with: ROMP page 8 is the low byte of the field on page 7 and goes out
// with it; every byte of the DSSS9 block goes out with page 9.
int writtenPage(const ComparePoint& point)
{
    if (point.kind == PointKind::RompPage && point.page == 8)
        return 7;
    if (point.kind == PointKind::Dsss9)
        return 9;
    return point.page;
}

// Length of the single block read at a DSSS9 point; each DSSS9 row's point.index picks its byte
// from the scratch buffer.
constexpr int Dsss9Bytes = 32;
const QString Caption = QStringLiteral("Read All");

QString progressText(size_t done, size_t total)
{
    // For example, progressText(3, 40) gives "Read All 3/40".
    return Caption + QStringLiteral(" %1/%2").arg(done).arg(total);
}

} // namespace

ChipCompare::ChipCompare(Registers::RegisterFile& registers, const Fields::FieldCatalogue& catalogue,
                         const Link::Connection& connection, App::Shell& shell, App::Reporting& reporting,
                         Link::BoardCommands& commands, Fields::PageWriter& pages,
                         Registers::WriteDispatcher& dispatcher)
    : m_registers(registers), m_catalogue(catalogue), m_connection(connection), m_shell(shell),
      m_reporting(reporting), m_commands(commands), m_pages(pages), m_dispatcher(dispatcher)
{
    // Rows keep the order of comparePoints(); readPoint fills only the DSSS9 rows that directly
    // follow the one it reads.
    for (const ComparePoint& point : comparePoints(registers.board()))
        m_rows.push_back({point, point.label(registers.Name), point.imageValue(registers.image), {}, {}, false, false});
}

void ChipCompare::refreshImage()
{
    for (CompareRow& row : m_rows)
        row.image = row.point.imageValue(m_registers.image);
}

bool ChipCompare::readAll()
{
    // With no open port nothing is reset, so the earlier chip values stay.
    if (!m_connection.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_shell);
        return false;
    }
    refreshImage();
    for (CompareRow& row : m_rows) {
        row.chip.reset();
        row.read = false;
        row.written = false;
    }
    const size_t total = m_rows.size();
    // When open() refuses, no progress is shown and no cancel is possible.
    const bool ownsWindow = m_progress && m_progress->open(Caption, progressText(0, total));
    bool cancelled = false;
    for (size_t i = 0; i < total && !cancelled; ++i) {
        // Skips rows already marked read by an earlier DSSS9 block read, so the block is read only
        // once.
        if (!m_rows[i].read)
            readPoint(i);
        if (ownsWindow) {
            // Whole percent of rows done: after the 4th of 40 rows, 4 * 100 / 40 = 10.
            m_progress->setProgress(int((i + 1) * 100 / total), progressText(i + 1, total));
            // Between two reads only: a click on Cancel gets through here.
            cancelled = i + 1 < total && m_progress->cancelRequested();
        }
    }
    if (ownsWindow)
        m_progress->close();
    // The page selections each start the log afresh; the outcome stands last.
    const int failed = failedReads();
    // Cancel still returns true. The rows not reached keep read false, so failedReads() does not
    // count them.
    if (cancelled) {
        m_reporting.log(QStringLiteral(" > Read All cancelled"));
        m_reporting.setStatus(QStringLiteral("Read All cancelled"));
        return true;
    }
    m_reporting.log(QStringLiteral(" > Read All: %1 of %2 differ").arg(differenceCount()).arg(m_rows.size()));
    // A failed DSSS9 block read counts once for each of its rows.
    if (failed > 0)
        m_reporting.log(QStringLiteral(" > Read All Fail: %1 reads").arg(failed));
    m_reporting.setStatus(failed > 0 ? QStringLiteral("Read Control Register Fail")
                                     : QStringLiteral("Read All Completed"));
    return true;
}

bool ChipCompare::readPoint(size_t index)
{
    CompareRow& row = m_rows[index];
    const ComparePoint& point = row.point;
    // Marked before the read so that a failed read shows as failed().
    row.read = true;
    // A negative page means the point needs no page selection.
    if (point.page >= 0)
        m_pages.selectPage(point.page);
    if (point.kind == PointKind::Dsss9) {
        // The whole block in one read: the 32 bytes fill the 32 rows that follow each other.
        const bool ok = m_commands.ReadBytesRegister(point.address, Dsss9Bytes);
        for (size_t i = index; i < m_rows.size() && m_rows[i].point.kind == PointKind::Dsss9; ++i) {
            m_rows[i].read = true;
            if (ok)
                m_rows[i].chip = m_commands.ByteScratch[size_t(m_rows[i].point.index)];
        }
        return ok;
    }
    if (!m_commands.ReadControlRegister(point.address))
        return false;
    // Masked so that bits outside the point take no part in the comparison.
    row.chip = m_commands.LastReadValue & point.mask();
    return true;
}

bool ChipCompare::writeRow(const CompareRow& row)
{
    const ComparePoint& point = row.point;
    switch (point.kind) {
    case PointKind::Register:
        return m_dispatcher.Cmd_Click(point.address);
    case PointKind::DaspPage:
        return m_pages.writeDaspPage(point.page);
    case PointKind::RompPage:
        return m_pages.writeRompPage(writtenPage(point));
    case PointKind::CodePage:
        return m_pages.Cmd_DSSS_W(point.index);
    case PointKind::Dsss9:
        return m_pages.Cmd_DSSS_W(9);
    }
    return false;
}

int ChipCompare::writeDifferences()
{
    // Reset even when the port is closed, so failedWrites() reports only this call.
    m_failedWrites = 0;
    if (!m_connection.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_shell);
        return 0;
    }
    // One write per register or page: the ROMP pair 7/8 and the DSSS9 block go out once.
    std::set<std::pair<int, int>> done;
    int writes = 0;
    for (CompareRow& row : m_rows) {
        if (!row.differs())
            continue;
        const ComparePoint& point = row.point;
        // A row whose address and written page were already sent gets no second write. This folds
        // ROMP page 8 into page 7 and the whole DSSS9 block into page 9.
        if (done.insert({point.address, writtenPage(point)}).second) {
            ++writes;
            if (!writeRow(row))
                ++m_failedWrites;
        }
        // Set for every differing row, including those folded into an earlier write and those
        // whose write failed.
        row.written = true;
    }
    m_reporting.log(QStringLiteral(" > Write differences: %1 writes").arg(writes));
    if (m_failedWrites > 0)
        m_reporting.setStatus(QStringLiteral("Write Control Register Fail..."));
    return writes;
}

bool ChipCompare::openConfig(const QString& path, QString& error)
{
    using Problem = Files::ConfigRead::Problem;
    const Files::ConfigRead read = Files::readConfigFile(path);
    // On any problem the rows keep their previous file values and m_hasConfig is left unchanged.
    switch (read.problem) {
    case Problem::None:
        break;
    case Problem::NotRegularFile:
        error = QStringLiteral("%1: not a regular file").arg(path);
        return false;
    case Problem::CannotOpen:
    case Problem::CannotRead:
        error = QStringLiteral("%1: %2").arg(path, read.fileError);
        return false;
    case Problem::TooLarge:
        error = QStringLiteral("%1: far larger than a configuration").arg(path);
        return false;
    case Problem::Malformed:
        error = QStringLiteral("%1: line %2: %3").arg(path).arg(read.parseError.line).arg(read.parseError.reason);
        return false;
    }
    // read.data is used only after Problem::None.
    for (CompareRow& row : m_rows)
        row.file = row.point.imageValue(read.data->image);
    m_hasConfig = true;
    return true;
}

void ChipCompare::closeConfig()
{
    for (CompareRow& row : m_rows)
        row.file.reset();
    m_hasConfig = false;
}

int ChipCompare::differenceCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const CompareRow& row) { return row.differs(); }));
}

int ChipCompare::failedReads() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const CompareRow& row) { return row.failed(); }));
}

QStringList ChipCompare::fieldDifferences(const CompareRow& row) const
{
    // Unread and failed rows both have no chip value, so they give an empty list.
    if (!row.chip)
        return {};
    return Compare::fieldDifferences(m_catalogue, row.point, row.image, *row.chip);
}

QString ChipCompare::valueText(const CompareRow& row, std::optional<int> value)
{
    if (!value)
        return {};
    // The width follows the mask: above 0xFF gives four hex digits (63 as 0x003F), otherwise two
    // (90 as 0x5A).
    const int digits = row.point.mask() > 0xFF ? 4 : 2;
    return QStringLiteral("0x") + QStringLiteral("%1").arg(*value, digits, 16, QLatin1Char('0')).toUpper();
}

QStringList ChipCompare::tableLines(bool all) const
{
    QStringList lines;
    // Negative widths left-align: the label is padded to 36 characters, the values to 6.
    const QString header = QStringLiteral("%1  %2  %3").arg(QStringLiteral("Register"), -36).arg(QStringLiteral("Image"), -6)
                               .arg(QStringLiteral("Chip"), -6);
    lines << header + (m_hasConfig ? QStringLiteral("  File    Fields") : QStringLiteral("  Fields"));
    for (const CompareRow& row : m_rows) {
        if (!all && !row.differs() && !row.failed())
            continue;
        QString chip = row.failed() ? QStringLiteral("fail") : valueText(row, row.chip);
        // Status points show a marker instead of their field differences.
        QString fields = row.point.status ? QStringLiteral("(status read)") : fieldDifferences(row).join(QStringLiteral(", "));
        QString line = QStringLiteral("%1  %2  %3").arg(row.label, -36).arg(valueText(row, row.image), -6).arg(chip, -6);
        if (m_hasConfig)
            line += QStringLiteral("  %1").arg(valueText(row, row.file), -6);
        // trimmed() drops the trailing padding when the fields text is empty.
        lines << (line + QStringLiteral("  ") + fields).trimmed();
    }
    return lines;
}

} // namespace Tavrik::Compare
