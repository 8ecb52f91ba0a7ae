// Folders of a small media library in the test's home, and an explorer on screen to show them.
#pragma once

#include <QDir>
#include <QFile>

#include "contents/UContents.h"
#include "contents/annotations/text/UVCallout.h"
#include "controls/base/UDock.h"
#include "editor/shell/library/UVExplorer.h"
#include "model/groups/UVGroup.h"
#include "model/selection/UVSelection.h"
#include "platform/document/UJson.h"
#include "support/UTestSupport.h"
#include "support/widgets/UTestInput.h"

inline QString MakeFolder(const QString& name, const TDocument& info = {}) {
    const QString folder = ScratchPath(name + "/");
    QDir().mkpath(folder);
    if (!info.IsEmpty()) SaveJsonFile(folder + "info.qpx-folder", info);
    return folder;
}

inline QString MakeImage(const QString& name, QSize size, QRgb color = qRgb(200, 40, 40)) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    const QString fileName = ScratchPath(name);
    EXPECT_TRUE(image.save(fileName));
    return fileName;
}

inline QString MakeFile(const QString& name, const QByteArray& content) {
    QFile file(ScratchPath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
}

/// A library item of one callout, written as the editor writes it.
inline QString MakeCalloutItem(const QString& name) {
    RegisterContents();
    TVGroup root;
    TVCallout& callout = root.Add<TVCallout>();
    callout.SetSelected(true);
    EXPECT_TRUE(root.Selection().Save(ScratchPath(name)));
    return ScratchPath(name);
}

class LibraryOnDisplay : public testing::Test {
protected:
    LibraryOnDisplay() {
        Window.resize(460, 600);
        Dock(Explorer, TAlign::Client);
        ShowWindow(Window);
    }

    QStringList Captions() const {
        QStringList captions;
        for (const auto& item : Explorer.Items()) captions << item->Caption();
        return captions;
    }
    TVItem& Tile(const QString& caption) const {
        for (const auto& item : Explorer.Items()) {
            if (item->Caption() == caption) return *item;
        }
        throw EError("No tile " + caption);
    }
    static QPoint CentreOf(const TVItem& item) {
        return QPoint(static_cast<int>(item.TranslateX), static_cast<int>(item.TranslateY));
    }

    TControl Window;
    TVExplorer& Explorer = *new TVExplorer(&Window, "Explorer");
};
