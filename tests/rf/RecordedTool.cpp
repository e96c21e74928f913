/*
 * Wires a script runner's tool so that everything observable lands in one ordered story: each
 * frame the link reports, each Init RF delay as a "wait" line instead of a real sleep, and every
 * change of the progress window, the main window and the progress bar. run feeds script lines and
 * returns only their new output, and frames narrows the story back down to the lines that start
 * with "$".
 */
#include "RecordedTool.h"

#include "controls/ControlSet.h"
#include "controls/Label.h"
#include "controls/ProgressBar.h"
#include "programs/Variants.h"
#include "rf/InitRf.h"

#include <gtest/gtest.h>

namespace Tavrik::Testing {

// Only CR is written out, as a backslash followed by "r"; every other byte passes through as
// Latin-1.
QString traceText(const QByteArray& frame)
{
    return QString::fromLatin1(frame).replace(QLatin1Char('\r'), QStringLiteral("\\r"));
}

RecordedTool::RecordedTool(const QString& device, bool g1)
{
    // The variable is set only while the runner is built and is removed at once, so port discovery
    // sees this device and later tools do not.
    qputenv("TAVRIK_PORTS", device.toLocal8Bit());
    m_runner = std::make_unique<Cli::ScriptRunner>(g1 ? Programs::g1Variant() : Programs::g2Variant(), m_out, m_out);
    qunsetenv("TAVRIK_PORTS");

    tool().link().addFrameListener([this](const Link::FrameRecord& record) { m_story << traceText(record.frame); });
    // Replaces the real delay. The first wait also runs m_atFirstWait, re-entrantly while Init RF
    // is paused, and puts its output into the story with "print: " in front.
    tool().initRf().setDelay([this](double seconds) {
        m_story << QStringLiteral("wait %1").arg(seconds);
        if (m_waited || m_atFirstWait.isEmpty())
            return;
        // Set before the nested run, so a wait reached from inside that script returns early
        // instead of recursing.
        m_waited = true;
        for (const QString& line : run(m_atFirstWait))
            m_story << QStringLiteral("print: ") + line;
    });
    auto& controls = tool().controls();
    auto& form3 = controls.control(QStringLiteral("Form3"));
    watchState(form3, [&form3] { return QStringLiteral("Form3:visible=%1").arg(int(form3.isVisible())); });
    auto& form1 = controls.control(QStringLiteral("Form1"));
    watchState(form1, [&form1] { return QStringLiteral("Form1:enabled=%1").arg(int(form1.isEnabled())); });
    auto& bar = controls.get<Controls::ProgressBar>(QStringLiteral("ProgressBar1"));
    watchState(bar, [&bar] { return QStringLiteral("progress %1").arg(bar.value()); });
}

void RecordedTool::watchState(Controls::Control& control, std::function<QString()> state)
{
    // Every change of the state, once.
    auto last = std::make_shared<QString>(state());
    control.addObserver([this, state, last] {
        const QString now = state();
        if (now == *last)
            return;
        *last = now;
        m_story << now;
    });
}

QStringList RecordedTool::run(const QString& script)
{
    // m_text collects all output since construction; only what follows start is returned, split
    // into lines with empty ones dropped.
    const qsizetype start = m_text.size();
    QString lines = script;
    QTextStream in(&lines);
    // A non-zero exit fails the test but still returns whatever was printed.
    EXPECT_EQ(m_runner->run(in), 0) << script.toStdString();
    m_out.flush();
    return m_text.mid(start).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList RecordedTool::frames() const
{
    QStringList frames;
    for (const QString& line : m_story)
        if (line.startsWith(QLatin1Char('$')))
            frames << line;
    return frames;
}

} // namespace Tavrik::Testing
