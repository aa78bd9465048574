# tests of the edition themes, the theme tables and the fonts and presets
glimmora_add_test(NAME themes_test
  SOURCES
    theme/HexColourTest.cpp
    theme/ThemeTablesTest.cpp
    manager/ThemeManagerTest.cpp
    manager/FontManagerTest.cpp
  LIBS system_services)
