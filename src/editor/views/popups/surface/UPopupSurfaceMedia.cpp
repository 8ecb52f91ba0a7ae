#include "editor/views/popups/surface/UPopupSurfaceMedia.h"

#include "contents/annotations/text/UVTextContent.h"
#include "contents/clips/UVVideoContent.h"
#include "editor/views/UVShellServices.h"
#include "editor/views/popups/UPopupParts.h"
#include "editor/views/surface/UVSurface.h"
#include "editor/views/surface/UVSurfaceItems.h"
#include "model/groups/UVGroup.h"
#include "model/history/UVHistory.h"
#include "model/selection/UVSelection.h"

namespace {

bool AskCrop(TVShellServices& shell, const TVResourceContent& clip, TVCropAndFlip& crop) {
    const QString& fileName = clip.Filename();
    const auto* video = dynamic_cast<const TVVideoContent*>(&clip);
    if (!video) return shell.CropImage(fileName, crop);

    const float position = video->SourceTime(std::max(video->LocalTime(), 0.0f));
    return video->MediaType() == mediaScreen ? shell.CropScreen(fileName, position, crop)
                                             : shell.CropVideo(fileName, position, crop);
}

bool Changes(const TVCropAndFlip& crop, const TVResourceContent& clip) {
    return crop.FlipH != clip.FlipH || crop.FlipV != clip.FlipV ||
           (!crop.CropRect.IsEmpty() && crop.CropRect != clip.CropRect());
}

// The clip may be destroyed while the dialog is open. A dialog that is cancelled or confirmed as it was changes
// nothing, so it takes no undo step either.
void CropAndFlip(TVShellServices& shell, const TObserver<TVResourceContent>& clip) {
    TVCropAndFlip crop{clip->CropRect(), clip->FlipH, clip->FlipV};
    if (AskCrop(shell, *clip, crop) && clip && Changes(crop, *clip)) {
        VHistory().Push();
        clip->FlipH = crop.FlipH;
        clip->FlipV = crop.FlipV;
        if (!crop.CropRect.IsEmpty()) clip->SetCropRect(crop.CropRect);
    }
    Broadcast(messageUpdateTimelineAndSurface);
}

}  // namespace

TPopupSurfaceMedia::TPopupSurfaceMedia(TVForm& form, TVSurface& surface) : TPopupFrame(form) {
    TVMedia* item = surface.Group()->Selection().Media();
    AddLockButton(*this, {item});
    if (auto* clip = dynamic_cast<TVResourceContent*>(item); clip && clip->Resource() && surface.Shell) {
        AddCommand("btCrop", kGlyphCrop, "Crop and Flip", [&surface, clip] { CropAndFlip(*surface.Shell, clip); });
    }
    if (item->MediaType() == mediaGroup) {
        AddCommand("btUngroup", kGlyphUngroup, "Ungroup", TimelineCommand(&TVTimelineCommands::Ungroup));
    }

    std::vector<TPopupCommand> commands = ItemCommands();
    if (auto* text = dynamic_cast<TVTextContent*>(item)) {
        commands.insert(commands.begin(), {"Edit Text", [&surface, text] { surface.EditText(*text); }});
    }
    AddMenu(std::move(commands));
}

TPopupSurfaceMultiselect::TPopupSurfaceMultiselect(TVForm& form, TVSurface& surface) : TPopupFrame(form) {
    const std::vector<TVActionContent*> items = SelectedItems(*surface.Group());
    AddLockButton(*this, {items.begin(), items.end()});
    AddCommand("btGroup", kGlyphGroup, "Group", TimelineCommand(&TVTimelineCommands::GroupSelection));
    AddMenu(SelectionCommands());
}
