#include "web/Help.h"

#include "web/MakerSite.h"

#include <QDesktopServices>
#include <QUrl>

namespace modHelp {

void OpenWebAddress(const QString& address)
{
    // QDesktopServices hands the address to the desktop's opener as a single
    // argument of a detached process (xdg-open on Linux, ShellExecute on
    // Windows): no shell parses it, and the call returns at once. A missing
    // browser only makes it return false, which a user need not be told.
    const QUrl url(address, QUrl::StrictMode);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

namespace Address {

QString helpPage()
{
    return MakerSite::webSite() + "/" + MakerSite::kProductSlug + "/" + MakerSite::kProductSlug +
           "-help.html";
}
QString homePage()
{
    return MakerSite::webSite();
}
QString downloadPage()
{
    return MakerSite::webSite() + "/" + MakerSite::kProductSlug + "/download-" + MakerSite::kProductSlug +
           ".html";
}
QString programsPage()
{
    return MakerSite::webSite() + "/lumivex";
}
QString donatePage()
{
    return MakerSite::helpSite() + "/donate.html";
}
QString fullBrandPage()
{
    return MakerSite::helpSite() + "/fully-branded.html";
}
QString coBrandPage()
{
    return MakerSite::helpSite() + "/co-brand.html";
}

} // namespace Address

void OpenHelpPage()
{
    OpenWebAddress(Address::helpPage());
}
void OpenHomePage()
{
    OpenWebAddress(Address::homePage());
}
void OpenDownloadPage()
{
    OpenWebAddress(Address::downloadPage());
}
void OpenProgramsPage()
{
    OpenWebAddress(Address::programsPage());
}
void OpenDonatePage()
{
    OpenWebAddress(Address::donatePage());
}
void OpenFullBrandPage()
{
    OpenWebAddress(Address::fullBrandPage());
}
void OpenCoBrandPage()
{
    OpenWebAddress(Address::coBrandPage());
}

} // namespace modHelp
