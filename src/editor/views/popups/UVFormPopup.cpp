#include "editor/views/popups/UVFormPopup.h"

#include <QCursor>

TVFormPopup::TVFormPopup(TVFormDropdownEvent dropDown, TColor color, TVFormPlace place, TVFormPosition position)
    : FormColor(color), FormPlace(place), FormPosition(position), OnDropDown(std::move(dropDown)) {}

void TVFormPopup::Popup() {
    Popup({QCursor::pos(), QSize(0, 0)});
}

void TVFormPopup::Popup(const QRect& anchor) {
    // A second click on a badge whose pop-up is open comes before the pop-up has taken the mouse.
    if (Active()) return;
    FForm = TVForm::Execute(*this, anchor, FormColor, FormPlace, FormPosition, OnDropDown, OnClose);
}
