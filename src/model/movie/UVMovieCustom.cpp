#include "model/movie/UVMovieCustom.h"

void TVMovieCustom::Open(const TDocument& doc) {
    Enabled = doc["Enabled"].ToBoolean();
    Width = doc["Width"].ToInteger();
    Height = doc["Height"].ToInteger();
}

TDocument TVMovieCustom::Save() const {
    return {{"Enabled", Enabled}, {"Width", Width}, {"Height", Height}};
}
