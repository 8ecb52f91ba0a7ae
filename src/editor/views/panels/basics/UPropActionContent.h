// "Basics": the pose of a group or canvas item at the playhead, its reset, and the actions added there.
#pragma once

#include "editor/views/panels/UProp.h"

class TVActionContent;
struct TVBasic;
class TVAngle;
class TVButton;
class TVFormButton;
class TVLabel;
class TVTrackBar;

class TPropActionContent : public TPropOf<TVActionContent> {
public:
    TPropActionContent();

private:
    void Load() override;
    void MessageListener(const TVSender& sender, TVMessage message) override;

    void LoadTranslation();
    void LoadRotation();
    void LoadScale();
    void UpdateButtons();
    /// The pose in effect at the playhead of the bound item.
    TVBasic& Pose() const;

    TVLabel* lbTranslateX;
    TVLabel* lbTranslateY;
    TVLabel* lbRotationZ;
    TVAngle* anglRotationZ;
    TVTrackBar* trkScale;
    TVTrackBar* trkOpacity;
    TVButton* btReset;
    TVButton* btAddAction;
    TVFormButton* btPreset;
};
