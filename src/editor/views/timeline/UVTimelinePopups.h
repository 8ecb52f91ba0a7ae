// The timeline's seven pop-ups. The view decides when each opens, and has made the selection that it works on.
#pragma once

#include <QRect>
#include <map>
#include <memory>

class TVFormPopup;
class TVTimeline;

enum class TVTimelinePopup { Bookmarks, Zoom, Canvas, Media, Multiselect, Transition, Action };

class TVTimelinePopups {
public:
    explicit TVTimelinePopups(TVTimeline& view);
    ~TVTimelinePopups();

    /// At the mouse.
    void Popup(TVTimelinePopup popup);
    /// Beside `anchor`, which is in screen coordinates.
    void Popup(TVTimelinePopup popup, const QRect& anchor);
    bool Active(TVTimelinePopup popup) const;

private:
    std::map<TVTimelinePopup, std::unique_ptr<TVFormPopup>> FPopups;
};
