// Writes the tool items and the library pictures of the depot, and the description of each of their folders.
//
//     build/release/resources/depot/make_depot depot [preview-folder]
//
// Run it from the top of the repository after a build, and commit what it changes. With a second argument it also
// paints every tool item into one sheet per folder there, to be looked over. The library's sounds and the screenshot's
// shutter come from resources/sounds/make_sounds.py.
#include <QDir>
#include <QGuiApplication>
#include <iostream>

#include "UDepotPictures.h"
#include "UDepotPreview.h"
#include "UDepotTools.h"
#include "contents/UContents.h"
#include "foundation/settings/UVApp.h"
#include "model/groups/UVGroup.h"
#include "model/selection/UVSelection.h"
#include "platform/base/UFiles.h"
#include "resources/UGlyphs.h"

namespace {

/// An empty folder, with what it held before gone, so that a dropped item leaves no file behind.
QString FreshFolder(const QString& path) {
    QDir(path).removeRecursively();
    CreateFolder(path);
    return WithTrailingSlash(path);
}

/// Each item goes through the editor's own "Save to Library", as if a user had made and selected it.
void SaveTools(const QString& depot) {
    const QString tools = FreshFolder(depot + "Tools");
    for (const TToolFolder& folder : ToolFolders()) {
        const QString dir = FreshFolder(tools + folder.Name);
        SaveFolderInfo(dir, folder.Icon, folder.Order);
        for (const TToolItem& tool : folder.Items) {
            TVGroup root;
            tool.Make(root);
            for (TVMedia* item : root.Children()) item->SetTitle(tool.Name);
            root.SelectAll();
            if (!root.Selection().Save(dir + tool.Name + ".qpx-lib"))
                throw std::runtime_error(root.Selection().LastError().toStdString());
        }
    }
}

void SavePictures(const QString& dir, const std::vector<TLibraryPicture>& pictures) {
    for (const TLibraryPicture& picture : pictures) {
        if (!picture.Draw().save(dir + picture.Name + ".png"))
            throw std::runtime_error("Cannot write " + (dir + picture.Name).toStdString());
    }
}

void SaveLibrary(const QString& depot) {
    const QString library = depot + "Library/";
    const QString backgrounds = FreshFolder(library + "Backgrounds");
    SaveFolderInfo(backgrounds, kGlyphImage, 1);
    SavePictures(backgrounds, Backgrounds());
    const QString badges = FreshFolder(library + "Badges");
    SaveFolderInfo(badges, kGlyphCheck, 2);
    SavePictures(badges, Badges());
    // The sounds have a generator of their own, so this folder is not emptied.
    CreateFolder(library + "Sounds");
    SaveFolderInfo(library + "Sounds", kGlyphMusic, 3);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::cerr << "Usage: make_depot <depot folder> [<preview folder>]\n";
        return 2;
    }
    try {
        RegisterContents();
        const QString depot = WithTrailingSlash(QDir(arguments[1]).absolutePath());
        SaveTools(depot);
        SaveLibrary(depot);
        if (arguments.size() == 3) SavePreviews(depot + "Tools/", arguments[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
