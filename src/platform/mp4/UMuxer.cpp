#include "platform/mp4/UMuxer.h"

TMuxer::TMuxer(const QString& fileName, const char* format) : FFileName(fileName) {
    SilenceFFmpegLog();
    AVFormatContext* context = nullptr;
    avformat_alloc_output_context2(&context, nullptr, format, FFmpegUrl(fileName).constData());
    FContext.reset(context);
    if (!context) throw EEncodeError("Could not deduce output format from file extension");
    // A program that is killed loses its buffers, and a still screen takes minutes to fill one.
    context->flush_packets = 1;
}

AVStream* TMuxer::AddStream() {
    AVStream* stream = avformat_new_stream(FContext.get(), nullptr);
    if (stream) stream->id = stream->index;
    return stream;
}

void TMuxer::OpenFile() {
    if (Format().flags & AVFMT_NOFILE) return;
    if (const int result = avio_open(&FContext->pb, FContext->url, AVIO_FLAG_WRITE); result < 0) {
        throw EEncodeError(QString("Could not open '%1': %2").arg(FFileName, FFmpegErrorText(result)));
    }
}

void TMuxer::WriteHeader(TFFmpegOptions& options) {
    int result = avformat_write_header(FContext.get(), options.Address());
    if (result >= 0 && FContext->pb) result = FContext->pb->error;
    if (result < 0) {
        throw EEncodeError(
            QString("Error occurred when opening output file '%1': %2").arg(FFileName, FFmpegErrorText(result)));
    }
}

void TMuxer::WritePacket(AVPacket& packet) {
    const std::scoped_lock lock(FWriteMutex);
    CheckWritten(av_interleaved_write_frame(FContext.get(), &packet));
}

void TMuxer::Finish() {
    QString error;
    for (const auto& encoder : FEncoders) TryEncoding(error, [&] { encoder->Drain(); });
    FEncoders.clear();
    TryEncoding(error, [&] { CheckWritten(av_write_trailer(FContext.get())); });
    TryEncoding(error, [&] { CheckWritten(avio_closep(&FContext->pb)); });
    if (!error.isEmpty()) throw EEncodeError(error);
}

void TMuxer::CheckWritten(int result) const {
    if (result < 0) throw EEncodeError(QString("Could not write '%1': %2").arg(FFileName, FFmpegErrorText(result)));
}
