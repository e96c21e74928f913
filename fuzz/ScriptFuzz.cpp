// libFuzzer target for the script language: any text run line by line on the whole tool (no board
// attached) either runs or is refused with a message; nothing crashes, hangs or corrupts memory.
// Lines that would wait, or choose files for the dialogs, are rewritten so that a run never sleeps
// and never touches the file system.
#include "cli/ScriptRunner.h"
#include "programs/Variants.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Session
{
    QString output;
    QTextStream out{&output};
    QTextStream err{&output};
    std::unique_ptr<Tavrik::Cli::ScriptRunner> runner;
    int runs = 0;
};

Session& session()
{
    static int argc = 1;
    static char name[] = "script_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Session s;
    // A fresh tool now and then, so the state of one long run does not pile up.
    if (!s.runner || s.runner->ended() || ++s.runs % 500 == 0) {
        s.runner.reset();
        qputenv("TAVRIK_PORTS", "");
        s.runner = std::make_unique<Tavrik::Cli::ScriptRunner>(Tavrik::Programs::g2Variant(), s.out, s.err);
    }
    return s;
}

QString harmless(const QString& line)
{
    const QString command = line.trimmed().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (command == QLatin1String("wait"))
        return QStringLiteral("wait 0");
    if (command == QLatin1String("file"))
        return QStringLiteral("file cancel");
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Session& s = session();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (s.runner->ended())
            break;
        QString error;
        if (!s.runner->runLine(harmless(line), error) && error.isEmpty())
            std::abort();
    }
    s.output.clear();
    return 0;
}
