/*
 * Starts the tavrik-cli binary at the built-in TAVRIK_CLI_PATH, with TAVRIK_PORTS set to the given
 * ports (even when empty) on top of the caller's environment. It then writes the input, closes
 * standard input so a command reading it sees the end, and waits up to 60 seconds.
 */
#pragma once
// Runs the built tavrik-cli with arguments, an environment addition and standard input.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace Tavrik::Testing {

struct CliResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

inline CliResult runCli(const QStringList& arguments, const QString& ports = {}, const QByteArray& input = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TAVRIK_PORTS"), ports);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TAVRIK_CLI_PATH), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    // A run that does not end normally reports -1 in place of an exit code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace Tavrik::Testing
