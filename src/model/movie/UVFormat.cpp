#include "model/movie/UVFormat.h"

TDocument TVFormat::Save() const {
    return {{"Title", Title()}};
}

void TVFormatVideo::Init() {
    FrameRate = 30;
    Quality = 0.7f;
}

void TVFormatVideo::Open(const TDocument& doc) {
    FrameRate = doc["FrameRate"].ToSingle();
    Quality = doc["Quality"].ToSingle();
}

TDocument TVFormatVideo::Save() const {
    TDocument doc = TVFormat::Save();
    doc.Set("FrameRate", FrameRate);
    doc.Set("Quality", Quality);
    return doc;
}

TVFormatGIF::TVFormatGIF()
    : TVFormat({.Title = "GIF",
                .Extension = ".gif",
                .Hint = "animated",
                .Notice = "Gifs are meant to be abbreviated versions of clips spanning from 2-6 seconds typically."}) {
    Init();
}

void TVFormatGIF::Init() {
    FrameRate = 10;
}

void TVFormatGIF::Open(const TDocument& doc) {
    FrameRate = doc["FrameRate"].ToSingle();
}

TDocument TVFormatGIF::Save() const {
    TDocument doc = TVFormat::Save();
    doc.Set("FrameRate", FrameRate);
    return doc;
}
