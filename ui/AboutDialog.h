#pragma once
// The About dialog Form2: picture, program name, release version, rights notice and "Ok".
#include <QDialog>

namespace Tavrik {
class Tool;
}

namespace Tavrik::Ui {

class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    AboutDialog(Tavrik::Tool& tool, QWidget* parent);

    // "Release Version :", CR LF and the version, as the version label reads.
    static QString versionText(const QString& version);
    // The dialog's picture: a small chip.
    static QPixmap chipPicture();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Tavrik::Ui
