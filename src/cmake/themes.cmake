# Edition themes: the theme tables (data under assets/themes), the design
# values, logos and event palettes of the running edition, and the fixed
# fonts and colour presets.
add_library(themes STATIC
  ${PROJECT_SOURCE_DIR}/src/manager/fontManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/themeManager.cpp
  ${PROJECT_SOURCE_DIR}/src/theme/EditionAssets.cpp
  ${PROJECT_SOURCE_DIR}/src/theme/EventPalettes.cpp
  ${PROJECT_SOURCE_DIR}/src/theme/HexColour.cpp
  ${PROJECT_SOURCE_DIR}/src/theme/ThemeCatalogue.cpp
  ${PROJECT_SOURCE_DIR}/src/theme/ThemeTables.cpp
)
target_include_directories(themes PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(themes PUBLIC player_state engine PRIVATE fmt::fmt project_warnings)
# The edition identity of the store names its app by the big logo key, which
# lives here: the two static libraries depend on each other.
target_link_libraries(player_state PUBLIC themes)
