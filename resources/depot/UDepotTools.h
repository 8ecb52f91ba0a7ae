// The ready-made annotations of the depot's tool folders, each made in code as a user would make it in the editor.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class TVGroup;

/// One library item: its file name, which the editor shows as its caption and gives it as its title.
struct TToolItem {
    QString Name;
    std::function<void(TVGroup&)> Make;
};

struct TToolFolder {
    QString Name;
    /// A glyph of the icon font.
    QString Icon;
    int Order = 0;
    std::vector<TToolItem> Items;
};

/// In the order of the page bar.
std::vector<TToolFolder> ToolFolders();
