// The main window's ear on the bus: it keeps the views, the panels and the bars in step with the movie.
#pragma once

#include "foundation/bus/UUtilsBroadcast.h"

class TMainControls;
class TVGroup;

class TMessageRouter {
public:
    explicit TMessageRouter(const TMainControls& controls);

    /// Shows the root of a movie that has just been made or opened, with nothing to undo or paste.
    void ResetMovieViews();

private:
    void SubscribeToMessage(const TVSender& sender, TVMessage message);
    void ShowGroup(TVGroup& group);
    void ShowPlayhead();
    void ShowRestoredMovie();

    const TMainControls& FControls;
    TVSubscription FSubscription;
};
