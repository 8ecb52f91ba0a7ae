#include "contents/UContents.h"

#include "model/items/UVMedia.h"

void RegisterContents() {}
