#include "editor/shell/window/USketching.h"

#include "contents/annotations/strokes/UVSketch.h"
#include "editor/views/surface/UVSurface.h"
#include "editor/views/timeline/UVTimeline.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"

namespace {

constexpr float kSketchDuration = 4000;

void Rearrange(TVGroup& group) {
    group.Sort();
    group.Arrange(false);
}

}  // namespace

void StartSketching() {
    if (VSurface().Sketch()) return;
    TVGroup& group = *VSurface().Group();
    VHistory().Push();
    group.UnselectAll();

    TVSketch& sketch = group.Add<TVSketch>();
    sketch.SetSpan(group.Playhead, group.Playhead + kSketchDuration);
    sketch.SetY(kUnplacedAbove);
    sketch.SetSelected(true);
    sketch.TryPlaceOnMedian();
    Rearrange(group);
    // Before it drops into its row, so that the drop shows.
    VTimeline().BringRowsInSight({&sketch});

    VSurface().SetSketch(&sketch);
    sketch.Animate();
    Broadcast(&sketch, messageUpdateProperties);
    Broadcast(TVSender(propSketch), messageSetPropertyPage);
}

void EndSketching() {
    TVSketch* sketch = VSurface().Sketch();
    if (!sketch) return;
    VSurface().SetSketch(nullptr);

    if (sketch->Empty()) {
        TVGroup& group = *sketch->Group();
        group.Delete(*std::exchange(sketch, nullptr));
        Rearrange(group);
    } else {
        sketch->TranslateToCenter();
        Broadcast(sketch, messageActionContentTranslated);
        VHistory().Push();
    }
    Broadcast(sketch, messageUpdateProperties);
    Broadcast(messageUpdateTimelineAndSurface);
}
