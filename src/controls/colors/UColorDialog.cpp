#include "controls/colors/UColorDialog.h"

#include <QColorDialog>

#include "controls/dialogs/UDialog.h"
#include "controls/popups/UPopup.h"

std::optional<TColor> ChooseColor(TColor initial) {
    const TPopupPause pause;
    const QColor color = QColorDialog::getColor(ToQColor(initial), DialogOwner(), "Color");
    return color.isValid() ? std::optional(FromQColor(color)) : std::nullopt;
}
