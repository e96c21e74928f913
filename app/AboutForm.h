#pragma once
// The About dialog Form2: its labels read the program's name, its release and the rights notice.
#include "controls/ControlSet.h"
#include "controls/Label.h"

namespace Tavrik::App {

class AboutForm
{
public:
    explicit AboutForm(Controls::ControlSet& controls);

    // "Release Version :", CR LF and the version, as lblversion reads.
    static QString versionText(const QString& version);

    // The load of the form: Label2 the name, lblversion the release, Label3 the rights notice.
    void load(const QString& name, const QString& version, const QString& rightsNotice);

private:
    Controls::Label& m_name;
    Controls::Label& m_version;
    Controls::Label& m_rights;
};

} // namespace Tavrik::App
