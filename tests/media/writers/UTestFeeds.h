// Producers for the writers' tests.
#pragma once

#include <QPainter>
#include <QRandomGenerator>
#include <cmath>
#include <numbers>

#include "media/writers/UWritterFeeds.h"
#include "platform/base/UFiles.h"
#include "support/UTestMedia.h"
#include "support/UTestSupport.h"

constexpr double kFeedToneHz = 440;
constexpr float kFeedAmplitude = 0.5f;
constexpr TColor kFeedColor = 0x2060D0;

/// Feeds a float tone, and counts the samples per channel in `fed`.
inline void FeedTone(TAudioFeed& audio, std::int64_t& fed) {
    audio.BufferFeed = [&] {
        auto* out = reinterpret_cast<float*>(audio.Buffer());
        for (int left = audio.BufferSize() / audio.FeedFormat().BlockAlign(); left > 0; --left, ++fed) {
            const double phase = 2 * std::numbers::pi * kFeedToneHz * static_cast<double>(fed) / audio.FeedSampleRate;
            out = std::fill_n(out, audio.FeedChannels, kFeedAmplitude * static_cast<float>(std::sin(phase)));
        }
    };
}

/// Feeds pictures of `kFeedColor` above a grey that grows lighter by 4 with each frame.
inline void FeedPictures(TVideoFeed& video) {
    video.Width = 100;
    video.Height = 66;
    video.BufferFeed = [&video, grey = std::make_shared<int>(0)] {
        QImage picture(video.Buffer(), video.Width, video.Height, QImage::Format_RGB32);
        picture.fill(QColor(*grey, *grey, *grey));
        QPainter(&picture).fillRect(0, 0, video.Width, video.Height / 2, ToQColor(kFeedColor));
        *grey = (*grey + 4) % 256;
    };
}

/// Pictures that no codec can make small.
inline void FeedNoise(TVideoFeed& video) {
    video.Width = video.Height = 128;
    video.BufferFeed = [&video, random = std::make_shared<QRandomGenerator>()] {
        random->fillRange(reinterpret_cast<quint32*>(video.Buffer()), video.BufferSize() / 4);
    };
}

/// The file holds the first `count` pictures of `FeedPictures`, and the tone.
inline void ExpectFedMovie(const QString& file, std::size_t count) {
    const std::vector<QImage> frames = DecodeFrames(file);
    ASSERT_EQ(frames.size(), count);
    for (int i = 0; i < std::ssize(frames); ++i) {
        EXPECT_THAT(ColorAt(frames[i], 50, 10), ColorNear(kFeedColor, 6)) << i;
        EXPECT_NEAR(qGray(frames[i].pixel(50, 56)), 4 * i, 3) << i;
    }
    EXPECT_NEAR(ToneAmplitude(DecodeSound(file), kFeedToneHz), kFeedAmplitude, 0.05);
}

inline bool IsIndexInFront(const QString& file) {
    const QByteArray bytes = ReadFile(file);
    return bytes.contains("moov") && bytes.indexOf("moov") < bytes.indexOf("mdat");
}
