#pragma once
// "Load All": writes the whole image, registers and page banks, in the board's order, with its
// progress, its Cancel and its report of the writes the board did not take.
#include "app/ProgressForm.h"
#include "app/Reporting.h"
#include "app/Shell.h"
#include "fields/PageWriter.h"
#include "link/Connection.h"
#include "link/SerialLink.h"
#include "registers/WriteDispatcher.h"

#include <functional>
#include <vector>

namespace Tavrik::Fields {

class LoadAll
{
public:
    LoadAll(const Link::Connection& connection, App::Reporting& reporting, App::Shell& shell, App::ProgressForm& progress,
            Link::SerialLink& link, Registers::WriteDispatcher& dispatcher, PageWriter& pages,
            Controls::ControlSet& controls);

    void Cmd_loadall_Click();

    // "Load All 37/171": frames sent and frames of the whole load.
    static QString progressText(int frames, int total);

private:
    // One write of the sequence: its frames, its name in the failure line and the write itself.
    struct Step
    {
        int frames;
        QString name;
        std::function<bool()> write;
    };
    enum class Ending { Completed, Cancelled, ConnectionLost };

    std::vector<Step> plan() const;
    void addRegisters(std::vector<Step>& steps, int first, int last) const;
    void report(Ending ending, const QStringList& failed, const QString& lastOutcome, int frames, int total);

    const Link::Connection& m_connection;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    App::ProgressForm& m_progress;
    Link::SerialLink& m_link;
    Registers::WriteDispatcher& m_dispatcher;
    PageWriter& m_pages;
};

} // namespace Tavrik::Fields
