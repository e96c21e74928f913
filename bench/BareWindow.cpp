// The yardstick of the start-up benchmark: an empty QMainWindow, shown and reported the way the
// programs report their first window (TAVRIK_STARTUP_REPORT).
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>

#include <cstdio>

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QMainWindow window;
    // The size of the window it stands beside (TAVRIK_BARE_SIZE=WxH): the backing store and the
    // first paint grow with the pixels shown.
    const QList<QByteArray> size = qgetenv("TAVRIK_BARE_SIZE").split('x');
    if (size.size() == 2)
        window.resize(size[0].toInt(), size[1].toInt());
    // TAVRIK_BARE_TEXT=TEXT: one label with that text, so the first paint draws text as any real
    // window does (the fonts are found and loaded, which an empty window never needs).
    if (qEnvironmentVariableIsSet("TAVRIK_BARE_TEXT"))
        window.setCentralWidget(new QLabel(qEnvironmentVariable("TAVRIK_BARE_TEXT")));
    window.show();
    QApplication::processEvents();
    std::fprintf(stderr, "first-window-ms %lld\n", static_cast<long long>(sinceStart.elapsed()));
    if (qgetenv("TAVRIK_STARTUP_REPORT") == "quit")
        return 0;
    return QApplication::exec();
}
