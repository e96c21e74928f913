#include "ui/AboutDialog.h"

#include "tool/Tool.h"
#include "ui/WindowPlacement.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace Tavrik::Ui {

namespace {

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
    return QStringLiteral("Release Version :\r\n") + version;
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
        const qreal at = body.top() + 4 + i * 8.5;
        painter.drawRect(QRectF(body.left() - 8, at, 8, 4));
        painter.drawRect(QRectF(body.right(), at, 8, 4));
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
    painter.drawRect(body.adjusted(10, 10, -10, -10));
    return picture;
}

AboutDialog::AboutDialog(Tavrik::Tool& tool, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("About"));
    setModal(true);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(chipPicture());
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* name = new QLabel(tool.identity().Label_Name, this);
    name->setObjectName(QStringLiteral("Label2"));
    name->setFont(nameFont());
    QPalette blue = name->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    name->setPalette(blue);

    const QString version = versionText(tool.identity().Label_Version);
    auto* versionLabel = new QLabel(QString(version).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
    versionLabel->setObjectName(QStringLiteral("lblversion"));
    auto* rights = new QLabel(tool.variant().rightsNotice, this);
    rights->setObjectName(QStringLiteral("Label3"));
    rights->setWordWrap(true);

    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("ok_cmd"));
    ok->setDefault(true);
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
    setFixedSize(sizeHint());
}

void AboutDialog::showEvent(QShowEvent* event)
{
    centerOnScreen(this);
    QDialog::showEvent(event);
}

} // namespace Tavrik::Ui
