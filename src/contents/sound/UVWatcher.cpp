#include "contents/sound/UVWatcher.h"

#include "contents/clips/UVAudio.h"
#include "foundation/math/UUtilsMath.h"
#include "model/boxes/UVResourceContent.h"
#include "model/groups/UVGroup.h"
#include "platform/base/UNumbers.h"

namespace {

/// The mix is interleaved stereo.
constexpr int kChannels = 2;

bool IsAudible(const TVMedia& media) {
    if (!media.Capabilities().Contains(mediaCanBuffer)) return false;
    if (const auto* content = dynamic_cast<const TVResourceContent*>(&media)) return content->Resource();
    if (const auto* audio = dynamic_cast<const TVAudio*>(&media)) return audio->ResourceAudio();
    return true;
}

}  // namespace

TVWatcher::TVWatcher(TVGroup& group)
    : FGroup(group), FSubscription(std::bind_front(&TVWatcher::MessageListener, this)) {}

TVWatcher::~TVWatcher() {
    StopBuffering();
}

bool TVWatcher::StartBuffering() {
    // A reader that still buffers could not go back.
    StopBuffering();
    {
        const std::scoped_lock lock(FMutex);
        FStart = FGroup.Playhead;
        FList.clear();
        Collect(FGroup, 0);
    }
    Seek(true);
    return Count() > 0;
}

void TVWatcher::Collect(const TVGroup& group, float offset) {
    for (TVMedia* child : group.Children()) {
        if (!child->Visible()) continue;
        const TWatchItem item{child, offset + child->A(), offset + child->B()};
        if (const auto* inner = dynamic_cast<const TVGroup*>(child)) {
            Collect(*inner, item.A);
        } else if (IsAudible(*child) && item.B > FStart) {
            FList.push_back(item);
        }
    }
}

void TVWatcher::StopBuffering() {
    const std::scoped_lock lock(FMutex);
    for (const TWatchItem& item : FList) item.Media->StopBuffering();
}

void TVWatcher::Seek(bool buffer) {
    const std::scoped_lock lock(FMutex);
    for (const auto& [media, a, b] : FList) {
        media->Seek(Clamp(FGroup.Playhead - a, 0, b - a));
        if (buffer) media->StartBuffering();
    }
}

int TVWatcher::Count() const {
    const std::scoped_lock lock(FMutex);
    return static_cast<int>(FList.size());
}

void TVWatcher::Playback(std::span<float> stream, float audioClock, float chunkDuration) {
    std::ranges::fill(stream, 0.0f);
    const std::int64_t frames = std::ssize(stream) / kChannels;
    if (frames == 0 || chunkDuration <= 0) return;
    const double msPerFrame = static_cast<double>(chunkDuration) / static_cast<double>(frames);
    // The first frame at or after a time, within the block.
    const auto frameAt = [&](double time) {
        return static_cast<std::int64_t>(std::clamp(std::ceil(time / msPerFrame), 0.0, static_cast<double>(frames)));
    };

    const std::scoped_lock lock(FMutex);
    const double start = FStart + audioClock;
    for (const auto& [media, a, b] : FList) {
        // A block that holds a clip's start or end gets the frames within its span, so that no cut leaves a gap.
        const std::int64_t from = frameAt(a - start);
        const std::int64_t to = frameAt(b - start);
        if (from >= to || !media->Buffering()) continue;
        const auto clock = static_cast<float>(start + static_cast<double>(from) * msPerFrame - a);
        media->Playback(stream.subspan(from * kChannels, (to - from) * kChannels), clock);
    }
}

void TVWatcher::MessageListener(const TVSender& sender, TVMessage message) {
    if (message != messageMediaDestroy) return;
    const std::scoped_lock lock(FMutex);
    const auto item = std::ranges::find(FList, sender.Media(), &TWatchItem::Media);
    if (item == FList.end()) return;
    // Its resource lives on, and undo may hand it to another item.
    item->Media->StopBuffering();
    FList.erase(item);
}
