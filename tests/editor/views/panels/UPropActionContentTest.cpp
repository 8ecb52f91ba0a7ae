#include "editor/views/panels/basics/UPropActionContent.h"

#include "controls/buttons/UVButton.h"
#include "controls/values/UVLabel.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/panels/pickers/UHelperActionPreset.h"
#include "model/history/UVHistory.h"
#include "model/movie/UVMovie.h"
#include "support/UTestItems.h"
#include "support/widgets/UTestWidgets.h"
#include "support/widgets/UTestWindow.h"

namespace {

class PropActionContent : public TWindowTest {
protected:
    PropActionContent() : box(AddBox(VMovie().Root(), 0, 10000)) {
        panel.setParent(&window);
        panel.show();
        panel.SetParams(&box);
    }

    template <class T>
    T& Control(const QString& name) {
        return Find<T>(panel, name);
    }

    /// Types into an editable label, as the user does.
    void Enter(const QString& name, const QString& text) {
        Click(Control<TVLabel>(name));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor);
        PressKey(*editor, Qt::Key_A, Qt::ControlModifier);
        TypeText(*editor, text);
        PressKey(*editor, Qt::Key_Return);
    }

    TTestBox& box;
    TPropActionContent panel;
};

TEST_F(PropActionContent, LabelsEditThePoseWithOneStepEach) {
    const struct {
        const char* label;
        const char* text;
        float TVBasic::*field;
        float stored;
    } cases[] = {
        {"lbTranslateX", "-40", &TVBasic::TranslateX, -40},
        {"lbTranslateY", "25", &TVBasic::TranslateY, 25},
        {"lbRotationZ", "90", &TVBasic::RotationZ, 90},
        // The dial goes no further round than once.
        {"lbRotationZ", "400", &TVBasic::RotationZ, 360},
    };
    for (const auto& [label, text, field, stored] : cases) {
        const int steps = VHistory().Count();
        Enter(label, text);
        EXPECT_EQ(box.StoredBasic().*field, stored) << label << " " << text;
        EXPECT_EQ(VHistory().Count(), steps + 1) << label << " " << text;
    }
}

TEST_F(PropActionContent, ADragIsOneUndoStepAppliedAtEveryPosition) {
    auto& scale = Control<TVTrackBar>("trkScale");
    const QRect track = scale.TrackRect();
    const int steps = VHistory().Count();
    Press(scale, QPoint(track.left() + 1, track.center().y()));
    std::vector<float> seen;
    for (int x = track.left() + 20; x < track.right(); x += 40) {
        Hover(scale, QPoint(x, track.center().y()));
        seen.push_back(box.StoredBasic().Scale);
    }
    Release(scale, QPoint(track.right() - 1, track.center().y()));
    EXPECT_EQ(VHistory().Count(), steps + 1);
    EXPECT_TRUE(std::ranges::is_sorted(seen)) << "the scale follows the thumb";
    EXPECT_GT(seen.back(), seen.front());
    EXPECT_EQ(box.StoredBasic().Scale, 4.0f);

    VHistory().Undo();
    EXPECT_EQ(static_cast<TTestBox&>(*VMovie().Root().Children().First()).StoredBasic().Scale, 1.0f);
}

TEST_F(PropActionContent, FollowsThePlayheadAndOffersActionsOnlyOutsideThem) {
    AddMove(box, 1000, 2000, {300, 0});
    const struct {
        float playhead;
        const char* x;
        bool canAdd;
    } cases[] = {{500, "0", true}, {1500, "150", false}, {2500, "300", true}};
    for (const auto& [playhead, x, canAdd] : cases) {
        VMovie().Root().Playhead = playhead;
        Broadcast(TVSender(static_cast<int>(playhead)), messagePlayheadMoved);
        EXPECT_EQ(Control<TVLabel>("lbTranslateX").Caption(), x) << playhead;
        EXPECT_EQ(Control<TVButton>("btAddAction").isEnabled(), canAdd) << playhead;
    }
}

TEST_F(PropActionContent, ResetAndAddActionWorkOnThePoseAtThePlayhead) {
    AddMove(box, 1000, 2000, {300, 0});
    VMovie().Root().Playhead = 3000;
    panel.SetParams({});
    panel.SetParams(&box);

    Click(Control<TVButton>("btReset"));
    EXPECT_EQ(box.Actions().Items().First()->Data.TranslateX, 0) << "the finished action's target is reset";

    Click(Control<TVButton>("btAddAction"));
    EXPECT_EQ(box.Actions().Items().Count(), 2);
    EXPECT_FALSE(Control<TVButton>("btAddAction").isEnabled()) << "the playhead now ends an action";
}

TEST_F(PropActionContent, UnbindsWhenItsItemGoes) {
    VMovie().Root().Delete(box);
    EXPECT_FALSE(panel.IsBound());
    VMovie().Root().Playhead = 500;
    Broadcast(TVSender(500), messagePlayheadMoved);
}

TEST(ActionPreset, ScalesWithinTheLimitsAndRestoresOnlyWhatThereIs) {
    TTestBox& box = AddBox(VMovie().Root(), 0, 10000);
    VMovie().Root().Playhead = 5000;

    ApplyActionPreset(box, TActionPreset::Restore);
    EXPECT_TRUE(box.Actions().Items().IsEmpty());

    const struct {
        float scale;
        TActionPreset preset;
        float result;
    } cases[] = {
        {9, TActionPreset::ScaleUp, 10}, {0.12f, TActionPreset::ScaleDown, 0.1f}, {2, TActionPreset::ScaleUp, 2.5f}};
    for (const auto& [scale, preset, result] : cases) {
        box.Actions().Clear();
        box.StoredBasic().Scale = scale;
        ApplyActionPreset(box, preset);
        ASSERT_EQ(box.Actions().Items().Count(), 1) << scale;
        EXPECT_FLOAT_EQ(box.Actions().Items().First()->Data.Scale, result) << scale;
    }

    // Restore goes back to the pose before the last action.
    ApplyActionPreset(box, TActionPreset::Restore);
    EXPECT_EQ(box.Actions().Items().Count(), 1) << "no action fits at a playhead that ends one";
    VMovie().Root().Playhead = 8000;
    ApplyActionPreset(box, TActionPreset::Restore);
    ASSERT_EQ(box.Actions().Items().Count(), 2);
    EXPECT_EQ(box.Actions().Items().Last()->Data.Scale, 2.0f);
}

}  // namespace
