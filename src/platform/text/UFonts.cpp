#include "platform/text/UFonts.h"

#include <QFontDatabase>

#include "platform/base/UNumbers.h"

namespace {

constexpr int kMaxWeight = 1000;

bool IsIconFamily(const QString& family) {
    return family == kIconFontFamily || family == kIconFontAlias;
}

// The desktop's own fallback, DejaVu Sans, is 15 % wider than these families and would clip fixed layouts.
bool NeedsSubstitute(const QString& family) {
    static const QStringList absent = [] {
        QStringList families{kDefaultFontFamily, "Tahoma"};
        const QStringList installed = QFontDatabase::families();
        families.removeIf([&](const QString& name) { return installed.contains(name, Qt::CaseInsensitive); });
        return families;
    }();
    return absent.contains(family, Qt::CaseInsensitive);
}

QString InstalledFamily(const QString& family) {
    if (IsIconFamily(family)) return kIconFontFamily;
    return NeedsSubstitute(family) ? QStringLiteral("Lato") : family;
}

}  // namespace

QFont MakeFont(const QString& family, int pixelSize, int weight, bool italic) {
    QFont font(QStringList{InstalledFamily(family)});
    font.setPixelSize(std::max(pixelSize, 1));
    font.setWeight(static_cast<QFont::Weight>(Clamp(weight, 1, kMaxWeight)));
    font.setItalic(italic);
    // Crisp stems at small sizes, with the widths the font was designed with.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    if (IsIconFamily(family)) {
        // The icons sit on ASCII letters: a borrowed glyph would show as that letter, and hinting would bend the
        // pictures towards the letters' heights.
        font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoSubpixelAntialias));
        font.setHintingPreference(QFont::PreferNoHinting);
    }
    return font;
}

QStringList FontFamilies() {
    QStringList families{kDefaultFontFamily};
    for (const QString& name : QFontDatabase::families()) {
        // A family that two foundries supply is listed as "Family [Foundry]" for each.
        const QString family = name.section(" [", 0, 0);
        if (!IsIconFamily(family) && !QFontDatabase::isPrivateFamily(name)) families << family;
    }
    families.removeDuplicates();
    families.sort(Qt::CaseInsensitive);
    return families;
}
