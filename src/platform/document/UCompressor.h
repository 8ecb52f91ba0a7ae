// The compressed form of a text, as `qCompress` gives it, made from a text that arrives in pieces.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <memory>

struct z_stream_s;

/// Compresses each piece as it comes, so that a long text is compressed while it is still in the cache and never
/// needs to be held whole. The result is the same, byte for byte, and `qUncompress` reads it.
class TCompressor {
public:
    /// `level` as zlib's, 0 to 9. Throws `std::bad_alloc`.
    explicit TCompressor(int level);
    ~TCompressor();
    TCompressor(const TCompressor&) = delete;
    TCompressor& operator=(const TCompressor&) = delete;

    /// A piece of a few kilobytes: zlib takes at most 4 GiB at a time.
    void Add(QByteArrayView piece);
    /// The size of the whole text, then what zlib made of it.
    QByteArray Finish();

private:
    void Deflate(QByteArrayView piece, int flush);

    std::unique_ptr<z_stream_s> FStream;
    QByteArray FOut;
    qsizetype FOutSize = 0;
    qsizetype FTextSize = 0;
};
