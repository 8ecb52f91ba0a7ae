#include "platform/document/UCompressor.h"

#include <QtEndian>
#include <new>

#include <zlib.h>

namespace {

// The size of the text, big-endian.
constexpr qsizetype kHeaderSize = 4;
// Similar items compress to some dozens of bytes each, so the output starts small and doubles.
constexpr qsizetype kFirstOutSize = 16 * 1024;

}  // namespace

TCompressor::TCompressor(int level) : FStream(std::make_unique<z_stream>()) {
    if (deflateInit(FStream.get(), level) != Z_OK) throw std::bad_alloc();
    FOut.resize(kFirstOutSize);
    FOutSize = kHeaderSize;
}

TCompressor::~TCompressor() {
    deflateEnd(FStream.get());
}

void TCompressor::Add(QByteArrayView piece) {
    FTextSize += piece.size();
    Deflate(piece, Z_NO_FLUSH);
}

QByteArray TCompressor::Finish() {
    // An empty text is its header alone, with no stream behind it.
    if (FTextSize == 0) return QByteArray(kHeaderSize, '\0');
    Deflate({}, Z_FINISH);
    qToBigEndian(static_cast<quint32>(FTextSize), FOut.data());
    FOut.resize(FOutSize);
    FOut.squeeze();
    return std::move(FOut);
}

void TCompressor::Deflate(QByteArrayView piece, int flush) {
    z_stream& stream = *FStream;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
    stream.avail_in = static_cast<uInt>(piece.size());
    // Until zlib has taken the whole piece and, at the end, written the whole stream.
    for (;;) {
        if (FOutSize == FOut.size()) FOut.resize(2 * FOut.size());
        stream.next_out = reinterpret_cast<Bytef*>(FOut.data() + FOutSize);
        stream.avail_out = static_cast<uInt>(FOut.size() - FOutSize);
        const int result = deflate(&stream, flush);
        FOutSize = FOut.size() - stream.avail_out;
        if (result == Z_STREAM_END || result == Z_STREAM_ERROR) break;
        if (flush != Z_FINISH && stream.avail_in == 0 && stream.avail_out > 0) break;
    }
}
