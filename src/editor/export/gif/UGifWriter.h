// Writing an animated GIF that loops for ever, with its frames compressed side by side on all cores.
#pragma once

#include <QFile>
#include <QImage>
#include <deque>
#include <future>

/// Every operation throws `EError` when it fails. A writer that is not finished leaves an incomplete file.
class TGifWriter {
public:
    /// Each frame is shown for `delay` hundredths of a second.
    TGifWriter(const QString& fileName, QSize size, int delay);

    /// `frame` is a 32-bit picture of the writer's size. It is read later, so painting on it again costs a copy.
    void WriteFrame(QImage frame);
    void Finish();

private:
    void WriteOldestFrame();
    void Write(const QByteArray& bytes);
    void Require(bool isWritten) const;

    QFile FFile;
    int FDelay;
    std::deque<std::future<QByteArray>> FFrames;
};
