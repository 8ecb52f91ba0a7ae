#include "launcher/UVConfig.h"

#include "foundation/settings/USettingsRules.h"
#include "foundation/settings/UVApp.h"
#include "platform/base/UProcessWide.h"
#include "platform/document/UJson.h"

namespace launcher {

TVConfig& VConfig() {
    return ProcessWide<TVConfig>(TTeardown::Settings);
}

TVConfig::TVConfig() {
    if (!Load()) Reset();
}

TVConfig::~TVConfig() {
    SaveSettingsAtExit([this] { Save(); });
}

bool TVConfig::Load() {
    ReadSettingsFile(VApp().EditorConfigFileName(), [this](const TDocument& doc) {
        QStringList movies;
        for (const TValue& movie : doc["RecentMovies"].AsArray()) movies.append(movie.AsString());
        FRecentMovies = movies;
    });
    return ReadSettingsFile(VApp().LaunchConfigFileName(),
                            [this](const TDocument& doc) { ShowOnLaunch = doc["ShowOnLaunch"].ToBoolean(); });
}

void TVConfig::Save() const {
    SaveJsonFile(VApp().LaunchConfigFileName(), {{"ShowOnLaunch", ShowOnLaunch}});
}

}  // namespace launcher
