// How the suite presents itself: its logo, its icon and its maker's web site.
#pragma once

#include <QRect>
#include <QString>

class QIcon;
class QPainter;

/// The size at which the logo sits beside ordinary text.
QSize LogoSize();
/// Sharp at any size and scale.
void PaintLogo(QPainter& painter, const QRect& rect);

QIcon ProgramIcon();

constexpr const char* kHomePath = "/";
constexpr const char* kHelpCenterPath = "/helpcenter/";

/// Opens that page of the maker's site in the browser. A build that names no web host says so instead.
void OpenWebsite(const QString& path);
