/*
 * Drives a whole tool without a window from a text script, one command per line. run reads lines
 * until the end, or until the tool accepts an exit, and stops with status 2 and a stderr message
 * at the first line runLine rejects. runLine splits each line into a command, a name and the rest.
 * It queues answers and file choices in the scripted shell and passes the other verbs to set,
 * click, select, tick and the value lookup. Each line the shell shows goes to the output stream
 * escaped, in order with print results.
 */
#include "cli/ScriptRunner.h"

#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/OptionButton.h"
#include "controls/StatusBar.h"
#include "controls/TabStrip.h"
#include "controls/TextField.h"
#include "fields/FieldCatalogue.h"
#include "fields/FieldEditor.h"
#include "link/HexText.h"
#include "link/StrobeCommands.h"
#include "registers/RegisterFile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>

namespace Tavrik::Cli {

using namespace Controls;

namespace {

// Booleans print as 1 and 0.
QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// "Value(21)" as ("Value", 21).
std::optional<std::pair<QString, int>> indexed(const QString& name)
{
    // Matches only a word followed by a decimal index in parentheses. For example, "line(3)" gives
    // ("line", 3), while "line(-1)" and "line( 3)" match nothing.
    static const QRegularExpression pattern(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair{match.captured(1), match.captured(2).toInt()};
}

// Works on any array with size() and []; an index out of range gives nothing.
template<class Array>
std::optional<QString> entry(const Array& array, int index)
{
    if (index < 0 || index >= int(array.size()))
        return std::nullopt;
    return QString::number(array[size_t(index)]);
}

// Decimal only, with no 0x form.
std::optional<int> parseInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString colorText(quint32 rgb)
{
    // The NormalFace colour prints as normal; any other colour prints as six hex digits.
    return rgb == NormalFace ? QStringLiteral("normal") : Link::hexDigits(rgb, 6);
}

} // namespace

ScriptRunner::ScriptRunner(const App::Variant& variant, QTextStream& out, QTextStream& err)
    : m_out(out),
      m_shell([&out](const QString& line) {
          out << ScriptRunner::escaped(line) << '\n';
          out.flush();
      }),
      m_tool(variant, m_shell, Link::PortDirectory::fromEnvironment())
{
    Q_UNUSED(err);
    // The tool starts when the runner is built, before any script line runs.
    m_tool.startUp(QCoreApplication::applicationDirPath());
}

QString ScriptRunner::escaped(QString text)
{
    // Replaces each carriage return and line feed with a backslash sequence, so every message
    // stays on one output line.
    return text.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

int ScriptRunner::run(QTextStream& script)
{
    int number = 0;
    // m_ended is set only by an accepted exit, and no line after it is read.
    while (!script.atEnd() && !m_ended) {
        const QString line = script.readLine();
        ++number;
        QString error;
        if (!runLine(line, error)) {
            m_out.flush();
            QTextStream err(stderr);
            err << "script line " << number << ": " << error << '\n';
            // Output so far is flushed before the error, so the two appear in order.
            return 2;
        }
    }
    m_out.flush();
    return 0;
}

bool ScriptRunner::runLine(const QString& rawLine, QString& error)
{
    // A trailing carriage return is dropped, so scripts with CRLF line ends read the same.
    const QString line = rawLine.endsWith(QLatin1Char('\r')) ? rawLine.chopped(1) : rawLine;
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
        return true;
    // The command, the name, and the rest of the line as it stands (a text may keep its blanks).
    static const QRegularExpression words(QStringLiteral("^\\s*(\\S+)(?:\\s+(\\S+))?(?: (.*))?$"));
    // Groups: the command, then a name after blanks, then everything after the single space that
    // follows the name. For example, "type Text1 a  b" gives command type, name Text1 and rest "a
    // b".
    const auto match = words.match(line);
    const QString command = match.captured(1);
    const QString name = match.captured(2);
    const QString rest = match.captured(3);

    if (command == QLatin1String("answer")) {
        static const QHash<QString, App::MessageAnswer> answers = {{"ok", App::MessageAnswer::Ok},
                                                                   {"yes", App::MessageAnswer::Yes},
                                                                   {"no", App::MessageAnswer::No},
                                                                   {"cancel", App::MessageAnswer::Cancel}};
        // answer needs one of the four words and nothing after it; the answer is queued in the
        // shell.
        if (!answers.contains(name) || !rest.isEmpty()) {
            error = QStringLiteral("answer takes ok, yes, no or cancel");
            return false;
        }
        m_shell.queueAnswer(answers.value(name));
        return true;
    }
    if (command == QLatin1String("file")) {
        // Takes the whole line after the word file, so a path may contain blanks; the word cancel
        // queues an empty choice.
        const QString path = line.trimmed().mid(4).trimmed();
        if (path.isEmpty()) {
            error = QStringLiteral("file takes a path or cancel");
            return false;
        }
        m_shell.queueFile(path == QLatin1String("cancel") ? std::nullopt : std::optional<QString>(path));
        return true;
    }
    if (command == QLatin1String("wait")) {
        const auto ms = parseInt(name);
        if (!ms || *ms < 0 || !rest.isEmpty()) {
            error = QStringLiteral("wait takes milliseconds");
            return false;
        }
        // A local event loop runs for the given milliseconds, so queued events and timers are
        // processed meanwhile.
        QEventLoop loop;
        QTimer::singleShot(*ms, &loop, &QEventLoop::quit);
        loop.exec();
        return true;
    }
    if (command == QLatin1String("exit")) {
        // requestExit may refuse, and the script then goes on.
        m_ended = m_tool.requestExit();
        m_out << "exit: " << (m_ended ? "ended" : "stays open") << '\n';
        return true;
    }
    // tick is handled before the empty-name check and gives its own message for a missing timer.
    if (command == QLatin1String("tick"))
        return tick(name, rest, error);
    // Every verb from here on needs a name.
    if (name.isEmpty()) {
        error = QStringLiteral("unknown command '%1'").arg(trimmed);
        return false;
    }
    if (command == QLatin1String("print")) {
        if (!rest.isEmpty()) {
            error = QStringLiteral("print takes one name");
            return false;
        }
        const auto value = valueOf(name);
        if (!value) {
            error = QStringLiteral("unknown control or state '%1'").arg(name);
            return false;
        }
        m_out << name << '=' << escaped(*value) << '\n';
        m_out.flush();
        return true;
    }
    if (command == QLatin1String("set"))
        return set(name, rest, error);
    if (command == QLatin1String("type")) {
        // type passes the rest of the line unchanged, including blanks after the first space.
        auto* text = dynamic_cast<TextField*>(m_tool.controls().resolve(name));
        if (!text) {
            error = QStringLiteral("no text field '%1'").arg(name);
            return false;
        }
        text->typeText(rest);
        return true;
    }
    if (command == QLatin1String("click")) {
        if (!rest.isEmpty()) {
            error = QStringLiteral("click takes one name");
            return false;
        }
        return click(name, error);
    }
    if (command == QLatin1String("select"))
        return select(name, rest.trimmed(), error);
    error = QStringLiteral("unknown command '%1'").arg(command);
    return false;
}

// The verbs act as the user does, through the controls' user entry points: `set` edits a value
// (an equal value raises nothing), `type` types keys, `click` clicks, `select` clicks a line.
bool ScriptRunner::set(const QString& name, const QString& value, QString& error)
{
    // Text fields take the value as text, and option buttons are clicked whatever the value; every
    // other control needs a decimal number.
    Control* control = m_tool.controls().resolve(name);
    if (!control) {
        error = QStringLiteral("unknown control '%1'").arg(name);
        return false;
    }
    if (auto* text = dynamic_cast<TextField*>(control)) {
        text->userSetText(value);
        return true;
    }
    if (auto* option = dynamic_cast<OptionButton*>(control)) {
        option->userClick();
        return true;
    }
    const auto number = parseInt(value.trimmed());
    if (!number) {
        error = QStringLiteral("'%1' needs a number").arg(name);
        return false;
    }
    // An index outside the entries fails quietly and leaves the control as it was.
    if (auto* combo = dynamic_cast<ComboBox*>(control)) {
        combo->userSelect(*number);
    } else if (auto* check = dynamic_cast<CheckBox*>(control)) {
        check->userSetValue(*number);
    } else if (auto* list = dynamic_cast<ListBox*>(control)) {
        // List boxes and tab strips are selected only when the index changes, so setting the
        // current index raises nothing.
        if (*number != list->listIndex())
            list->userSelect(*number);
    } else if (auto* strip = dynamic_cast<TabStrip*>(control)) {
        if (*number != strip->current())
            strip->userSelect(*number);
    } else {
        // Labels, status and progress bars: no user can set them.
        error = QStringLiteral("'%1' cannot be set").arg(name);
        return false;
    }
    return true;
}

bool ScriptRunner::click(const QString& name, QString& error)
{
    Control* control = m_tool.controls().resolve(name);
    // The control is tried as a Button, then a CheckBox, then an OptionButton. An unknown name and
    // a control of another kind get different messages.
    if (auto* button = dynamic_cast<Button*>(control))
        button->userClick();
    else if (auto* check = dynamic_cast<CheckBox*>(control))
        check->userClick();
    else if (auto* option = dynamic_cast<OptionButton*>(control))
        option->userClick();
    else {
        error = control ? QStringLiteral("'%1' cannot be clicked").arg(name)
                        : QStringLiteral("unknown control '%1'").arg(name);
        return false;
    }
    return true;
}

bool ScriptRunner::tick(const QString& name, const QString& rest, QString& error)
{
    // Accepts only Timer1 to Timer4; the digit picks the timer through byNumber.
    static const QRegularExpression timerName(QStringLiteral("^Timer([1-4])$"));
    const auto match = timerName.match(name);
    if (!match.hasMatch() || !rest.trimmed().isEmpty()) {
        error = QStringLiteral("tick takes Timer1, Timer2, Timer3 or Timer4");
        return false;
    }
    m_tool.timers().byNumber(match.captured(1).toInt())->tick();
    return true;
}

bool ScriptRunner::select(const QString& name, const QString& index, QString& error)
{
    Control* control = m_tool.controls().resolve(name);
    const auto number = parseInt(index);
    // A missing control takes precedence in the message over a bad index.
    if (!control || !number) {
        error = control ? QStringLiteral("select takes a line index") : QStringLiteral("unknown control '%1'").arg(name);
        return false;
    }
    // Unlike set, select calls userSelect even when the index is already the current one.
    if (auto* list = dynamic_cast<ListBox*>(control))
        list->userSelect(*number);
    else if (auto* strip = dynamic_cast<TabStrip*>(control))
        strip->userSelect(*number);
    else if (auto* combo = dynamic_cast<ComboBox*>(control))
        combo->userSelect(*number);
    else {
        error = QStringLiteral("'%1' has no lines to select").arg(name);
        return false;
    }
    return true;
}

std::optional<QString> ScriptRunner::valueOf(const QString& fullName)
{
    // "NAME:visible", "NAME:enabled", "NAME:color", "NAME:caption", "NAME:line(i)", "NAME:count", "NAME:entries"
    // ask for one property; "NAME:description" and "NAME:bits" for the texts a register page shows beside
    // a field control.
    const qsizetype colon = fullName.indexOf(QLatin1Char(':'));
    const QString name = colon < 0 ? fullName : fullName.left(colon);
    const QString property = colon < 0 ? QString() : fullName.mid(colon + 1);
    Control* control = m_tool.controls().resolve(name);
    // A name without a control falls back to tool state only when no property is given.
    if (!control)
        return colon < 0 ? stateValue(name) : std::nullopt;
    if (property.isEmpty())
        return control->printValue();
    if (property == QLatin1String("visible"))
        return flag(control->isVisible());
    if (property == QLatin1String("enabled"))
        return flag(control->isEnabled());
    // Type-specific properties are tried in turn; a property the control's type lacks gives
    // nothing.
    if (auto* button = dynamic_cast<Button*>(control); button && property == QLatin1String("color"))
        return colorText(button->faceColor());
    if (auto* combo = dynamic_cast<ComboBox*>(control); combo && property == QLatin1String("text"))
        return combo->currentText();
    if (auto* combo = dynamic_cast<ComboBox*>(control); combo && property == QLatin1String("entries"))
        return combo->entries().join(QLatin1Char('|'));
    if (property == QLatin1String("description") || property == QLatin1String("bits")) {
        // description and bits come from the field catalogue by the same name, whatever the
        // control's type.
        const Fields::FieldRow* row = m_tool.fields().catalogue().find(name);
        if (!row)
            return std::nullopt;
        return property == QLatin1String("bits") ? Fields::FieldCatalogue::bitCaption(*row)
                                                 : Fields::FieldCatalogue::description(*row);
    }
    if (auto* strip = dynamic_cast<TabStrip*>(control)) {
        if (const auto tab = indexed(property); tab && tab->first == QLatin1String("caption"))
            return strip->caption(tab->second);
    }
    if (auto* list = dynamic_cast<ListBox*>(control)) {
        if (property == QLatin1String("count"))
            return QString::number(list->count());
        if (const auto line = indexed(property); line && line->first == QLatin1String("line"))
            return list->line(line->second);
    }
    if (property == QLatin1String("caption")) {
        if (auto* check = dynamic_cast<CheckBox*>(control))
            return check->caption();
        if (auto* button = dynamic_cast<Button*>(control))
            return button->caption();
        if (auto* label = dynamic_cast<Label*>(control))
            return label->caption();
        if (auto* option = dynamic_cast<OptionButton*>(control))
            return option->caption();
    }
    return std::nullopt;
}

std::optional<QString> ScriptRunner::stateValue(const QString& name)
{
    auto& tool = m_tool;
    const auto& file = tool.registers();
    // A name like Value(5) reads one entry of a register-file or command array. Hex and Name hold
    // texts, so they need their own bounds check instead of entry.
    if (const auto member = indexed(name)) {
        const auto& [array, index] = *member;
        if (array == QLatin1String("Value"))
            return entry(file.Value, index);
        if (array == QLatin1String("Hex"))
            return index >= 0 && index < int(file.Hex.size()) ? std::optional(file.Hex[size_t(index)]) : std::nullopt;
        if (array == QLatin1String("Name"))
            return index >= 0 && index < int(file.Name.size()) ? std::optional(file.Name[size_t(index)]) : std::nullopt;
        if (array == QLatin1String("CodePageBank"))
            return entry(file.CodePageBank, index);
        if (array == QLatin1String("Dsss9Bank"))
            return entry(file.Dsss9Bank, index);
        if (array == QLatin1String("DaspPageBank"))
            return entry(file.DaspPageBank, index);
        if (array == QLatin1String("RompPageBank"))
            return entry(file.RompPageBank, index);
        if (array == QLatin1String("ByteScratch"))
            return entry(tool.commands().ByteScratch, index);
        return std::nullopt;
    }
    const auto& connection = tool.connection();
    const auto& radio = tool.strobes().radio();
    const auto& packet = tool.packetState();
    const auto& identity = tool.identity();
    // Built on each call from the current state, so each lookup sees live values.
    const QHash<QString, QString> values = {
        {"F_ConfigChanged", flag(file.F_ConfigChanged)},
        {"F_OpenCommport", flag(connection.F_OpenCommport)},
        {"F_InitCompleted", flag(radio.F_InitCompleted)},
        {"CommPort_Value", QString::number(connection.CommPort_Value)},
        {"RadioState", radio.RadioState},
        {"LastReadValue", QString::number(tool.commands().LastReadValue)},
        {"TestModeIndex", QString::number(packet.TestModeIndex)},
        {"f_DSleepTextButtom", flag(radio.f_DSleepTextButtom)},
        {"f_BurstTXButtom", flag(packet.f_BurstTXButtom)},
        {"sts_RX", flag(packet.sts_RX)},
        {"TxCount", QString::number(packet.TxCount)},
        {"RxCount", QString::number(packet.RxCount)},
        {"SeqIndex", QString::number(packet.SeqIndex)},
        {"PollTicks", QString::number(packet.PollTicks)},
        {"f_OTPTextButtom", flag(tool.otpState().f_OTPTextButtom)},
        {"Label_Name", identity.Label_Name},
        {"Label_Version", identity.Label_Version},
    };
    // An unknown name gives nothing, which runLine reports as an unknown control or state.
    const auto found = values.find(name);
    if (found == values.end())
        return std::nullopt;
    return found.value();
}

} // namespace Tavrik::Cli
