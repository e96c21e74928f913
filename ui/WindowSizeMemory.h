#pragma once
// The size the main window took the last time the program ran with the same look (style, font,
// screen scale, program and version). Knowing it, the window comes up at its final size without
// building the pages that decide it; they are built when first shown.
#include <QSize>
#include <QString>

#include <optional>

class QSettings;

namespace Tavrik::Ui {

class WindowSizeMemory
{
public:
    // `program` names the program whose window is remembered ("Tavrik-G2").
    explicit WindowSizeMemory(QString program);

    // The remembered size, when the program last ran with the same look.
    std::optional<QSize> recalled() const;
    // Keeps the size for the next start.
    void remember(QSize size) const;

private:
    std::optional<QSize> recalledFrom(const QSettings& settings) const;
    // Everything the window's size depends on besides the program's own code.
    QString look() const;

    QString m_program;
};

} // namespace Tavrik::Ui
