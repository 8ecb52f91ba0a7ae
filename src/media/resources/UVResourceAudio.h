// The sound of a file, with a reading position of its own.
#pragma once

#include "media/reader/UFFmpegReader.h"
#include "media/resources/UVResource.h"

class TVResourceAudio : public TVResource {
public:
    explicit TVResourceAudio(TVResourceCollection& collection) : TVResource(collection, resourceAudio) {}

    TFFmpegReader& Reader() { return FReader; }
    const TFFmpegReader& Reader() const { return FReader; }

private:
    bool Open(const QString& fileName) override { return FReader.Open(fileName, {channelAudio}); }

    TFFmpegReader FReader;
};
