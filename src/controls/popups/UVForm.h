// The pop-up with an arrow that points at what opened it: the host of every drop-down panel.
#pragma once

#include "controls/popups/UPopup.h"
#include "controls/popups/UVFormPlacement.h"

class TVForm;

/// Creates the content inside the form, as a rule one frame, and resizes the form to the size that the content wants.
using TVFormDropdownEvent = TEvent<TVForm&>;
/// Gets the form's one child as the form closes. It does not fire for a form with several children, or none.
using TVFormCloseEvent = TEvent<QWidget&>;

class TVForm : public TPopup {
public:
    /// Fills, places and shows a form beside `anchor`, which is in screen coordinates, and returns at once.
    /// The form closes when `sender` dies, and deletes itself once closed.
    static TVForm* Execute(QObject& sender, const QRect& anchor, TColor color, TVFormPlace place,
                           TVFormPosition position, const TVFormDropdownEvent& dropdown,
                           const TVFormCloseEvent& close = {});

    void ForceClose() { DoClose(); }

    /// The side and position that the form got, which are not those asked for when they do not fit the screen.
    TVFormPlacement Placement() const { return FPlacement; }

private:
    TVForm(QObject& sender, const TVFormCloseEvent& close);

    QRect PlaceForm(const QRect& anchor, TVFormPlacement wanted);
    void UpdateRegion();
    QWidget* Frame() const;

    void Closing() override;
    bool Covers(QPoint point) const override;
    void Paint(QPainter& painter) override;
    void resizeEvent(QResizeEvent* event) override;

    TVFormCloseEvent FClose;
    TVFormPlacement FPlacement;
};
