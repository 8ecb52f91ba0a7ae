// A movie's settings for every export format, and which format is chosen.
#pragma once

#include <array>

#include "model/movie/UVFormat.h"

class TVFormatCollection {
public:
    using TItems = std::array<TVFormat*, 5>;

    /// MP4, WEBM, WMV, GIF and PNG. Files store the position in this list.
    const TItems& Items() const { return FItems; }
    /// Throws `EError` when `Index` names no format.
    TVFormat& Selected() const { return At(Index); }

    TVFormatMP4& MP4() { return FMP4; }
    TVFormatWEBM& WEBM() { return FWEBM; }
    TVFormatWMV& WMV() { return FWMV; }
    TVFormatGIF& GIF() { return FGIF; }
    TVFormatPNG& PNG() { return FPNG; }

    void Init();
    /// Formats are matched by position, and those without an entry keep their settings. Throws `EError`.
    void Open(const TDocument& doc);
    TDocument Save() const;

    int Index = 0;

private:
    TVFormat& At(int index) const;

    TVFormatMP4 FMP4;
    TVFormatWEBM FWEBM;
    TVFormatWMV FWMV;
    TVFormatGIF FGIF;
    TVFormatPNG FPNG;
    TItems FItems = {&FMP4, &FWEBM, &FWMV, &FGIF, &FPNG};
};
