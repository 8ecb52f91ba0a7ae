// The one place where a family name, as files and forms hold it, becomes a font of this desktop.
#pragma once

#include <QFont>
#include <QStringList>

inline const QString kDefaultFontFamily = QStringLiteral("Segoe UI");
inline const QString kIconFontFamily = QStringLiteral("kw-icons");
/// A second name of the icon font.
inline const QString kIconFontAlias = QStringLiteral("Material-Design-Iconic-Font");

constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;

/// `pixelSize` is the height of the em. "Segoe UI" and "Tahoma" give Lato where they are not installed, and the icon
/// font borrows no glyph from another font.
QFont MakeFont(const QString& family, int pixelSize, int weight = kNormalWeight, bool italic = false);

/// The families a user can pick from, sorted. The default family is always among them, the icon font never.
QStringList FontFamilies();
