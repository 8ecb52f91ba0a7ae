// The thumbnails of the media library, kept between runs in "thumbs.cache" so that a file is pictured only once.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TDocument;

/// One cached picture: premultiplied BGRA, rows top to bottom without padding.
class TVThumb {
public:
    const QString& Filename() const { return FFilename; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    uchar* Data() { return reinterpret_cast<uchar*>(FData.data()); }
    const QByteArray& Bytes() const { return FData; }

    /// Sizes the data for the caller to fill through `Data`, and notes when the file was last changed.
    void SetParams(const QString& fileName, int width, int height);
    /// Sets the size and copies the pixels of `image`, which is converted when its format differs.
    void SetImage(const QString& fileName, const QImage& image);
    /// A copy of the pixels; null for an empty entry.
    QImage Image() const;
    /// False once the file has changed since it was pictured. An entry of an older cache, which noted no time, is
    /// taken as it is.
    bool IsCurrent() const;

    /// Throws `EDocumentError` for an entry that is not of the cache's form, or whose data does not fit its size.
    void Open(const TDocument& doc);
    TDocument Save() const;

private:
    QString FFilename;
    int FWidth = 0;
    int FHeight = 0;
    QByteArray FData;
    /// Milliseconds since the epoch; 0 when unknown.
    std::int64_t FModified = 0;
};

class TVThumbCollection {
public:
    static constexpr int kNone = -1;

    /// Reads the cache file, if there is one.
    explicit TVThumbCollection(QString fileName);
    /// Writes the cache file when it changed.
    ~TVThumbCollection();
    TVThumbCollection(const TVThumbCollection&) = delete;
    TVThumbCollection& operator=(const TVThumbCollection&) = delete;

    /// Entries are never removed while the program runs, so a position handed out stays valid.
    int Count() const { return static_cast<int>(FItems.size()); }
    /// Null for a position outside the list.
    TVThumb* At(int index) const;
    /// The position of the entry of that path, which must match exactly; `kNone` when there is none.
    int Find(const QString& fileName) const;
    /// As `Find`, but an entry whose file has changed since is emptied, so that the file is pictured anew.
    int FindCurrent(const QString& fileName);
    /// A new, empty entry at the end.
    TVThumb& AllocThumb();

    /// A damaged file, or an entry that is not whole, is dropped, and the cache written anew at the end.
    void Open();
    /// Replaces the file atomically. Throws `EFileError`.
    void Save();
    bool Modified() const { return FModified; }

private:
    QString FFileName;
    std::vector<std::unique_ptr<TVThumb>> FItems;
    bool FModified = false;
};

/// Of "thumbs.cache" in the data folder.
TVThumbCollection& ThumbCollection();
