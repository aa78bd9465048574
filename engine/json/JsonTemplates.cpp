// The one compiled copy of the JSON value type's members (see JsonTemplates.h).
#include "engine/json/JsonTemplates.h"

template class nlohmann::basic_json<>;
