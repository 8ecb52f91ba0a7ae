// The source that samples the pointer's place, shape and clicks into a cursor track.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/desktop/UPointer.h"
#include "recorder/capture/UCursorsWritter.h"
#include "recorder/capture/URec.h"

namespace recorder {

class TRecCursors : public TRecRect {
public:
    ~TRecCursors() override { Stop(); }

    /// For one of the next ticks, each of which takes one click. Serves any thread. While stopped, the click is lost.
    void PostClick(TPhysicalButton button, QPoint position);
    /// How many clicks the track holds. Serves any thread, so that one can wait for a click to be taken.
    int ClickCount() const { return FClickCount; }

    // Only while stopped.
    /// False when there is no sample or no `Filename`, and so no file. Throws `EFileError`.
    bool Save() const;
    /// Starts an empty track.
    void Reset() {
        FCursorsWritter = {};
        FClickCount = 0;
    }

    QString Filename;

private:
    struct TClick {
        TPhysicalButton Button;
        QPoint Position;
    };

    void CaptureBegin() override;
    void Capture() override;
    void CaptureEnd() override;
    std::optional<TClick> TakeClick();
    void Sample(TCursorState state, QPoint position, const QRect& area);

    TCursorsWritter FCursorsWritter;
    std::atomic<int> FClickCount = 0;
    std::optional<TPointerProbe> FProbe;
    bool FSwapButton = false;
    std::mutex FMutex;
    std::deque<TClick> FClicks;
};

TRecCursors& RecCursors();

}  // namespace recorder
