// The table over the ring: two rows per exchange, brought up to the ring in batches.
#include "support/EventLoop.h"
#include "trace/TraceTableModel.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Tavrik;

namespace {

void record(Trace::FrameTrace& trace, int first, int last)
{
    // Each exchange sends "$Tn\r" and gets an ACK reply, so the rows read in order.
    for (int n = first; n <= last; ++n)
        trace.record({"$T" + QByteArray::number(n) + "\r", {Link::Outcome::Ok, "$\x06\r", 0},
                      QDateTime::currentDateTimeUtc()});
}

QStringList bytesColumn(const Trace::TraceTableModel& model)
{
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row)
        cells << model.data(model.index(row, int(Trace::Column::Bytes))).toString();
    return cells;
}

// What the model told its views, in order: "+first..last", "-first..last", "reset".
struct Changes
{
    explicit Changes(QAbstractItemModel& model)
    {
        // The model is the context of each connection, so they end when the model is destroyed.
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                         [this](const QModelIndex&, int first, int last) { log << QStringLiteral("+%1..%2").arg(first).arg(last); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
                         [this](const QModelIndex&, int first, int last) { log << QStringLiteral("-%1..%2").arg(first).arg(last); });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &model, [this] { log << QStringLiteral("reset"); });
    }
    QStringList log;
};

} // namespace

TEST(TraceModel, ShowsEachExchangeAsTheFrameAndItsReply)
{
    Trace::FrameTrace trace(10);
    Trace::TraceTableModel model(trace);
    record(trace, 1, 2);
    // refresh() brings the rows up at once instead of waiting for the batch timer.
    model.refresh();
    EXPECT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), "Bytes");
    // Each exchange gives two rows: its frame, then its reply.
    EXPECT_EQ(bytesColumn(model), (QStringList{"$T1\\r", "$\\x06\\r", "$T2\\r", "$\\x06\\r"}));
    EXPECT_EQ(model.data(model.index(1, int(Trace::Column::Outcome))).toString(), "ACK");
    // rowsText writes rows in ascending order whatever order they are given in: {3, 0} starts with
    // exchange 0's frame row.
    EXPECT_EQ(model.rowsText({3, 0}).split('\n', Qt::SkipEmptyParts).size(), 2);
    EXPECT_TRUE(model.rowsText({3, 0}).startsWith(Trace::rowLine(trace.at(0), 0) + "\n"));
}

TEST(TraceModel, NewExchangesArriveInOneBatchAndDroppedOnesLeaveFromTheTop)
{
    Trace::FrameTrace trace(3);
    Trace::TraceTableModel model(trace);
    Changes changes(model);
    record(trace, 1, 2);
    EXPECT_EQ(model.rowCount(), 0) << "not before the batch";
    // Waiting three refresh periods lets the batch timer fire, and both exchanges arrive as one
    // insert of rows 0 to 3.
    Testing::runEventLoop(3 * Trace::TraceTableModel::RefreshMs);
    EXPECT_EQ(changes.log, QStringList{"+0..3"});

    // Three more: 1 and 2 fall out of the ring; until the batch the gone rows read empty.
    record(trace, 3, 5);
    EXPECT_EQ(model.data(model.index(0, int(Trace::Column::Bytes))), QVariant());
    model.refresh();
    // The batch removes all the old rows and inserts all six current ones, instead of removing
    // only the dropped ones.
    EXPECT_EQ(changes.log, (QStringList{"+0..3", "-0..3", "+0..5"}));
    EXPECT_EQ(bytesColumn(model), (QStringList{"$T3\\r", "$\\x06\\r", "$T4\\r", "$\\x06\\r", "$T5\\r", "$\\x06\\r"}));

    // More than the ring holds between two looks.
    record(trace, 6, 20);
    model.refresh();
    // Fifteen records into a ring of 3 leave 18, 19 and 20, shown as a remove of 0 to 5 and an
    // insert of 0 to 5.
    EXPECT_EQ(changes.log.mid(3), (QStringList{"-0..5", "+0..5"}));
    EXPECT_EQ(bytesColumn(model).first(), "$T18\\r");

    trace.clear();
    model.refresh();
    EXPECT_EQ(changes.log.last(), "reset");
    EXPECT_EQ(model.rowCount(), 0);

    // Cleared and refilled beyond the old count between two looks: still a fresh start.
    record(trace, 30, 30);
    model.refresh();
    trace.clear();
    record(trace, 40, 42);
    model.refresh();
    EXPECT_EQ(changes.log.last(), "reset");
    EXPECT_EQ(bytesColumn(model).first(), "$T40\\r");
}

TEST(TraceModel, WhileNotLiveTheRowsWaitAndGoingLiveShowsThem)
{
    Trace::FrameTrace trace(10);
    Trace::TraceTableModel model(trace);
    // While not live, batches bring nothing up; setLive(true) shows the 3 exchanges at once as 6
    // rows.
    model.setLive(false);
    record(trace, 1, 3);
    Testing::runEventLoop(3 * Trace::TraceTableModel::RefreshMs);
    EXPECT_EQ(model.rowCount(), 0);
    model.setLive(true);
    EXPECT_EQ(model.rowCount(), 6);
}
