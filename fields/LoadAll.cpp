#include "fields/LoadAll.h"

#include "app/Prompts.h"
#include "controls/Button.h"
#include "fields/PageLayout.h"

#include <numeric>

namespace Tavrik::Fields {

namespace {

const QString Caption = QStringLiteral("Load All");
const QString WriteFail = QStringLiteral("Write Control Register Fail...");

QString registerName(int address)
{
    return QStringLiteral("Address(%1)").arg(address);
}

QString pageName(int address, int page)
{
    return registerName(address) + QStringLiteral(" Page(%1)").arg(page);
}


} // namespace

LoadAll::LoadAll(const Link::Connection& connection, App::Reporting& reporting, App::Shell& shell, App::ProgressForm& progress,
                 Link::SerialLink& link, Registers::WriteDispatcher& dispatcher, PageWriter& pages,
                 Controls::ControlSet& controls)
    : m_connection(connection), m_reporting(reporting), m_shell(shell), m_progress(progress), m_link(link),
      m_dispatcher(dispatcher), m_pages(pages)
{
    controls.get<Controls::Button>(QStringLiteral("Cmd_loadall")).onClick([this] { Cmd_loadall_Click(); });
}

QString LoadAll::progressText(int frames, int total)
{
    return Caption + QStringLiteral(" %1/%2").arg(frames).arg(total);
}

void LoadAll::addRegisters(std::vector<Step>& steps, int first, int last) const
{
    for (int address = first; address <= last; ++address)
        steps.push_back({m_dispatcher.frameCount(address), registerName(address),
                         [this, address] { return m_dispatcher.Cmd_Click(address); }});
}

std::vector<LoadAll::Step> LoadAll::plan() const
{
    // Register 0, the FIFO data, the paged registers and the two page registers are not written directly.
    std::vector<Step> steps;
    addRegisters(steps, 1, 4);
    addRegisters(steps, 6, 31);
    for (int entry = 0; entry < 32; ++entry)
        steps.push_back({PageWriter::pageFrameCount(),
                         pageName(PageLayout::codeRegister(entry), PageLayout::codePage(entry)),
                         [this, entry] { return m_pages.Cmd_DSSS_W(entry); }});
    addRegisters(steps, 35, 41);
    for (int page = 0; page <= 12; ++page)
        steps.push_back({PageWriter::pageFrameCount(), pageName(Registers::DaspRegister, page),
                         [this, page] { return m_pages.writeDaspPage(page); }});
    addRegisters(steps, 43, 55);
    // Page 8 goes out with page 7.
    for (int page : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11})
        steps.push_back({PageWriter::rompFrameCount(page), pageName(Registers::RompRegister, page),
                         [this, page] { return m_pages.writeRompPage(page); }});
    addRegisters(steps, 57, 63);
    return steps;
}

void LoadAll::Cmd_loadall_Click()
{
    if (!m_connection.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_shell);
        return;
    }
    m_reporting.clearLog();
    const std::vector<Step> steps = plan();
    const int total = std::accumulate(steps.begin(), steps.end(), 0,
                                      [](int sum, const Step& step) { return sum + step.frames; });
    // Inside a longer sequence that shows the progress window already, that sequence keeps it.
    const bool ownsWindow = m_progress.open(Caption, progressText(0, total));

    int frames = 0;
    QStringList failed;
    QString lastOutcome = m_reporting.status();
    Ending ending = Ending::Completed;
    for (size_t i = 0; i < steps.size(); ++i) {
        // A board that hung up closes the port: stop at once instead of waiting for every frame.
        if (!m_link.isOpen()) {
            ending = Ending::ConnectionLost;
            break;
        }
        // No write depends on the one before; a refused one is noted and the next one goes out.
        if (!steps[i].write())
            failed << steps[i].name;
        frames += steps[i].frames;
        lastOutcome = m_reporting.status();
        if (ownsWindow)
            m_progress.setProgress(total > 0 ? frames * 100 / total : 100, progressText(frames, total));
        m_reporting.setStatus(progressText(frames, total));
        // Between two frames only: a click on Cancel gets through here.
        if (i + 1 < steps.size() && m_progress.cancelRequested()) {
            ending = Ending::Cancelled;
            break;
        }
    }
    report(ending, failed, lastOutcome, frames, total);
    if (ownsWindow)
        m_progress.close();
}

void LoadAll::report(Ending ending, const QStringList& failed, const QString& lastOutcome, int frames, int total)
{
    // The log keeps the lines of the last write; the failures and the reason of a stop follow.
    if (!failed.isEmpty())
        m_reporting.log(QStringLiteral(" > Load All Fail: ") + failed.join(QStringLiteral(", ")));
    const QString sent = QStringLiteral(" after %1 of %2 frames").arg(frames).arg(total);
    QString status;
    switch (ending) {
    case Ending::Completed:
        // The last write's own outcome, unless any write failed.
        status = failed.isEmpty() ? lastOutcome : WriteFail;
        break;
    case Ending::Cancelled:
        status = QStringLiteral("Load All cancelled") + sent;
        m_reporting.log(QStringLiteral(" > ") + status);
        break;
    case Ending::ConnectionLost:
        status = QStringLiteral("Connection to the board lost: Load All stopped") + sent;
        m_reporting.log(QStringLiteral(" > ") + status);
        break;
    }
    m_reporting.setStatus(status);
}

} // namespace Tavrik::Fields
