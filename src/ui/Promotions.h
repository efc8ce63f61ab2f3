#pragma once

#include <QString>

// Texts of the maker's two offers, full brand and co-brand, as the windows
// show them (SharedParts::addOffers); the banner's text is in MakerTexts.
namespace Promotions {

inline const QString kFullBrandOffer =
    QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. Get "
                   "this software fully "
                   "branded for your website. Click here for more details.");

// "&&" is shown as a single "&".
inline const QString kCoBrandOffer =
    QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
                   "your site's name &&  "
                   "link here. See \"Help\" for details.    Click Here for more info on co-branding.");

} // namespace Promotions
