// Laying the sessions of a recording end to end, with the webcam as an inset of the desktop.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "media/recording/URecordInfo.h"
#include "platform/drawing/UGeometry.h"

class TVGroup;
class TVMedia;
class TVResourceContent;

class TSessionLayout {
public:
    /// The first session starts where the content of `group` ends. With `fitToMovie`, large clips are scaled down.
    /// `beforeFirstClip` is called once, before the first clip joins the group.
    TSessionLayout(TVGroup& group, bool fitToMovie, std::function<void()> beforeFirstClip = {});

    /// Files that cannot be loaded are passed over.
    void Append(const TRecordedSession& session);
    bool HasClips() const { return !FClips.empty(); }
    const std::vector<TVMedia*>& Clips() const { return FClips; }

private:
    TVMedia* AddClip(const QString& fileName);
    TVMedia* Frame(TVResourceContent* clip, bool isScreen);

    TVGroup& FGroup;
    bool FFitToMovie;
    float FStart;
    /// Of this session's desktop clip, as it shows on the canvas.
    std::optional<TSizeF> FDesktop;
    std::vector<TVMedia*> FClips;
    std::function<void()> FBeforeFirstClip;
};
