#include "editor/views/UVShellServices.h"

TVShellServices::~TVShellServices() = default;
