#include "support/UTestRecording.h"

#include "media/resources/UUtilsFile.h"
#include "support/UTestDrawing.h"

TCursorTrack TrackOf(std::vector<TCursorSample> samples, std::vector<TCursorClick> leftClicks,
                     std::vector<TCursorClick> rightClicks) {
    TCursorTrack track{std::move(samples), std::move(leftClicks), std::move(rightClicks), {}};
    for (const QColor color : {Qt::red, Qt::darkGreen}) {
        track.Pointers.Push(kTestHotspot, kTestHotspot, SolidImage({kTestPointerSide, kTestPointerSide}, color));
    }
    return track;
}

QString MakeRecording(const QString& name, const TCursorTrack& track, const TTestClip& clip) {
    const QString fileName = MakeClip(name, clip);
    SaveCursorTrack(CursorsFileName(fileName), track);
    return fileName;
}
