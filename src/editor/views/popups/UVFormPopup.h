// What a view keeps for each of its pop-ups: where it opens, what fills it, and whether it is open now.
#pragma once

#include <QObject>

#include "controls/popups/UVForm.h"

/// The form colour of the pop-ups that a right click opens.
constexpr TColor kContextPopupColor = 0xF2F2F2;

/// Its form closes when it dies.
class TVFormPopup : public QObject {
public:
    explicit TVFormPopup(TVFormDropdownEvent dropDown = {}, TColor color = kWhite, TVFormPlace place = placeBelow,
                         TVFormPosition position = positionLeft);

    /// At the mouse pointer.
    void Popup();
    /// Beside `anchor`, which is in screen coordinates. Nothing while its form is open.
    void Popup(const QRect& anchor);
    bool Active() const { return FForm && !FForm->IsClosed(); }

    // These are handed to the next form that opens.
    TColor FormColor;
    TVFormPlace FormPlace;
    TVFormPosition FormPosition;
    TVFormDropdownEvent OnDropDown;
    TVFormCloseEvent OnClose;

private:
    QPointer<TVForm> FForm;
};
