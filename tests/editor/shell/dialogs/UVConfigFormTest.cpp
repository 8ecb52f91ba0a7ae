#include "editor/shell/dialogs/settings/UVConfigForm.h"

#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVToggleSwitch.h"
#include "controls/pages/UVBulletNavigation.h"
#include "controls/pages/UVNotebook.h"
#include "controls/values/UVLabel.h"
#include "foundation/settings/UVApp.h"
#include "foundation/settings/UVConfig.h"
#include "platform/base/UFiles.h"
#include "support/UTestSupport.h"
#include "support/widgets/UTestDialogs.h"
#include "support/widgets/UTestInput.h"

namespace {

using editor::TVConfig;

TEST(ConfigForm, TouchesOnlyAValidLaunchFileAndSavesTheOtherSettingsWhateverItHolds) {
    const QString launch = VApp().LaunchConfigFileName();
    const struct {
        std::optional<QByteArray> file;
        bool shown;
        std::optional<QByteArray> saved;
    } cases[] = {
        {std::nullopt, true, std::nullopt},
        {"{not json", true, "{not json"},
        {R"({"Width": 5, "ShowOnLaunch": false, "Recent": ["a"]})", false,
         "{\r\n  \"Width\" : 5,\r\n  \"ShowOnLaunch\" : true,\r\n  \"Recent\" : [\"a\"]\r\n}"},
        {R"({"Width": 5})", false, "{\r\n  \"Width\" : 5,\r\n  \"ShowOnLaunch\" : true\r\n}"},
    };
    for (const auto& [file, shown, saved] : cases) {
        QFile::remove(launch);
        if (file) ReplaceFile(launch, *file);
        TVConfig config;
        config.AutoSave = false;
        bool introShown = false;
        bool openLastEnabled = true;
        const auto user = WhenShown<TVConfigForm>([&](TVConfigForm& form) {
            auto& intro = Find<TVToggleSwitch>(form, "switchIntroScreen");
            introShown = intro.Checked();
            openLastEnabled = Find(form, "switchOpenLastMovie").isEnabled();
            intro.SetChecked(true);
            Find<TVToggleSwitch>(form, "switchAutoSave").SetChecked(true);
            Click(Find(form, "btClose"));
        });
        TVConfigForm::Execute(config);
        const std::string label = file ? file->toStdString() : "no file";
        EXPECT_EQ(introShown, shown) << label;
        EXPECT_EQ(openLastEnabled, !shown) << label;
        EXPECT_TRUE(config.AutoSave) << label;
        EXPECT_EQ(FileExists(launch), saved.has_value()) << label;
        if (saved) {
            EXPECT_EQ(ReadFile(launch).trimmed(), *saved) << label;
        }
    }
}

TEST(ConfigForm, RestoringTheDefaultsActsAtOnce) {
    TVConfig config;
    config.ObjectDuration = 9000;
    config.TransitionInDuration = 50;
    const auto user = WhenShown<TVConfigForm>([](TVConfigForm& form) {
        // The button is on a page that is not shown.
        Find<TVButton>(form, "btnDefaultsReset").OnClick();
        form.close();
    });
    TVConfigForm::Execute(config);
    EXPECT_EQ(config.ObjectDuration, 4000);
    EXPECT_EQ(config.TransitionInDuration, 500);
}

TEST(ConfigForm, KeepsTheDurationLongEnoughForBothTransitions) {
    TVConfig config;
    config.ObjectDuration = 700;
    config.TransitionInDuration = config.TransitionOutDuration = 500;
    QString afterAction, afterTransition, hotkeysPage;
    const auto user = WhenShown<TVConfigForm>([&](TVConfigForm& form) {
        auto& duration = Find<TVLabel>(form, "lbObjectDuration");
        // The action's length has no part in it.
        auto& action = Find<TVLabel>(form, "lbActionDuration");
        action.SetCaption("300");
        action.OnEdit();
        afterAction = duration.Caption();
        auto& transitionOut = Find<TVLabel>(form, "lbTransitionOutDuration");
        transitionOut.SetCaption("450");
        transitionOut.OnEdit();
        afterTransition = duration.Caption();
        // Bullets count from one.
        Find<TVBulletNavigation>(form, "navHotkeys").SetBulletIndex(3);
        hotkeysPage = Find<TVNotebook>(form, "ntbHotkeys").ActivePage()->objectName();
        Click(Find(form, "btClose"));
    });
    TVConfigForm::Execute(config);
    EXPECT_EQ(afterAction, "700");
    EXPECT_EQ(afterTransition, "1050");
    EXPECT_EQ(hotkeysPage, "pageTimeline");
    EXPECT_EQ(config.ObjectDuration, 1050);
    EXPECT_EQ(config.ActionDuration, 300);
    EXPECT_EQ(config.TransitionOutDuration, 450);
}

}  // namespace
