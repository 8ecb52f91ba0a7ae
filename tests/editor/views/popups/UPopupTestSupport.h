// A timeline on screen with boxes on it, and the pop-up forms that it opens.
#pragma once

#include <QApplication>

#include "controls/popups/UVForm.h"
#include "editor/views/timeline/UVTimeline.h"
#include "editor/views/timeline/UVTimelinePopups.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"
#include "model/movie/UVMovie.h"
#include "model/transitions/UVTransition.h"
#include "support/UTestItems.h"
#include "support/widgets/UTestWidgets.h"
#include "support/widgets/UTestWindow.h"

/// The open pop-up form that holds a widget of that name, or null.
inline TVForm* OpenFormWith(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* form = dynamic_cast<TVForm*>(widget);
        if (form && form->isVisible() && !form->IsClosed() && FindWidget(*form, name)) return form;
    }
    return nullptr;
}

inline int OpenForms() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = dynamic_cast<TVForm*>(widget); form && form->isVisible()) ++count;
    }
    return count;
}

/// What the form shows, for the eye of whoever runs the tests with CLIPWRIGHT_SHOTS set.
inline void KeepShotOf(const QString& name, QWidget& form) {
    KeepShot(name, form.grab().toImage());
}

class TimelinePopupTest : public TWindowTest {
protected:
    TimelinePopupTest() {
        window.resize(900, 300);
        timeline.setParent(&window);
        timeline.setGeometry(0, 0, 900, 300);
        timeline.show();
        timeline.SetGroup(&root);
        QApplication::processEvents();
    }

    /// A box with transitions of a second at each end.
    TTestBox& AddItem(float a = 0, float b = 10000) {
        TTestBox& box = AddBox(root, a, b);
        box.TransitionIn().Duration = 1000;
        box.TransitionOut().Duration = 1000;
        return box;
    }

    /// Opens that pop-up beside the window's top left corner and returns its form.
    TVForm& Open(TVTimelinePopup popup, const QString& control) {
        timeline.Popups().Popup(popup, QRect(window.mapToGlobal(QPoint(100, 100)), QSize(1, 1)));
        TVForm* form = OpenFormWith(control);
        if (!form) throw EError("No pop-up with " + control);
        return *form;
    }

    /// Stores the movie as a snapshot, and then changes a title, so that the next push of an edit adds one.
    void EditUnstored() {
        VHistory().Push();
        root.Children()[0]->SetTitle(QString("Edit %1").arg(++FEdits));
    }

    TVGroup& root = VMovie().Root();
    TVTimeline& timeline = VTimeline();

private:
    int FEdits = 0;
};
