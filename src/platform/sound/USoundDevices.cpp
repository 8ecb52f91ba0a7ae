#include "platform/sound/USoundDevices.h"

#include "platform/base/UNumbers.h"
#include "platform/sound/UPulseConnection.h"

namespace {

/// Runs one of the server's queries and shows `visit` each `TInfo` of the answer.
template <class TInfo, class TQuery, class TVisit, class... TArgs>
void Query(TPulseConnection& connection, TQuery query, TVisit visit, TArgs... args) {
    const auto callback = [](pa_context*, const TInfo* info, int, void* visitor) {
        if (info) (*static_cast<TVisit*>(visitor))(*info);
    };
    connection.Await(query(connection.Context(), args..., callback, &visit));
}

// Files keep their channels in wave order. Channels that are no speakers, such as the inputs of an audio interface,
// stay as they are, because the server would map them to silence.
std::vector<int> CapturePositions(const pa_channel_map& own) {
    pa_channel_map wave;
    const bool isSpeakers =
        pa_channel_map_init_auto(&wave, own.channels, PA_CHANNEL_MAP_WAVEEX) && pa_channel_map_superset(&own, &wave);
    const pa_channel_map& map = isSpeakers ? wave : own;
    return {map.map, map.map + map.channels};
}

template <class TInfo>
TSoundDevice Describe(const TInfo& info, const char* source) {
    return {.FriendlyName = QString::fromUtf8(info.description),
            .DeviceId = QString::fromUtf8(info.name),
            .Format = {static_cast<int>(info.sample_spec.rate), info.sample_spec.channels, TSampleFormat::Int16},
            .IsOutput = std::is_same_v<TInfo, pa_sink_info>,
            .Source = source,
            .Positions = CapturePositions(info.channel_map)};
}

std::optional<pa_cvolume> ChannelVolumes(TPulseConnection& connection, const TSoundDevice& device) {
    std::optional<pa_cvolume> volumes;
    const auto take = [&](const auto& info) { volumes = info.volume; };
    const QByteArray name = device.DeviceId.toUtf8();
    if (device.IsOutput) {
        Query<pa_sink_info>(connection, pa_context_get_sink_info_by_name, take, name.constData());
    } else {
        Query<pa_source_info>(connection, pa_context_get_source_info_by_name, take, name.constData());
    }
    return volumes;
}

}  // namespace

TSoundDevices::TSoundDevices() : FConnection(std::make_unique<TPulseConnection>()) {}

TSoundDevices::~TSoundDevices() = default;

std::vector<TSoundDevice> TSoundDevices::Microphones() {
    std::vector<TSoundDevice> microphones;
    Query<pa_source_info>(*FConnection, pa_context_get_source_info_list, [&](const pa_source_info& info) {
        if (info.monitor_of_sink == PA_INVALID_INDEX) microphones.push_back(Describe(info, info.name));
    });
    return microphones;
}

std::optional<TSoundDevice> TSoundDevices::DefaultOutput() {
    std::optional<TSoundDevice> output;
    const auto take = [&](const pa_sink_info& info) { output = Describe(info, info.monitor_source_name); };
    Query<pa_sink_info>(*FConnection, pa_context_get_sink_info_by_name, take, "@DEFAULT_SINK@");
    return output;
}

float TSoundDevices::Volume(const TSoundDevice& device) {
    const std::optional<pa_cvolume> volumes = ChannelVolumes(*FConnection, device);
    return volumes ? std::min(static_cast<float>(pa_cvolume_max(&*volumes)) / PA_VOLUME_NORM, 1.0f) : 0;
}

void TSoundDevices::SetVolume(const TSoundDevice& device, float volume) {
    std::optional<pa_cvolume> volumes = ChannelVolumes(*FConnection, device);
    if (!volumes) return;
    pa_cvolume_scale(&*volumes, Round<pa_volume_t>(Clamp(volume, 0, 1) * PA_VOLUME_NORM));
    const auto set = device.IsOutput ? pa_context_set_sink_volume_by_name : pa_context_set_source_volume_by_name;
    FConnection->Await(set(FConnection->Context(), qUtf8Printable(device.DeviceId), &*volumes, nullptr, nullptr));
}
