// The formats that a movie can be exported in, each with its own settings.
#pragma once

#include <QString>

#include "platform/document/UDocument.h"

class TVFormat {
public:
    virtual ~TVFormat() = default;
    TVFormat(const TVFormat&) = delete;
    TVFormat& operator=(const TVFormat&) = delete;

    /// Also names the folder of the output.
    const QString& Title() const { return FInfo.Title; }
    /// With its dot.
    const QString& Extension() const { return FInfo.Extension; }
    /// A word to show beside the title.
    const QString& Hint() const { return FInfo.Hint; }
    /// Empty for every format so far.
    const QString& Description() const { return FInfo.Description; }
    /// Advice to show when the format is chosen.
    const QString& Notice() const { return FInfo.Notice; }
    /// Whether the settings of the web player apply.
    bool CanHavePlayer() const { return FInfo.CanHavePlayer; }

    virtual void Init() {}
    virtual void Open(const TDocument&) {}
    virtual TDocument Save() const;

protected:
    struct TInfo {
        QString Title;
        QString Extension;
        QString Hint;
        QString Description;
        QString Notice;
        bool CanHavePlayer = false;
    };

    explicit TVFormat(TInfo info) : FInfo(std::move(info)) {}

private:
    TInfo FInfo;
};

class TVFormatVideo : public TVFormat {
public:
    void Init() final;
    void Open(const TDocument& doc) override;
    TDocument Save() const override;

    /// Frames per second.
    float FrameRate;
    /// From 0 to 1.
    float Quality;

protected:
    explicit TVFormatVideo(TInfo info) : TVFormat(std::move(info)) { Init(); }
};

class TVFormatMP4 final : public TVFormatVideo {
public:
    TVFormatMP4() : TVFormatVideo({.Title = "MP4", .Extension = ".mp4", .CanHavePlayer = true}) {}
};

class TVFormatWEBM final : public TVFormatVideo {
public:
    TVFormatWEBM() : TVFormatVideo({.Title = "WEBM", .Extension = ".webm", .CanHavePlayer = true}) {}
};

class TVFormatWMV final : public TVFormatVideo {
public:
    TVFormatWMV() : TVFormatVideo({.Title = "WMV", .Extension = ".wmv"}) {}
};

class TVFormatGIF final : public TVFormat {
public:
    TVFormatGIF();

    void Init() override;
    void Open(const TDocument& doc) override;
    TDocument Save() const override;

    float FrameRate;
};

class TVFormatPNG final : public TVFormat {
public:
    TVFormatPNG() : TVFormat({.Title = "PNG", .Extension = ".png", .Hint = "shot"}) {}
};
