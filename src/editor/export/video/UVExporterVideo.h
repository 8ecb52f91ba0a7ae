// The base of the video exporters: pictures rounded up to even sizes, and the movie's sound mixed beside them.
#pragma once

#include <cstdint>

#include "editor/export/engine/UVExporterWic.h"

class TAudioFeed;
class TVideoFeed;

class TVExporterVideo : public TVExporterWic {
protected:
    /// With the quality of the movie's selected format, and its frame rate rounded to the whole frames a second that
    /// the files store. The format must be MP4, WEBM or WMV: throws `EError` for another, and `EFileError` when the
    /// page template cannot be read.
    TVExporterVideo(TVMovie& movie, TVGroup& group);

    void Initialize() override;
    /// An override closes its writer first; this then lists the output of a complete export.
    void Finalize() override;
    void FillHtmlTemplate(TVTemplate& page) const override;

    /// Gives a writer's streams the exporter's settings and has them fed from it. The writer then takes sound only
    /// as far as the pictures go, so the two stay within a block of sound of each other.
    void BindFeeds(TVideoFeed& video, TAudioFeed& audio);

private:
    /// The frame just painted, as BGRA rows, top row first.
    void FillVideoBuffer(TVideoFeed& video) const;
    /// The next block of the mix, from A on.
    void FillAudioBuffer(TAudioFeed& audio);

    float FQuality;
    /// Handed to the writer so far. Counted in 64 bits, so that the clock stays right in the longest movie.
    std::int64_t FAudioDataSize = 0;
};
