#include "compare/FieldDifferences.h"

namespace Tavrik::Compare {

namespace {

std::vector<const Fields::FieldRow*> rowsOf(const Fields::FieldCatalogue& catalogue, const ComparePoint& point)
{
    if (point.kind == PointKind::Register)
        return catalogue.rowsOf(point.address);
    // The DASP and ROMP pages are rows of their page; a code-page place is its entry of the bank.
    const bool paged = point.kind == PointKind::DaspPage || point.kind == PointKind::RompPage;
    return catalogue.rowsOfPage(point.kind, paged ? point.page : point.index);
}

QString difference(const QString& name, int image, int chip)
{
    return QStringLiteral("%1=%2 (chip %3)").arg(name).arg(image).arg(chip);
}

} // namespace

QString fieldName(const Fields::FieldRow& row)
{
    // A blank after the text lets a description that ends in its dash ("EFB[2:0] - ") end its name too.
    const QString description = QString::fromLatin1(row.description).trimmed() + QLatin1Char(' ');
    if (description.trimmed().isEmpty())
        return Fields::FieldCatalogue::controlName(row);
    // The name ends at the first " - " or ":" ("VRPL [1:0]: internal ..." keeps its bit range).
    qsizetype end = description.indexOf(QLatin1String(" - "));
    const qsizetype colon = description.indexOf(QLatin1String(": "));
    if (colon >= 0 && (end < 0 || colon < end))
        end = colon;
    return end < 0 ? description.trimmed() : description.left(end).trimmed();
}

QStringList fieldDifferences(const Fields::FieldCatalogue& catalogue, const ComparePoint& point, int image, int chip)
{
    QStringList result;
    const unsigned differing = unsigned(image ^ chip) & unsigned(point.mask());
    if (differing == 0)
        return result;
    unsigned covered = 0;
    for (const Fields::FieldRow* row : rowsOf(catalogue, point)) {
        // A DSSS9 number stands for one byte of the block: its low eight bits.
        const unsigned mask = point.kind == PointKind::Dsss9 ? 0xFFu : row->mask();
        const int shift = point.kind == PointKind::Dsss9 ? 0 : row->lowBit;
        if ((covered & mask) == mask)
            continue;
        covered |= mask;
        if ((differing & mask) == 0)
            continue;
        // The upper part of a number owned by another register carries no description: name it by
        // the owner's control.
        result << difference(fieldName(*row), int((unsigned(image) & mask) >> shift), int((unsigned(chip) & mask) >> shift));
    }
    for (int bit = 0; bit < 12; ++bit) {
        const unsigned mask = 1u << bit;
        if ((differing & mask) != 0 && (covered & mask) == 0)
            result << difference(QStringLiteral("b[%1]").arg(bit), (image >> bit) & 1, (chip >> bit) & 1);
    }
    return result;
}

} // namespace Tavrik::Compare
