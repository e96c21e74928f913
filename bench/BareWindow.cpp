// The yardstick of the start-up benchmark: an empty QMainWindow, shown and reported the way the
// programs report their first window (TAVRIK_STARTUP_REPORT).
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>

#include <cstdio>

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    QApplication::processEvents();
    std::fprintf(stderr, "first-window-ms %lld\n", static_cast<long long>(sinceStart.elapsed()));
    if (qgetenv("TAVRIK_STARTUP_REPORT") == "quit")
        return 0;
    return QApplication::exec();
}
