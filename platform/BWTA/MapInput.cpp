/*
 * Classifies resource type ids and gives their footprints in build tiles: mineral fields 2 by 1,
 * geysers 4 by 2, any other type 0.
 */
#include "BWTA/MapInput.h"

namespace BWTA {

bool isMineralFieldType(int typeId) { return typeId >= 176 && typeId <= 178; }
bool isGeyserType(int typeId) { return typeId == 188; }
int resourceTileWidth(int typeId) { return isMineralFieldType(typeId) ? 2 : isGeyserType(typeId) ? 4 : 0; }
int resourceTileHeight(int typeId) { return isMineralFieldType(typeId) ? 1 : isGeyserType(typeId) ? 2 : 0; }

}  // namespace BWTA
