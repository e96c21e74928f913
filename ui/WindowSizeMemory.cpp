/*
 * Stores the main window's size in QSettings under the organisation and program names, next to a
 * look string. A stored size is returned only while the current look string matches the stored one
 * exactly. remember writes both keys together and skips the write when the stored look and size
 * already match.
 */
#include "ui/WindowSizeMemory.h"

#include <QApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QSettings>
#include <QStyle>

namespace Tavrik::Ui {

namespace {

const QString Organisation = QStringLiteral("Tavrik");
const QString SizeKey = QStringLiteral("MainWindow/size");
const QString LookKey = QStringLiteral("MainWindow/look");

} // namespace

WindowSizeMemory::WindowSizeMemory(QString program) : m_program(std::move(program)) {}

QString WindowSizeMemory::look() const
{
    // The program's style stands over the platform's, whose name it is.
    const QStyle* style = QApplication::style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Fields are the application version, the Qt runtime version, the base style name, the font,
    // the device pixel ratio and the logical DPI, joined by '|'. The screen fields are empty
    // without a primary screen.
    return QStringList{QApplication::applicationVersion(), QString::fromLatin1(qVersion()),
                       style->name(), QApplication::font().toString(),
                       screen ? QString::number(screen->devicePixelRatio()) : QString(),
                       screen ? QString::number(screen->logicalDotsPerInch()) : QString()}
        .join(QLatin1Char('|'));
}

std::optional<QSize> WindowSizeMemory::recalled() const
{
    return recalledFrom(QSettings(Organisation, m_program));
}

std::optional<QSize> WindowSizeMemory::recalledFrom(const QSettings& settings) const
{
    // A missing key reads as an empty string, which never matches because the look always holds
    // separators.
    if (settings.value(LookKey).toString() != look())
        return std::nullopt;
    const QSize size = settings.value(SizeKey).toSize();
    // A zero or negative dimension, such as 0x500, counts as nothing remembered.
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return size;
}

void WindowSizeMemory::remember(QSize size) const
{
    QSettings settings(Organisation, m_program);
    // An unchanged size with the same look leaves the settings untouched.
    if (recalledFrom(settings) == size)
        return;
    settings.setValue(LookKey, look());
    settings.setValue(SizeKey, size);
}

} // namespace Tavrik::Ui
