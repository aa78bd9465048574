#pragma once
// The JSON value type's members are compiled once, in json_templates
// (JsonTemplates.cpp), instead of again in every source that uses them:
// a source that sees this declaration calls that library's copies. The
// build puts it in the precompiled header, and every target given that
// header links json_templates (cmake/BuildSpeed.cmake); a source compiled
// without it instantiates the members itself, as the language allows.
#include <nlohmann/json.hpp>

extern template class nlohmann::basic_json<>;
