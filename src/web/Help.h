#pragma once

#include <QString>

// The pages of the maker's web presence, each opened in the user's default
// browser. None of them waits for the browser or reports a failure.
namespace modHelp {

void OpenWebAddress(const QString& address);

void OpenHelpPage();
void OpenHomePage();
void OpenDownloadPage();
void OpenProgramsPage();
void OpenDonatePage();
void OpenFullBrandPage();
void OpenCoBrandPage();

// The full addresses the commands above open.
namespace Address {
QString helpPage();
QString homePage();
QString downloadPage();
QString programsPage();
QString donatePage();
QString fullBrandPage();
QString coBrandPage();
} // namespace Address

} // namespace modHelp
