// The two pages of the Settings dialog that only inform: the user's folders and the keyboard shortcuts.
#pragma once

class QWidget;

void AddFoldersPage(QWidget& page);
void AddHotkeysPage(QWidget& page);
