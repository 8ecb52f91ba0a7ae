// A timeline on screen that edits the movie's root group, with the undo and delete keys that the main window gives it.
#pragma once

#include <QAction>

#include "editor/views/timeline/UVTimeline.h"
#include "model/handles/UVHandle.h"
#include "model/history/UVHistory.h"
#include "model/items/UVMedia.h"
#include "model/movie/UVMovie.h"
#include "support/widgets/UTestWindow.h"

class TTimelineTest : public TWindowTest {
protected:
    TTimelineTest() {
        window.resize(1000, 300);
        timeline.setParent(&window);
        timeline.setGeometry(0, 0, 1000, 300);
        timeline.show();
        timeline.SetGroup(&root);
        timeline.setFocus();
        AddKey(FUndo, Qt::CTRL | Qt::Key_Z, [] { VHistory().Undo(); });
        AddKey(FDelete, Qt::Key_Delete, [this] { timeline.Commands().Delete(); });
    }

    /// The view's x of a time.
    int X(float time) const { return static_cast<int>(std::nearbyint(timeline.TimeToX(time))); }

    /// On the item's block at that time, above the band of its actions.
    QPoint On(const TVMedia& item, float time) const {
        const TRectF block = item.TimelineRect(timeline.Matrix());
        return {X(time), static_cast<int>(block.Top + block.Height() / 8)};
    }

    /// On the band of the item's actions at that time.
    QPoint OnActions(const TVMedia& item, float time) const {
        const TRectF block = item.TimelineRect(timeline.Matrix());
        return {X(time), static_cast<int>(block.Top + block.Height() * 5 / 8)};
    }

    /// Where the view shows the handle.
    QPoint At(const TVHandle& handle) const { return handle.Position(timeline.Matrix()).ToQt().toPoint(); }

    TVGroup& root = VMovie().Root();
    TVTimeline timeline;

private:
    void AddKey(QAction& action, const QKeySequence& key, const std::function<void()>& command) {
        action.setShortcut(key);
        QObject::connect(&action, &QAction::triggered, command);
        window.addAction(&action);
    }

    QAction FUndo;
    QAction FDelete;
};
