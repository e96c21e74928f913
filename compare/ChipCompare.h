#pragma once
// Compares the image with the chip: "Read All" reads every readable register and page, "Write
// differences" writes back only what differs; a saved configuration can stand beside as a third column.
#include "app/ProgressForm.h"
#include "app/Reporting.h"
#include "app/Shell.h"
#include "compare/ComparePoints.h"
#include "fields/FieldCatalogue.h"
#include "fields/PageWriter.h"
#include "link/BoardCommands.h"
#include "link/Connection.h"
#include "registers/RegisterFile.h"
#include "registers/WriteDispatcher.h"

#include <optional>
#include <vector>

namespace Tavrik::Compare {

struct CompareRow
{
    ComparePoint point;
    QString label;
    int image = 0;
    std::optional<int> chip; // nothing before the read or when the read failed
    std::optional<int> file; // the configuration file's value, when one is open
    bool read = false;       // a read was tried
    bool written = false;    // written by the last "Write differences"

    // The chip holds another value than the image (status reads never count).
    bool differs() const { return !point.status && chip && *chip != image; }
    bool failed() const { return read && !chip; }
    bool fileDiffers() const { return file && *file != image; }
};

class ChipCompare
{
public:
    ChipCompare(Registers::RegisterFile& registers, const Fields::FieldCatalogue& catalogue,
                const Link::Connection& connection, App::Shell& shell, App::Reporting& reporting,
                Link::BoardCommands& commands, Fields::PageWriter& pages, Registers::WriteDispatcher& dispatcher);

    // Reads every place of comparePoints() with the page selection the page readers use. False, with
    // the port refusal, when no board was found. With a progress window, it shows the reads and its
    // Cancel stops them between two places (the places not read stay empty).
    bool readAll();
    void setProgressForm(App::ProgressForm* progress) { m_progress = progress; }
    // Writes every place that differs through the dispatcher and the page writer, each register or
    // page once, in the "Load All" order. Returns the writes made; the board's refusals are counted
    // in failedWrites().
    int writeDifferences();

    // The image column again from the image (after an edit), the chip's values kept.
    void refreshImage();
    // A configuration file as the third column; false with the reason when it cannot be read.
    bool openConfig(const QString& path, QString& error);
    void closeConfig();
    bool hasConfig() const { return m_hasConfig; }

    const std::vector<CompareRow>& rows() const { return m_rows; }
    int differenceCount() const;
    int failedReads() const;
    int failedWrites() const { return m_failedWrites; }
    // The fields in which the chip differs from the image.
    QStringList fieldDifferences(const CompareRow& row) const;
    // "0x5A", "0x003F" for the FIFO end pointer; "" for nothing.
    static QString valueText(const CompareRow& row, std::optional<int> value);
    // A text table of the rows that differ or failed (all rows with all = true).
    QStringList tableLines(bool all = false) const;

private:
    bool readPoint(size_t index);
    bool writeRow(const CompareRow& row);

    Registers::RegisterFile& m_registers;
    const Fields::FieldCatalogue& m_catalogue;
    const Link::Connection& m_connection;
    App::Shell& m_shell;
    App::Reporting& m_reporting;
    Link::BoardCommands& m_commands;
    Fields::PageWriter& m_pages;
    Registers::WriteDispatcher& m_dispatcher;
    App::ProgressForm* m_progress = nullptr;
    std::vector<CompareRow> m_rows;
    bool m_hasConfig = false;
    int m_failedWrites = 0;
};

} // namespace Tavrik::Compare
