#include "ui/SharedParts.h"

#include "ui/Colours.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/MakerTexts.h"
#include "ui/Menus.h"
#include "ui/ProgramIcon.h"
#include "ui/Promotions.h"
#include "ui/frmAbout.h"

#include "web/Help.h"

namespace SharedParts {

void addHelpMenuAndOffers(QMenuBar* bar, const HelpMenuNames& names)
{
    QMenu* help = Menus::menu(bar, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    QObject::connect(Menus::entry(help, QStringLiteral("mnuOnline"), QStringLiteral("&Online Help")),
                     &QAction::triggered, bar, [] { modHelp::OpenHelpPage(); });
    QObject::connect(Menus::entry(help, QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online")),
                     &QAction::triggered, bar, [] { modHelp::OpenHomePage(); });
    Menus::separator(help, names.firstSeparator);
    QObject::connect(Menus::entry(help, QStringLiteral("mnuUpdate"), names.updateCaption),
                     &QAction::triggered, bar, [] { modHelp::OpenDownloadPage(); });
    Menus::separator(help, names.secondSeparator);
    QAction* about = Menus::entry(help, QStringLiteral("mnuAbout"), QStringLiteral("&About Software"));
    // The About window runs a loop of its own until it is closed. Run inside
    // the event that chose the entry, it would hold that event's answer: a
    // screen reader that chose the entry would hear nothing until then, and
    // gives up waiting long before. Queued, it opens on the next turn of the
    // event loop.
    QObject::connect(
        about, &QAction::triggered, bar, [] { frmAbout::instance().showModal(); }, Qt::QueuedConnection);

    QObject::connect(Menus::entry(bar, QStringLiteral("mnuDonate"), QStringLiteral("&Donate")),
                     &QAction::triggered, bar, [] { modHelp::OpenDonatePage(); });
    // Never available: neither the mouse nor the keyboard can choose it.
    QAction* makeMoney =
        Menus::entry(bar, QStringLiteral("mnumakemoney"), QStringLiteral("Make Money &Online"));
    makeMoney->setEnabled(false);
    QObject::connect(makeMoney, &QAction::triggered, bar, [] { modHelp::OpenFullBrandPage(); });
}

ClickLabel* addBanner(QWidget* parent, const QRect& geometry, double points)
{
    ClickLabel* banner =
        Controls::clickLabel(parent, QStringLiteral("Label61"), geometry, MakerTexts::banner(),
                             Fonts::verdana(points, true, true), Qt::black, HandPointer::mono());
    banner->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    banner->setWordWrap(true);
    QObject::connect(banner, &ClickLabel::clicked, banner, [] { modHelp::OpenHomePage(); });
    return banner;
}

Offers addOffers(QWidget* strip, const QRect& geometry, Qt::Alignment alignment)
{
    const QFont font = Fonts::verdana(8.25, true, true);
    Offers offers{
        Controls::clickLabel(strip, QStringLiteral("lblFullBrand"), geometry, Promotions::kFullBrandOffer,
                             font, Qt::black, HandPointer::colour(), Colours::kPaleCyan),
        // Created second, so it lies in front.
        Controls::clickLabel(strip, QStringLiteral("lblCobrand"), geometry, Promotions::kCoBrandOffer, font,
                             Qt::black, HandPointer::mono(), Colours::kPaleCyan)};
    for (ClickLabel* offer : {offers.fullBrand, offers.coBrand}) {
        offer->setAlignment(alignment | Qt::AlignTop);
        offer->setWordWrap(true);
    }
    QObject::connect(offers.fullBrand, &ClickLabel::clicked, strip, [] { modHelp::OpenFullBrandPage(); });
    QObject::connect(offers.coBrand, &ClickLabel::clicked, strip, [] { modHelp::OpenCoBrandPage(); });
    return offers;
}

} // namespace SharedParts
