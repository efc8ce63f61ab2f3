/*
 * Answers whether Qt runs on Wayland from its platform name, and ties EndRequests' listening to
 * the object's lifetime.
 */
#include "app/Platform.h"

#include <QGuiApplication>

namespace Platform {

bool isWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

EndRequests::EndRequests(std::function<void()> end, QObject* parent) : QObject(parent), end_(std::move(end))
{
    listen();
}

EndRequests::~EndRequests()
{
    stopListening();
}

} // namespace Platform
