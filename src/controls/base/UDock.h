// Docked layout: children that cling to the sides of their parent or fill what is left of it.
#pragma once

#include <QMargins>

class QWidget;

/// Room is handed out in this order, and within one side in the order of docking, from the edge inwards.
enum class TAlign { Top, Bottom, Left, Right, Client };

/// Keeps `child` on that side of its parent's `contentsRect()`, `margins` away from the edges and its neighbours.
/// At the top or bottom it keeps its own height, at the left or right its own width. While hidden it takes no room.
/// Docking it again changes its side and margins but not its turn.
void Dock(QWidget& child, TAlign align, const QMargins& margins = {});

/// Lays the docked children of `parent` out now. It happens by itself, but Qt holds back the news of a resize until a
/// widget is shown: code that resizes and then measures before that calls this.
void Realign(QWidget& parent);

/// The height at which `parent` just holds its padding and the visible children docked at its top and bottom.
int DockedHeight(const QWidget& parent);
