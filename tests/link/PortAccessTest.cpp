// A serial device this user may not open: the scan of both programs and the command line name
// the dialout group and the command that joins it.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The tail that every permission message in both tests is expected to end with.
const QString Advice =
    QStringLiteral("add your user to the dialout group (sudo usermod -aG dialout $USER) and log in again");

// A device file that the user running tavrik-cli may not open. As root the program runs as
// nobody, since root may open anything.
class DeniedDevice
{
public:
    // Under root the file is created with mode 0600 and stays owned by root, so the lowered user
    // is refused; otherwise mode 0000 refuses even the file's owner. The directory is opened to
    // 0755 so that the other user can reach the file at all.
    DeniedDevice()
    {
        ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
        m_path = m_dir.filePath(QStringLiteral("ttyUSB9"));
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly))
            file.close();
        ::chmod(QFile::encodeName(m_path).constData(), asRoot() ? 0600 : 0000);
    }
    QString path() const { return m_path; }
    static bool asRoot() { return ::geteuid() == 0; }

    struct Result
    {
        int exitCode = -1;
        QString out;
        QString err;
    };
    // TAVRIK_PORTS is set to this one file, so any scan sees only the denied device. Under root,
    // setpriv drops to the ids given and clears the supplementary groups, so no group membership
    // can grant access.
    Result run(const QStringList& arguments, const QByteArray& input = {}) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TAVRIK_PORTS"), m_path);
        process.setProcessEnvironment(environment);
        if (asRoot())
            process.start(QStringLiteral("setpriv"), QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                                                                 QStringLiteral(TAVRIK_CLI_PATH)} +
                                                         arguments);
        else
            process.start(QStringLiteral(TAVRIK_CLI_PATH), arguments);
        // Closing the write channel after the input gives a program that reads its script from
        // standard input an end of input.
        process.write(input);
        process.closeWriteChannel();
        process.waitForFinished(30000);
        // An abnormal exit, such as a crash, is reported as exit code -1.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }
    // The program starts at all under the other user (setpriv present, build tree readable).
    bool runnable() const { return run({QStringLiteral("--version")}).exitCode == 0; }

private:
    // Declared before m_path, so the directory exists before the constructor body builds the file
    // path inside it.
    QTemporaryDir m_dir;
    QString m_path;
};

// Both programs read their script from standard input. The second is run with --g1, whose AutoScan
// click takes no index.
TEST(PortAccess, AutoScanOfBothProgramsNamesTheDialoutGroup)
{
    DeniedDevice device;
    if (!device.runnable())
        GTEST_SKIP() << "cannot run tavrik-cli as an unprivileged user here";
    const std::pair<QStringList, QByteArray> programs[] = {
        {{"script", "-"}, "click Cmd_AutoScan(0)\nprint StatusBar1\n"},
        {{"script", "--g1", "-"}, "click Cmd_AutoScan\nprint StatusBar1\n"},
    };
    for (const auto& [program, script] : programs) {
        SCOPED_TRACE(program.join(' ').toStdString());
        const auto result = device.run(program, script);
        // SkipEmptyParts drops the empty piece left after the final newline.
        EXPECT_EQ(result.out.split('\n', Qt::SkipEmptyParts),
                  (QStringList{"box: Auto Scan Device ... | No Device Detected!!",
                               QStringLiteral("StatusBar1=No Device Detected (%1: permission denied; %2)")
                                   .arg(device.path(), Advice)}))
            << result.err.toStdString();
    }
}

// The scan is expected to fail with exit code 1, with the plain message on standard output and the
// path and advice on standard error.
TEST(PortAccess, CommandLineNamesTheDialoutGroup)
{
    DeniedDevice device;
    if (!device.runnable())
        GTEST_SKIP() << "cannot run tavrik-cli as an unprivileged user here";
    const auto scan = device.run({"scan"});
    EXPECT_EQ(scan.exitCode, 1);
    EXPECT_EQ(scan.out, "No Device Detected!!\n");
    EXPECT_EQ(scan.err, QStringLiteral("tavrik-cli: %1: permission denied; %2\n").arg(device.path(), Advice));

    // Naming the port directly bypasses the scan, but the open is still expected to give the same
    // advice.
    const auto direct = device.run({"--port", device.path(), "read", "0"});
    EXPECT_EQ(direct.exitCode, 1);
    EXPECT_TRUE(direct.err.contains(Advice)) << direct.err.toStdString();
}

} // namespace
