#pragma once
// A started tool of either program in a private folder, and a picture of everything a user sees
// and the image holds, to show that an operation changed nothing.
#include "app/ScriptedShell.h"
#include "tool/Tool.h"
#include "controls/ListBox.h"
#include "controls/TextField.h"
#include "files/ConfigFile.h"
#include "programs/Variants.h"
#include "registers/RegisterFile.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

namespace Tavrik::FilesTest {

struct StartedTool
{
    explicit StartedTool(bool g1 = false)
        : tool(g1 ? Programs::g1Variant() : Programs::g2Variant(), shell, Link::PortDirectory({}))
    {
        tool.startUp(folder.path());
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    Controls::TextField& text(const QString& name) { return tool.controls().get<Controls::TextField>(name); }
    bool changed() { return tool.registers().F_ConfigChanged; }

    // Every control's value (the caption of Form1 included) and every list line, the image with
    // shadows and banks.
    QStringList snapshot()
    {
        QStringList picture;
        for (const Controls::Control* control : tool.controls().all()) {
            picture << control->name() + QLatin1Char('=') + control->printValue();
            if (const auto* list = dynamic_cast<const Controls::ListBox*>(control))
                picture << list->lines();
        }
        const auto& file = tool.registers();
        for (size_t i = 0; i < file.Value.size(); ++i)
            picture << QStringLiteral("Value(%1)=%2 %3").arg(i).arg(file.Value[i]).arg(file.Hex[i]);
        const auto numbers = [&picture](const char* name, const auto& bank) {
            QStringList items;
            for (int value : bank)
                items << QString::number(value);
            picture << QString::fromLatin1(name) + QLatin1Char('=') + items.join(QLatin1Char(','));
        };
        numbers("CodePageBank", file.CodePageBank);
        numbers("Dsss9Bank", file.Dsss9Bank);
        numbers("DaspPageBank", file.DaspPageBank);
        numbers("RompPageBank", file.RompPageBank);
        return picture;
    }

    QTemporaryDir folder;
    App::ScriptedShell shell;
    Tavrik::Tool tool;
};

// The entries in which two pictures differ, as "actual | expected"; empty when they are the same.
inline QStringList differences(const QStringList& actual, const QStringList& expected)
{
    QStringList found;
    for (qsizetype i = 0; i < qMax(actual.size(), expected.size()); ++i) {
        const QString a = actual.value(i, QStringLiteral("(none)"));
        const QString e = expected.value(i, QStringLiteral("(none)"));
        if (a != e)
            found << a + QStringLiteral(" | ") + e;
    }
    return found;
}

inline QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace Tavrik::FilesTest
