// A still image read from a file.
#pragma once

#include <QImage>

class TVWICImage {
public:
    /// Reads the file's first frame. A failure keeps the image held so far.
    bool LoadFromFile(const QString& fileName);

    /// Premultiplied; null until a file was loaded.
    const QImage& Handle() const { return FHandle; }
    int Width() const { return FHandle.width(); }
    int Height() const { return FHandle.height(); }

    /// Stretches the image over `rect`.
    void Draw(QPainter& painter, const QRect& rect) const;

private:
    QImage FHandle;
};
