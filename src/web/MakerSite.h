#pragma once

#include <QString>

// Everything that names the maker lives here, so the hosts and the maker's
// name are changed in one place. The hosts are under the reserved top-level
// domain "example": no one else can ever own them.
namespace MakerSite {

inline const QString kMakerName = QStringLiteral("Lumivex");
inline const QString kWebHost = QStringLiteral("www.lumivex.example");
inline const QString kHelpHost = QStringLiteral("help.lumivex.example");
// The program's folder on the web site.
inline const QString kProductSlug = QStringLiteral("druvelle");

inline QString webSite()
{
    return QStringLiteral("http://") + kWebHost;
}
inline QString helpSite()
{
    return QStringLiteral("http://") + kHelpHost;
}

} // namespace MakerSite
