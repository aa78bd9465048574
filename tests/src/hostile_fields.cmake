# hostile numbers through the readers of the features that hold a field to a range of their own
glimmora_add_test(NAME hostile_fields_test
  SOURCES hostile/HostileFieldsTest.cpp
  LIBS system_shell)
# server prices, counts, divisions, progress and bet sizes read into their range; long messages cut to their lines
glimmora_add_test(NAME server_values_test
  SOURCES hostile/ServerValuesTest.cpp
  LIBS system_shell)
