/*
 * Builds the modal About dialog: a painted chip picture on the left, and beside it the program
 * name, version and rights texts with an Ok button. Each bound widget is looked up by object name
 * in the tool's control set, so the model supplies its text and state. The grid's size hint fixes
 * the dialog's size, and each showing centers it on the screen.
 */
#include "ui/AboutDialog.h"

#include "app/AboutForm.h"
#include "tool/Tool.h"
#include "ui/BinderSupport.h"
#include "ui/Binders.h"
#include "ui/WindowPlacement.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace Tavrik::Ui {

namespace {

// Side of the square pixmap; the 36-pixel chip body at 14 with 8-pixel pins fits inside it with a
// margin of 6.
constexpr int PictureSize = 64;

QFont nameFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11.25);
    font.setBold(true);
    return font;
}

} // namespace

QString AboutDialog::versionText(const QString& version)
{
    return App::AboutForm::versionText(version);
}

QPixmap AboutDialog::chipPicture()
{
    QPixmap picture(PictureSize, PictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body(14, 14, 36, 36);
    // Four pins on each side.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xB0, 0xB0, 0xB8));
    for (int i = 0; i < 4; ++i) {
        // Pins start 4 past the body edge and step 8.5, so the fourth spans 43.5 to 47.5, inside
        // the body's far edge at 50.
        const qreal at = body.top() + 4 + i * 8.5;
        painter.drawRect(QRectF(body.left() - 8, at, 8, 4));
        painter.drawRect(QRectF(body.right(), at, 8, 4));
        // The same offset serves as an x coordinate for the pins above and below, which holds
        // because the body is square with equal left and top.
        painter.drawRect(QRectF(at, body.top() - 8, 4, 8));
        painter.drawRect(QRectF(at, body.bottom(), 4, 8));
    }
    painter.setBrush(QColor(0x30, 0x30, 0x38));
    painter.drawRoundedRect(body, 3, 3);
    // The pin-one mark and a die outline.
    painter.setBrush(QColor(0xE0, 0xE0, 0xE0));
    painter.drawEllipse(QPointF(body.left() + 6, body.top() + 6), 2.5, 2.5);
    painter.setPen(QPen(QColor(0x60, 0x90, 0xD0), 1.5));
    painter.setBrush(Qt::NoBrush);
    // Inset by 10 on each side, the die outline is a 16 by 16 square centred in the body.
    painter.drawRect(body.adjusted(10, 10, -10, -10));
    return picture;
}

AboutDialog::AboutDialog(Tavrik::Tool& tool, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    // The texts come from the controls of Form2, which the tool fills at start-up.
    const auto& controls = tool.controls();
    // The object name is set first because it is the key used to look up the window's control.
    setObjectName(QStringLiteral("Form2"));
    setModal(true);
    bindWindow(controls.get<Controls::Label>(objectName()), this);

    // The picture is the dialog's own; it is no control.
    auto* picture = new QLabel(this);
    picture->setPixmap(chipPicture());
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* name = new QLabel(this);
    name->setObjectName(QStringLiteral("Label2"));
    name->setFont(nameFont());
    QPalette blue = name->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    name->setPalette(blue);
    bindLabel(controls.get<Controls::Label>(name->objectName()), name);

    // The release stands on a line of its own: a label breaks at the line feed alone.
    auto* versionLabel = new QLabel(this);
    versionLabel->setObjectName(QStringLiteral("lblversion"));
    auto& version = controls.get<Controls::Label>(versionLabel->objectName());
    Detail::observe(version, versionLabel, [&version, versionLabel] {
        // The caption is copied before the replace, so the control's own text keeps its CR LF.
        versionLabel->setText(QString(version.caption()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    });
    auto* rights = new QLabel(this);
    rights->setObjectName(QStringLiteral("Label3"));
    rights->setWordWrap(true);
    bindLabel(controls.get<Controls::Label>(rights->objectName()), rights);

    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("ok_cmd"));
    ok->setDefault(true);
    bindButton(controls.get<Controls::Button>(ok->objectName()), ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setHorizontalSpacing(16);
    layout->addWidget(picture, 0, 0, 3, 1);
    layout->addWidget(name, 0, 1);
    layout->addWidget(versionLabel, 1, 1);
    layout->addWidget(rights, 2, 1);
    layout->addWidget(ok, 3, 1, Qt::AlignRight);
    rights->setMinimumWidth(260);
    // The size is fixed only after the rights label gets its minimum width, so the wrapped notice
    // is laid out at 260 or wider.
    setFixedSize(sizeHint());
}

void AboutDialog::showEvent(QShowEvent* event)
{
    centerOnScreen(this);
    QDialog::showEvent(event);
}

} // namespace Tavrik::Ui
