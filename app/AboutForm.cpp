/*
 * Binds the About window's three labels by control name once; load then writes the name, the
 * release and the rights notice into them.
 */
#include "app/AboutForm.h"

namespace Tavrik::App {

AboutForm::AboutForm(Controls::ControlSet& controls)
    : m_name(controls.get<Controls::Label>(QStringLiteral("Label2"))),
      m_version(controls.get<Controls::Label>(QStringLiteral("lblversion"))),
      m_rights(controls.get<Controls::Label>(QStringLiteral("Label3")))
{
}

QString AboutForm::versionText(const QString& version)
{
    // CR LF separates the heading from the release, e.g. "1.0" gives "Release Version :\r\n1.0".
    return QStringLiteral("Release Version :\r\n") + version;
}

void AboutForm::load(const QString& name, const QString& version, const QString& rightsNotice)
{
    m_name.setCaption(name);
    m_version.setCaption(versionText(version));
    m_rights.setCaption(rightsNotice);
}

} // namespace Tavrik::App
