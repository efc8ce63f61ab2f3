#pragma once

#include <QRect>
#include <QString>

class ClickLabel;
class QMenuBar;
class QWidget;

// What the main window and the reading window have in common: the Help menu
// with the two entries beside it, the banner, and the two offers.
namespace SharedParts {

struct HelpMenuNames {
    QString firstSeparator;
    QString secondSeparator;
    QString updateCaption;
};
void addHelpMenuAndOffers(QMenuBar* bar, const HelpMenuNames& names);

// The invitation to the maker's board; a click opens the home page.
ClickLabel* addBanner(QWidget* parent, const QRect& geometry, double points);

struct Offers {
    ClickLabel* fullBrand;
    ClickLabel* coBrand;
};
// The two offers laid on the same place, the co-brand offer in front.
Offers addOffers(QWidget* strip, const QRect& geometry, Qt::Alignment alignment);

} // namespace SharedParts
